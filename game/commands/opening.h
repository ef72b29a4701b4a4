// The opening of a new game: the player picks the city that declares
// independence, names the nation, and watches the introduction before the
// first month begins.
#pragma once

#include <string>

#include "core/state.h"
#include "view/surface.h"

// The handler of phase 1.
void openingPhase();

// The nation's name from what the player typed: "国" added, cut before it so
// that the whole fits a save file's 255 bytes of Shift-JIS and the battle
// panel's name fields (kNationNameWidth); "パープル国" when nothing was typed.
std::string nationNameFrom(const std::string& typed);
