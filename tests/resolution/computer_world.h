// A world run by the four computer powers alone, as the long runs and the
// benchmarks play it.
#pragma once

#include <cstdint>

#include "core/scenario.h"
#include "core/state.h"
#include "rules/random.h"

// January 2010, every city still a computer power's, the month about to
// open. The engine timer must be started afterwards.
inline void newComputerWorld(uint32_t seed) {
    resetGameState();
    setRandomSeed(seed);
    game.year = 2010;
    game.month = 1;
    game.goodsPrice() = 10;
    game.nuclearMaterialPrice() = 25;
    game.inputMode = kInputIdle;
    game.phase = Phase::Month;
    game.phaseStep = 0;
}
