// The turn engine: each tick of the engine timer runs the handler of the
// current phase, one step at a time.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/engine.h"

using PhaseHandler = void (*)();

// The handler of every phase, by its number; null where a phase has none.
extern std::array<PhaseHandler, kPhaseCount> phaseHandlers;
inline PhaseHandler& phaseHandler(Phase p) {
    return phaseHandlers[size_t(phaseIndex(p))];
}

// Called for every tick of a timer of the main window.
void engineTick(uint32_t timerId);

// Creates the engine timer and remembers its identifier; stops it.
void startEngineTimer();
void stopEngineTimer();
