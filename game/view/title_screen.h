// The title screen and the opening's panel.
#pragma once

#include <string>

#include "core/state.h"
#include "view/surface.h"

// Black, the title picture at the top, the world map below it with every
// city's square and white label.
void drawTitleScreen(Surface& dc);

// The opening while the player chooses a starting city: the map, the
// opening panel with the city under consideration; during the introduction
// the black panel with its lines.
void drawOpeningScreen(Surface& dc);
// The opening's introduction font.
constexpr int kIntroductionFont = 18;

// Where a line of the introduction at `y` may be drawn: the black panel's
// width but for a margin on each side, one line high.
ScreenRect introductionLineField(int y);
// The left end of the line `text` there: centred, or from the field's left
// when it is wider than the field (the rest is cut off at the field's end).
int introductionLineLeft(const std::string& text);

// Fades `text` in from black to light grey at (x, y) in the introduction's
// 18-pixel font, in 17 steps of 4 ticks, nothing of it outside `field`.
void fadeInText(Surface& dc, int x, int y, const std::string& text,
                const ScreenRect& field = {0, 0, 640, 442});
