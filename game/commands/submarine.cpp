/*
 * Serves both of a city's submarines with one set of functions, and missileSub() tells from
 * game.phase which one a build or a move concerns. Build and move go through oneQuestionPhase().
 * The launch follows the LaunchStep steps and shares confirmLaunchTarget() with the city launch,
 * while resupply acts in one call. Building ends the city's turn through finishCommand(). An order
 * ends in orderGiven(), and a launch comes back at kLaunchDone; both return to the command menu.
 * Each order sets its submarine's flag, which is cleared when a turn begins, so a second order
 * that turn is refused.
 */
#include "commands/submarine.h"

#include "commands/nuclear.h"
#include "commands/player_turn.h"
#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/world.h"
#include "view/city_list.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/status_panel.h"

namespace {

// Nuclear technology needed for either kind.
constexpr int kSubmarineMinTech = 500;
// Each cost is taken alike from budget, goods and nuclear material.
constexpr int kMissileSubCost = 1500, kAttackSubCost = 1000;
// Weapons a missile submarine can carry, the same bound the city layout sets for missileSubLoad.
constexpr int kMaxLoad = 2;

CityRecord& actingCity() {
    return game.cities[game.actingCity];
}

bool missileSub() {
    return game.phase == Phase::BuildMissileSubmarine || game.phase == Phase::MoveMissileSubmarine;
}

// An order has been given: the acting city back on the map with its
// submarines where they now are, the result for the reading pause, and the
// command menu again.
void orderGiven(StringId message) {
    Surface& dc = mainSurface();
    showMap(dc, game.focusCity % kCityCount);
    drawStatusPanel(dc, game.actingCity);
    drawCitySubs(dc, game.actingCity, true);
    showMessage(loadString(message));
    refreshCityList();
    armStepDelay();
    // An order leaves the turn open: the menu comes back, not kPlayerTurnEnd.
    enterPhase(Phase::PlayerTurn, kPlayerTurnMenu);
}

void buildStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    const int cost = missileSub() ? kMissileSubCost : kAttackSubCost;
    // The checks run in order and the first failure is shown. A city with technology 600, no
    // missile submarine, budget 2000 and goods 1200 is refused a missile submarine (1500) for
    // goods, while an attack submarine (1000) passes on to the nuclear material check.
    if (a.nuclearTech < kSubmarineMinTech) return refuseCommand(StringId::TechTooLow);
    if (missileSub() ? a.hasMissileSub : a.hasAttackSub)
        return refuseCommand(StringId::CannotBuildMore);
    if (a.budget < cost) return refuseCommand(StringId::NoBudget);
    if (a.goods < cost) return refuseCommand(StringId::NoGoods);
    if (a.nuclearMaterial < cost) return refuseCommand(StringId::NoMaterial);
    showMessage(loadString(missileSub() ? StringId::BuildMissileSubQuestion
                                        : StringId::BuildAttackSubQuestion));
    beginConfirm();
    game.phaseStep = kAwaitReply;
}

void buildConfirmed() {
    endConfirm();
    // An answer of 0 cancels with nothing paid.
    if (game.confirmAnswer == 0) return cancelCommand();
    CityRecord& a = actingCity();
    const int cost = missileSub() ? kMissileSubCost : kAttackSubCost;
    // buildStart() checked each amount against the cost, so none of the three goes below 0.
    a.budget = int16_t(a.budget - cost);
    a.goods = int16_t(a.goods - cost);
    a.nuclearMaterial = int16_t(a.nuclearMaterial - cost);
    // A city without a port builds at its port cell all the same.
    if (missileSub()) {
        a.hasMissileSub = 1;
        a.missileSubRow = a.portRow;
        a.missileSubCol = a.portCol;
        a.missileSubLoad = 0;  // it sails empty and must be supplied
    } else {
        a.hasAttackSub = 1;
        a.attackSubRow = a.portRow;
        a.attackSubCol = a.portCol;
    }
    // The new submarine is seen at once beside the city.
    drawCitySubs(mainSurface(), game.actingCity, true);
    finishCommand(loadString(StringId::Built));
}

void moveStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    if (missileSub()) {
        if (!a.hasMissileSub) return refuseCommand(StringId::NoMissileSub);
        if (game.missileSubOrdered) return refuseCommand(StringId::AlreadyOrdered);
    } else {
        if (!a.hasAttackSub) return refuseCommand(StringId::NoAttackSub);
        if (game.attackSubOrdered) return refuseCommand(StringId::AlreadyOrdered);
    }
    // The map is shown for the submarine's own map object, kMissileSubObject or kAttackSubObject
    // plus the city.
    clearMarks();
    showMap(mainSurface(), (missileSub() ? kMissileSubObject : kAttackSubObject) + game.actingCity);
    showMessage(loadString(StringId::WhichCell));
    beginCellPick();
    game.phaseStep = kAwaitReply;
}

void moveCellChosen() {
    endCellPick();
    const int cell = game.selectedCell;
    // Only sea cells are offered; anything else is taken as no choice.
    if (cell < 0 || cell >= kSeaCells || !isSeaCell(cell / kSeaCols, cell % kSeaCols))
        return cancelCommand();
    resetMarks();
    actingCity().mark = kMarkHighlighted;
    showMap(mainSurface(), game.focusCity % kCityCount);
    CityRecord& a = actingCity();
    const int here = missileSub() ? a.missileSubRow * kSeaCols + a.missileSubCol
                                  : a.attackSubRow * kSeaCols + a.attackSubCol;
    // Staying where it is is no order: the submarine may still be ordered.
    if (cell == here) return cancelCommand();
    if (missileSub()) {
        // The flag is set only once the submarine has moved, so a cancelled choice leaves the
        // order free.
        game.missileSubOrdered = 1;
        a.missileSubRow = uint8_t(cell / kSeaCols);
        a.missileSubCol = uint8_t(cell % kSeaCols);
    } else {
        game.attackSubOrdered = 1;
        a.attackSubRow = uint8_t(cell / kSeaCols);
        a.attackSubCol = uint8_t(cell % kSeaCols);
    }
    game.dirty = 1;
    orderGiven(StringId::MoveOrdered);
}

void launchStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    if (!a.hasMissileSub) return refuseCommand(StringId::NoMissileSub);
    if (game.missileSubOrdered) return refuseCommand(StringId::AlreadyOrdered);
    if (a.missileSubLoad <= 0) return refuseCommand(StringId::NotLoaded);
    // The city itself stays dimmed: the missile leaves from the submarine.
    clearMarks();
    // Targets are marked with the range measured from the submarine's object, so a city out of
    // reach from the home city can be in reach from the sea.
    const int shooter = kMissileSubObject + game.actingCity;
    showMap(mainSurface(), shooter);
    if (!markNuclearTargets(shooter)) return refuseCommand(StringId::NoTarget);
    showMessage(loadString(StringId::WhichTarget));
    beginCityPick();
    // The city pick is awaited; at kConfirmLaunchTarget, confirmLaunchTarget() asks about the
    // chosen target.
    game.phaseStep = kAwaitLaunchTarget;
}

void launchConfirmed() {
    endConfirm();
    if (game.confirmAnswer == 0) return cancelCommand();
    // The launch uses up the submarine's order for the turn, and the weapon is taken off before
    // the strike runs.
    game.missileSubOrdered = 1;
    game.dirty = 1;
    --actingCity().missileSubLoad;
    enterPhase(Phase::NuclearStrike);
}

// Back from the strike: the city may go on with its turn.
void launchDone() {
    Surface& dc = mainSurface();
    showMap(dc, game.focusCity % kCityCount);
    drawStatusPanel(dc, game.actingCity);
    host().present(WindowId::Main);
    refreshCityList();
    armStepDelay();
    enterPhase(Phase::PlayerTurn, kPlayerTurnMenu);
}

}  // namespace

void submarineBuildPhase() {
    oneQuestionPhase(buildStart, buildConfirmed);
}

void submarineMovePhase() {
    oneQuestionPhase(moveStart, moveCellChosen);
}

// kAwaitLaunchTarget and kAwaitLaunchAnswer fall to the default and wait.
void submarineLaunchPhase() {
    switch (game.phaseStep) {
        case kLaunchStart:
            return launchStart();
        case kConfirmLaunchTarget:
            return confirmLaunchTarget();
        case kLaunchConfirmed:
            return launchConfirmed();
        case kLaunchDone:
            return launchDone();
        default:
            return;
    }
}

void submarineResupplyPhase() {
    setCommandTitle();
    CityRecord& a = actingCity();
    if (!a.hasMissileSub) return refuseCommand(StringId::NoMissileSub);
    if (game.missileSubOrdered) return refuseCommand(StringId::AlreadyOrdered);
    if (a.nuclearWeapons <= 0) return refuseCommand(StringId::NoWeapons);
    if (a.missileSubLoad >= kMaxLoad) return refuseCommand(StringId::FullyLoaded);
    // One order: back to port and one weapon on board.
    a.missileSubRow = a.portRow;
    a.missileSubCol = a.portCol;
    game.missileSubOrdered = 1;
    game.dirty = 1;
    // Example: a submarine carrying 1 while the city holds 3 weapons ends with 2 aboard and 2 at
    // home, and a resupply in a later turn is refused as fully loaded.
    ++a.missileSubLoad;
    --a.nuclearWeapons;
    orderGiven(StringId::ResupplyOrdered);
}
