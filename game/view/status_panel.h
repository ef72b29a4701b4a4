// The lower panel's figures: the status panel of the city on display, or
// during a battle both sides' troops.
#pragma once

#include "view/surface.h"

// The status panel for a city; a city that is neither the player's nor spied
// on shows asterisks for what the player may not see.
void drawStatusPanel(Surface& dc, int city);
// The battle panel; `city` is the defending city.
void drawBattlePanel(Surface& dc, int city);
