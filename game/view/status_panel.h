// The lower panel's figures: the status panel of the city on display, or
// during a battle both sides' troops.
#pragma once

#include "core/state.h"
#include "view/surface.h"

// The status panel for a city; a city that is neither the player's nor spied
// on shows asterisks for what the player may not see.
void drawStatusPanel(Surface& dc, int city);
// The fields of the two nations' names in the battle panel, each inside its
// side's frame and clear of the battle picture.
constexpr ScreenRect kAttackerNameField{92, 288, 201, 304};
constexpr ScreenRect kDefenderNameField{507, 288, 616, 304};
// The widest name (suffix included) the fields show whole at the panel's
// font: nine full-width characters, or eighteen half-width ones.
constexpr int kNationNameWidth = 108;

// The battle panel; `city` is the defending city.
void drawBattlePanel(Surface& dc, int city);
