// The title screen and the opening's panel.
#pragma once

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
