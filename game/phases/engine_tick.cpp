#include "phases/engine_tick.h"

#include "core/month.h"
#include "core/state.h"
#include "core/title.h"
#include "host/host.h"
#include "resolution/computer_player.h"
#include "view/blink.h"
#include "view/surface.h"

PhaseHandler phaseHandlers[kPhaseCount] = {
    titlePhase,    // 0 title screen
    nullptr,       // 1 opening
    monthPhase,    // 2 month cycle
    nullptr,       // 3 a city of the player
    computerTurn,  // 4 a city of a computer power
};

void startEngineTimer() {
    game.engineTimer = host().createEngineTimer(kEngineTimerPeriodMs);
}

void stopEngineTimer() {
    if (game.engineTimer != 0) host().destroyEngineTimer(game.engineTimer);
    game.engineTimer = 0;
}

void engineTick(uint32_t timerId) {
    if (timerId == 0 || timerId != game.engineTimer) return;
    // Unsigned comparison as the tick count wraps.
    if (host().tickCount() < game.resumeTime) return;
    // No tick may re-enter while handlers pump messages in waits and dialogs.
    stopEngineTimer();
    blinkStep(windowSurface(WindowId::Main));
    // Computer turns and the month's hand-over run on within one tick.
    do {
        PhaseHandler handler =
            game.phase >= 0 && game.phase < kPhaseQuit ? phaseHandlers[game.phase] : nullptr;
        if (!handler) break;
        handler();
    } while (game.phase == 4 || (game.phase == 2 && game.phaseStep == 2));
    startEngineTimer();
}
