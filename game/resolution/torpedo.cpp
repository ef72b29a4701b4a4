/*
 * Resolves an attack submarine's find as a step machine on game.phaseStep. When the hunter is the
 * player's, it reports the find and asks whether to fire; a yes sinks the prey three times in
 * four, and a no goes straight to the end. A computer's hunter sinks the player's submarine at
 * once, with no roll. sink clears the found kind's flag on selectedCity. endHunt then returns to
 * the hunter owner's turn at its hand-over or end step.
 */
#include "resolution/torpedo.h"

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "input/selection.h"
#include "resolution/report.h"
#include "resources/strings.h"
#include "rules/random.h"
#include "rules/world.h"
#include "sound/effects.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"

namespace {

bool hunterIsPlayers() {
    return game.cities[game.actingCity].owner == kPlayerNation;
}

bool missileSubFound() {
    return game.selectedCell == 0;
}

void sink() {
    CityRecord& c = game.cities[game.selectedCity];
    // Whatever the submarine carried goes down with it.
    if (missileSubFound())
        c.hasMissileSub = 0;
    else
        c.hasAttackSub = 0;
}

void showMessages() {
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
}

// The torpedo attack's steps; at kAwaitFire the player answers the question.
enum TorpedoStep : int16_t { kReportFind, kAwaitFire, kFireOrNot, kEndHunt };

void reportFind() {
    const int prey = game.selectedCity;
    const int preyOwner = game.cities[prey].owner;
    if (hunterIsPlayers()) {
        // The map is focused on the hunter's own attack submarine.
        showMap(mainSurface(), kAttackSubObject + game.actingCity);
        host().present(WindowId::Main);
        composeReport(kFoundPicture, {cityName(game.actingCity), loadString(StringId::AttackSubOf),
                                      nationName(preyOwner),
                                      loadString(StringId::FoundMissileSub, game.selectedCell)});
        showReport();
        playSound(kFoundSound);
        copyText(game.commandTitle, loadString(StringId::Fire), kTextSize);
        showMessages();
        beginConfirm();
        game.phaseStep = kAwaitFire;
        return;
    }
    // For a computer's hunter the map is focused on the player's submarine that was found, of the
    // found kind.
    showMap(mainSurface(), (missileSubFound() ? kMissileSubObject : kAttackSubObject) + prey);
    host().present(WindowId::Main);
    composeReport(
        kSunkPicture,
        {cityName(prey),
         loadString(missileSubFound() ? StringId::MissileSubOf : StringId::AttackSubOf),
         nationName(game.cities[game.actingCity].owner), loadString(StringId::Torpedoed)});
    sink();
    showReport();
    playSound(kSunkSound);
    armStepDelay();
    game.phaseStep = kEndHunt;
}

void fireOrNot() {
    endConfirm();
    // A refusal skips the report delay and ends the hunt on the next step.
    if (game.confirmAnswer == 0) {
        game.phaseStep = kEndHunt;
        return;
    }
    hideReport();
    // randomBelow(4) gives 0..3, so three of the four values sink the submarine.
    if (randomBelow(4) < 3) {
        // The sinking is appended to the find report still in reportText; a miss replaces that
        // text instead.
        appendText(game.reportText, nationName(game.cities[game.selectedCity].owner), kTextSize);
        appendText(game.reportText, loadString(StringId::MissileSubSunk, game.selectedCell),
                   kTextSize);
        game.reportPicture = kSunkPicture;
        sink();
        playSound(kSunkSound);
    } else {
        copyText(game.reportText, loadString(StringId::AttackFailed), kTextSize);
        game.reportPicture = kFoundPicture;
    }
    showReport();
    armStepDelay();
    game.phaseStep = kEndHunt;
}

void endHunt() {
    hideReport();
    drawPanelButtons(mainSurface());  // the question's buttons go
    stopSound();
    game.messageText[0] = '\0';
    game.commandTitle[0] = '\0';
    showMessages();
    // The hunter's owner decides whose turn resumes, and at which step.
    enterPhase(hunterIsPlayers() ? Phase::PlayerTurn : Phase::ComputerTurn,
               hunterIsPlayers() ? kPlayerTurnHandOver : kComputerTurnEnd);
}

}  // namespace

void torpedoPhase() {
    switch (game.phaseStep) {
        case kReportFind:
            reportFind();
            break;
        case kFireOrNot:
            fireOrNot();
            break;
        case kEndHunt:
            endHunt();
            break;
        default:
            break;  // kAwaitFire: the player answers
    }
}
