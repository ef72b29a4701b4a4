// The panel's buttons: the command bar, the four overlay switches, the three
// window switches and the action button at the bottom right, each showing
// its normal, pressed or dimmed face; and the amount being entered.
#pragma once

#include "view/surface.h"

// The face of menuTable entry `entry` drawn at its place: the image moved
// `dx` to the right (another caption) and `dy` down (148 pressed, 296 dimmed).
void drawMenuImage(Surface& dc, int entry, int dx = 0, int dy = 0);

// Every button face for the current input mode, overlay and window switches.
void drawPanelButtons(Surface& dc);

// The amount being entered, left-aligned in the action button's frame.
void drawAmountDisplay(Surface& dc);
