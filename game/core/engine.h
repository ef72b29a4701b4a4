// The turn engine's services for the phase handlers: reading pauses, fixed
// pauses, short blocking waits inside animations.
#pragma once

#include <cstdint>

#include "core/phase.h"

constexpr uint32_t kEngineTimerPeriodMs = 50;
constexpr uint32_t kTickMs = 17;  // the unit of delays

// Mouse message numbers, for discardMessages.
constexpr int kFirstMouseMessage = 512;
constexpr int kLastMouseMessage = 521;

// The longest pause the engine ever arms (the endings' last one is 800
// ticks, 13.6 s). A resume time further ahead of the clock than this was
// set before the millisecond count last wrapped, and has passed.
constexpr uint32_t kLongestPauseMs = 60000;

// Whether the millisecond count `now` is still short of `due`, a time set
// at most `longest` ms ahead. The count wraps every 49.7 days: the
// difference is taken modulo 2^32, and a time left from long ago counts as
// passed rather than as one far ahead.
constexpr bool tickBefore(uint32_t now, uint32_t due, uint32_t longest) {
    return int32_t(now - due) < 0 && due - now <= longest;
}

// Whether the engine rests in a pause (resumeTime) at the count `now`.
bool enginePaused(uint32_t now);

// Postpones the next step by the reading pause of the wait setting;
// returns waitSetting + 1.
int armStepDelay();
// Postpones the next step by n ticks.
void armTickDelay(int n);
// Blocks for n ticks, keeping the music alive.
void waitTicks(int n);
// Drops pending messages numbered first..last.
void discardMessages(int first, int last);
