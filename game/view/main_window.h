// The main window during play: the whole picture, and what changes when a
// city's turn starts or the player looks at another city.
#pragma once

#include "view/surface.h"

// Map, overlay, panel background, buttons, status or battle panel, messages.
void redrawMainWindow(Surface& dc);

// The map and the buttons at the start of a player's city's turn.
void showTurnStart(Surface& dc);
// The player looks at another city while the command menu waits.
void showCity(Surface& dc, int city);
