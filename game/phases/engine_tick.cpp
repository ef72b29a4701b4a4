#include "phases/engine_tick.h"

#include <array>

#include "commands/diplomacy.h"
#include "commands/economy.h"
#include "commands/military.h"
#include "commands/nuclear.h"
#include "commands/opening.h"
#include "commands/player_turn.h"
#include "commands/submarine.h"
#include "commands/title.h"
#include "core/state.h"
#include "host/host.h"
#include "input/selection.h"
#include "phases/month_phase.h"
#include "resolution/battle.h"
#include "resolution/computer_player.h"
#include "resolution/demand.h"
#include "resolution/endings.h"
#include "resolution/nuclear_strike.h"
#include "resolution/torpedo.h"
#include "view/blink.h"
#include "view/surface.h"

namespace {

// Phases without a handler (quitting) stay null.
constexpr std::array<PhaseHandler, kPhaseCount> handlerTable() {
    std::array<PhaseHandler, kPhaseCount> table{};
    table[phaseIndex(Phase::Title)] = titlePhase;
    table[phaseIndex(Phase::Opening)] = openingPhase;
    table[phaseIndex(Phase::Month)] = monthPhase;
    table[phaseIndex(Phase::PlayerTurn)] = playerTurn;
    table[phaseIndex(Phase::ComputerTurn)] = computerTurn;
    table[phaseIndex(Phase::Battle)] = battlePhase;
    table[phaseIndex(Phase::TransportBudget)] = transportPhase;
    table[phaseIndex(Phase::TransportGoods)] = transportPhase;
    table[phaseIndex(Phase::TransportNuclearMaterial)] = transportPhase;
    table[phaseIndex(Phase::ImportGoods)] = importPhase;
    table[phaseIndex(Phase::ImportNuclearMaterial)] = importPhase;
    table[phaseIndex(Phase::ExportGoods)] = exportPhase;
    table[phaseIndex(Phase::ExportNuclearMaterial)] = exportPhase;
    table[phaseIndex(Phase::EconomicDevelopment)] = developmentPhase;
    table[phaseIndex(Phase::TroopMovement)] = troopMovePhase;
    table[phaseIndex(Phase::HireSoldiers)] = hirePhase;
    table[phaseIndex(Phase::WeaponsDevelopment)] = weaponsPhase;
    table[phaseIndex(Phase::NuclearLaunch)] = nuclearLaunchPhase;
    table[phaseIndex(Phase::NuclearManufacture)] = nuclearManufacturePhase;
    table[phaseIndex(Phase::NuclearDevelopment)] = nuclearDevelopmentPhase;
    table[phaseIndex(Phase::BuildMissileSubmarine)] = submarineBuildPhase;
    table[phaseIndex(Phase::BuildAttackSubmarine)] = submarineBuildPhase;
    table[phaseIndex(Phase::MoveMissileSubmarine)] = submarineMovePhase;
    table[phaseIndex(Phase::MoveAttackSubmarine)] = submarineMovePhase;
    table[phaseIndex(Phase::SubmarineLaunch)] = submarineLaunchPhase;
    table[phaseIndex(Phase::SubmarineResupply)] = submarineResupplyPhase;
    table[phaseIndex(Phase::StocksThreat)] = threatPhase;
    table[phaseIndex(Phase::WithdrawalThreat)] = threatPhase;
    table[phaseIndex(Phase::Spy)] = spyPhase;
    table[phaseIndex(Phase::Retreat)] = retreatPhase;
    table[phaseIndex(Phase::NuclearStrike)] = nuclearStrikePhase;
    table[phaseIndex(Phase::Demand)] = demandPhase;
    table[phaseIndex(Phase::Torpedo)] = torpedoPhase;
    table[phaseIndex(Phase::Unification)] = unificationPhase;
    table[phaseIndex(Phase::Destruction)] = destructionPhase;
    return table;
}

// The title dialog, the command menu, the opening's choice of a city and
// every choice a command or a battle opens (a city, a sea cell, an amount, a
// yes or no, fighting on or retreating) wait for the player: their handlers
// have nothing to do until input moves the game on.
bool waitsForPlayer() {
    switch (game.phase) {
        case Phase::Title:
            return game.phaseStep == kTitleWaiting;
        case Phase::Opening:
            return game.phaseStep == kOpeningChooseCity || game.phaseStep == kOpeningConfirmCity;
        case Phase::PlayerTurn:
            if (game.phaseStep == kPlayerTurnCommands) return true;
            break;
        default:
            break;
    }
    return choiceOpen();
}

}  // namespace

std::array<PhaseHandler, kPhaseCount> phaseHandlers = handlerTable();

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
        const int n = phaseIndex(game.phase);
        PhaseHandler handler = n >= 0 && n < kPhaseCount ? phaseHandlers[n] : nullptr;
        if (!handler) break;
        handler();
    } while (game.phase == Phase::ComputerTurn ||
             (game.phase == Phase::Month && game.phaseStep == kMonthNextCity));
    startEngineTimer();
    // An idle game sleeps: nothing needs a tick before input or the next blink.
    if (waitsForPlayer()) host().restEngineTimer(nextBlink(host().tickCount()));
}
