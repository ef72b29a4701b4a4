// Phases 33 and 34: the end of the game, when the player holds every city
// (unification) or none (destruction). Both return to the title screen.
#pragma once

#include "view/surface.h"

// Step 0 wipes the screen, flashes the cities and shows the picture; steps
// 1..5 fade in the closing lines; step 6 returns to the title.
void unificationPhase();
// Step 0 shows the still picture with its line; step 1 returns to the title.
void destructionPhase();

// What a repaint shows during each ending (the faded lines are not repainted).
void drawUnificationScreen(Surface& dc);
void drawDestructionScreen(Surface& dc);
