// The turn engine's services for the phase handlers: reading pauses, fixed
// pauses, short blocking waits inside animations.
#pragma once

#include <cstdint>

constexpr uint32_t kEngineTimerPeriodMs = 50;
constexpr uint32_t kTickMs = 17;  // the unit of delays
constexpr int kPhaseCount = 36;   // 0..35; 35 (quitting) has no handler
constexpr int kPhaseQuit = 35;

// Mouse message numbers, for discardMessages.
constexpr int kFirstMouseMessage = 512;
constexpr int kLastMouseMessage = 521;

// Postpones the next step by the reading pause of the wait setting;
// returns waitSetting + 1.
int armStepDelay();
// Postpones the next step by n ticks.
void armTickDelay(int n);
// Blocks for n ticks, keeping the music alive.
void waitTicks(int n);
// Drops pending messages numbered first..last.
void discardMessages(int first, int last);
