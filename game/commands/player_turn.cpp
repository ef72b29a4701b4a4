/*
 * Runs a city's turn as steps of game.phaseStep and gives every command its ways out. A refused or
 * cancelled command returns to kPlayerTurnMenu with the turn still open. A finished one goes to
 * kPlayerTurnEnd, where the city's attack submarine may torpedo first; handOver() then counts the
 * turn and sends the month phase on to its next city. The two submarine order flags are cleared at
 * each turn's start, so each submarine takes at most one order a turn.
 */
#include "commands/player_turn.h"

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/main_menu.h"
#include "input/pick_region.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/world.h"
#include "sound/effects.h"
#include "view/city_list.h"
#include "view/main_window.h"
#include "view/map_view.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/status_panel.h"

namespace {

void beginTurn() {
    game.phaseStep = kPlayerTurnMenu;
    game.missileSubOrdered = 0;
    game.attackSubOrdered = 0;
    game.dirty = 1;
}

// kPlayerTurnMenu, also the return point after a refusal, a cancellation or a
// submarine order.
void showCommandMenu() {
    // Saving is allowed only while the menu is up; endTurn() switches it off again.
    setSaveMenuEnabled(true);
    Surface& dc = mainSurface();
    showMap(dc, game.actingCity);
    resetMarks();
    game.cities[game.actingCity].mark = kMarkHighlighted;
    copyText(game.commandTitle, loadString(StringId::ChooseCommand), kTextSize);
    game.messageText[0] = '\0';
    // The whole window: a battle or a report may have left the panel changed,
    // and the overlay that is switched on stays on.
    redrawMainWindow(dc);
    buildIdlePickRegion();
    host().present(WindowId::Main);
    refreshCityList();
    selectListRow(game.focusCity);
    host().invalidateWindow(WindowId::Market);
    playSound(kYourTurnSound);
    // kPlayerTurnCommands falls to the default, so further calls do nothing.
    game.phaseStep = kPlayerTurnCommands;
}

// kPlayerTurnEnd: the city's turn is over.
void endTurn() {
    clearPickRegion();
    setSaveMenuEnabled(false);
    resetMarks();
    // Only a city with an attack submarine that has a target found for it goes through the torpedo
    // phase; any other city goes straight to the hand-over.
    if (game.cities[game.actingCity].hasAttackSub && findTorpedoTarget(TorpedoMode::Player)) {
        // The torpedo attack comes back to kPlayerTurnHandOver.
        enterPhase(Phase::Torpedo);
        return;
    }
    game.phaseStep = kPlayerTurnHandOver;
}

// kPlayerTurnHandOver: the next city's turn.
void handOver() {
    game.messageText[0] = '\0';
    game.commandTitle[0] = '\0';
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
    // The turn index is counted before the month phase picks its next city at kMonthNextCity.
    ++game.turnIndex;
    enterPhase(Phase::Month, kMonthNextCity);
}

}  // namespace

void playerTurn() {
    switch (game.phaseStep) {
        case kPlayerTurnBegin:
            beginTurn();
            break;
        case kPlayerTurnMenu:
            showCommandMenu();
            break;
        case kPlayerTurnEnd:
            endTurn();
            break;
        case kPlayerTurnHandOver:
            handOver();
            break;
        default:
            break;  // kPlayerTurnCommands: the player acts through the mouse
    }
}

// At kAwaitReply, or at any other step, neither function runs.
void oneQuestionPhase(void (*ask)(), void (*take)()) {
    if (game.phaseStep == kAskQuestion)
        ask();
    else if (game.phaseStep == kTakeReply)
        take();
}

void refuseCommand(StringId refusal) {
    copyText(game.messageText, loadString(refusal), kTextSize);
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
    // The pause is armed before cancelCommand() changes the step, so the refusal is drawn first.
    armStepDelay();
    cancelCommand();
}

void cancelCommand() {
    enterPhase(Phase::PlayerTurn, kPlayerTurnMenu);
}

void finishCommand(const char* message) {
    Surface& dc = mainSurface();
    drawStatusPanel(dc, game.actingCity);
    copyText(game.messageText, message, kTextSize);
    drawMessageArea(dc);
    host().present(WindowId::Main);
    refreshCityList();
    armStepDelay();
    enterPhase(Phase::PlayerTurn, kPlayerTurnEnd);
}

// Unlike finishCommand(), no message is set: the marks are cleared and the map is redrawn around
// focusCity.
void finishAfterResolution() {
    resetMarks();
    Surface& dc = mainSurface();
    showMap(dc, game.focusCity);
    drawStatusPanel(dc, game.actingCity);
    host().present(WindowId::Main);
    refreshCityList();
    armStepDelay();
    enterPhase(Phase::PlayerTurn, kPlayerTurnEnd);
}

bool takeChosenCity() {
    endCityPick();
    const int city = game.selectedCity;
    // A negative selection (no choice), an index past the cities or the acting city itself cancels
    // the command; endCityPick() runs first, so the pick is closed on either path.
    if (city < 0 || city >= kCityCount || city == game.actingCity) {
        cancelCommand();
        return false;
    }
    resetMarks();
    game.cities[city].mark = kMarkHighlighted;
    game.cities[game.actingCity].mark = kMarkHighlighted;
    showMap(mainSurface(), game.focusCity);
    appendText(game.commandTitle, loadString(StringId::TitleSeparator), kTextSize);
    appendText(game.commandTitle, loadString(StringId::CityNames, city), kTextSize);
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
    return true;
}

void setCommandTitle() {
    // The title is the phase's entry in the command titles, indexed by phaseIndex().
    copyText(game.commandTitle, loadString(StringId::CommandTitles, phaseIndex(game.phase)),
             kTextSize);
}

void showMessage(const char* text) {
    copyText(game.messageText, text, kTextSize);
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
}
