// The commands of the menu "核兵器": a launch from the city at a foreign city
// in range, the manufacture of one weapon, and research into the city's
// nuclear technology.
#pragma once

#include "core/phase.h"

// Phase 17: the target is chosen on the map with the city's range shown,
// confirmed, and handed to the strike; the turn ends when it comes back.
void nuclearLaunchPhase();
// Phase 18: one weapon for the acting city's weapon cost in budget, goods
// and nuclear material.
void nuclearManufacturePhase();
// Phase 19: budget and goods invested in nuclear technology.
void nuclearDevelopmentPhase();

// Marks every city of another nation that a missile fired from map object
// `shooter` (the city itself, or 35 + city for its missile submarine) would
// reach with the acting city's range; false when none is in reach.
bool markNuclearTargets(int shooter);
// The step after the target choice of a launch, from the city or from its
// missile submarine: the target is asked about, or the launch cancelled.
void confirmLaunchTarget();

// The steps of a launch, from a city or a missile submarine: the target,
// the question, the strike, and back (kLaunchDone) for the rest of the turn.
enum LaunchStep : int16_t {
    kLaunchStart,
    kAwaitLaunchTarget,
    kConfirmLaunchTarget,
    kAwaitLaunchAnswer,
    kLaunchConfirmed,
    kLaunchDone,
};
static_assert(kLaunchDone == kLaunchAfterStrike);
