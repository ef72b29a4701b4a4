// The rules of a battle that outlast it: who holds the city afterwards.
#pragma once

#include "core/state.h"

// Whether the defenders lost the city: none of them is left after a round
// that was fought (round `round` of at most `lastRound`).
bool cityFalls(int round, int lastRound, const CityRecord& defenders);

// The conquerors take `city` with the `troops` that attacked it, at their
// home city's armament; everything else in the city passes to them as it
// stands, and what was spied out of it is forgotten.
void captureCity(CityRecord& city, const CityRecord& conquerorsHome, int troops);
