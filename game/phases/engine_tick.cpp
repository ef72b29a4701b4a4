#include "phases/engine_tick.h"

#include "commands/diplomacy.h"
#include "commands/economy.h"
#include "commands/military.h"
#include "commands/nuclear.h"
#include "commands/opening.h"
#include "commands/player_turn.h"
#include "commands/submarine.h"
#include "core/month.h"
#include "core/state.h"
#include "core/title.h"
#include "host/host.h"
#include "resolution/battle.h"
#include "resolution/computer_player.h"
#include "resolution/demand.h"
#include "resolution/endings.h"
#include "resolution/nuclear_strike.h"
#include "resolution/torpedo.h"
#include "view/blink.h"
#include "view/surface.h"

PhaseHandler phaseHandlers[kPhaseCount] = {
    titlePhase,               // 0 title screen
    openingPhase,             // 1 opening
    monthPhase,               // 2 month cycle
    playerTurn,               // 3 a city of the player
    computerTurn,             // 4 a city of a computer power
    battlePhase,              // 5 invasion and battle
    transportPhase,           // 6 transport of budget
    transportPhase,           // 7 transport of goods
    transportPhase,           // 8 transport of nuclear material
    importPhase,              // 9 import of goods
    importPhase,              // 10 import of nuclear material
    exportPhase,              // 11 export of goods
    exportPhase,              // 12 export of nuclear material
    developmentPhase,         // 13 economic development
    troopMovePhase,           // 14 troop movement
    hirePhase,                // 15 hiring soldiers
    weaponsPhase,             // 16 weapons development
    nuclearLaunchPhase,       // 17 nuclear launch from the city
    nuclearManufacturePhase,  // 18 nuclear weapon manufacture
    nuclearDevelopmentPhase,  // 19 nuclear development
    submarineBuildPhase,      // 20 missile submarine built
    submarineBuildPhase,      // 21 attack submarine built
    submarineMovePhase,       // 22 missile submarine moved
    submarineMovePhase,       // 23 attack submarine moved
    submarineLaunchPhase,     // 24 launch from the missile submarine
    submarineResupplyPhase,   // 25 missile submarine resupplied
    threatPhase,              // 26 threat for budget, goods and nuclear material
    threatPhase,              // 27 threat for withdrawal
    spyPhase,                 // 28 spy sent
    retreatPhase,             // 29 retreat from the battle
    nuclearStrikePhase,       // 30 nuclear strike
    demandPhase,              // 31 demand
    torpedoPhase,             // 32 torpedo attack
    unificationPhase,         // 33 unification ending
    destructionPhase,         // 34 destruction ending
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
    // Nothing at all happens during a pause.
    if (enginePaused(host().tickCount())) return;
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
