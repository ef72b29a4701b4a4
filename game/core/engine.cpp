/*
 * Pauses store a resume time in game.resumeTime for enginePaused to compare with the clock;
 * waitTicks blocks through the host instead.
 */
#include "core/engine.h"

#include <algorithm>

#include "core/state.h"
#include "host/host.h"

int armStepDelay() {
    game.resumeTime = host().tickCount() + uint32_t(game.waitSetting + 1) * 833u;
    return game.waitSetting + 1;
}

bool enginePaused(uint32_t now) {
    return tickBefore(now, game.resumeTime, kLongestPauseMs);
}

void armTickDelay(int n) {
    // Capped at 60000 / 17 = 3529 ticks, keeping resumeTime within tickBefore's window.
    const int ticks = std::clamp(n, 0, int(kLongestPauseMs / kTickMs));
    game.resumeTime = host().tickCount() + uint32_t(ticks) * kTickMs;
}

void waitTicks(int n) {
    if (n <= 0) return;
    host().waitSince(host().tickCount(), uint32_t(n) * kTickMs);
}

void discardMessages(int first, int last) {
    host().discardMessages(first, last);
}
