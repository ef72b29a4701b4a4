/*
 * Runs a threat made of a foreign neighbour as a step machine: demandPhase dispatches on
 * game.phaseStep, and each step does its work and sets the next step. The demanding city is
 * actingCity, the threatened city is copied into demandCity at the start, and selectedCell chooses
 * between stocks (0) and withdrawal (1). A player's demand goes straight to the computer's rule. A
 * computer's demand asks the player yes or no and, for a withdrawal, which neighbour to withdraw
 * to. Every path ends in returnToDemander, which hands back to the turn that made the demand.
 */
#include "resolution/demand.h"

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "input/selection.h"
#include "resolution/report.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "rules/transfers.h"
#include "rules/world.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"
#include "view/status_panel.h"

namespace {

CityRecord& demanding() {
    return game.cities[game.actingCity];
}

CityRecord& demanded() {
    return game.cities[game.demandCity];
}

bool playerDemands() {
    return demanding().owner == kPlayerNation;
}

bool withdrawalDemanded() {
    // Only 1 means withdrawal; every other value is treated as a demand for stocks.
    return game.selectedCell == 1;
}

void showMessages() {
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
}

void demandReport() {
    // The last part is the string for the demanded kind, indexed by selectedCell.
    composeReport(kDemandPicture, {cityName(game.actingCity), loadString(StringId::Of),
                                   nationName(demanding().owner), loadString(StringId::Threatens),
                                   cityName(game.demandCity),
                                   loadString(StringId::DemandStocks, game.selectedCell)});
}

// `giver` is the nation the demand was made of, whoever holds the city now.
void answerReport(bool accepted, int giver) {
    composeReport(accepted ? kAcceptedPicture : kDemandPicture,
                  {cityName(game.demandCity), loadString(StringId::Of), nationName(giver),
                   loadString(accepted ? StringId::Accepted : StringId::Refused)});
    // By now handOverCity has made the demander the city's owner, so the added line names the new
    // ruler.
    if (accepted && withdrawalDemanded()) {
        appendText(game.reportText, cityName(game.demandCity), kTextSize);
        appendText(game.reportText, loadString(StringId::Wa), kTextSize);
        appendText(game.reportText, nationName(demanding().owner), kTextSize);
        appendText(game.reportText, loadString(StringId::RuledBy), kTextSize);
    }
}

// Half of each stock; an odd unit is lost on the way.
void handOverStocks() {
    CityRecord& from = demanded();
    CityRecord& to = demanding();
    yieldHalf(from.budget, to.budget);
    yieldHalf(from.goods, to.goods);
    yieldHalf(from.nuclearMaterial, to.nuclearMaterial);
}

// The garrison goes to `destination`; half of the demanding city's troops
// take the city over for their nation.
void handOverCity(int destination) {
    CityRecord& d = demanded();
    CityRecord& to = game.cities[destination];
    CityRecord& by = demanding();
    // The garrison's armament is computed from both troop counts while to.troops still holds its
    // old count, so this must come before the next line.
    to.armament = int16_t(weightedAverage(to.troops, to.armament, d.troops, d.armament));
    to.troops = int16_t(clampValue(to.troops + d.troops));
    // The garrison is set from the demander's troops before they are halved, so both halves come
    // from the same count; with 301 troops, 150 take the city, 150 stay and one is lost to the
    // division.
    d.troops = int16_t(by.troops / 2);
    d.armament = by.armament;
    by.troops = int16_t(by.troops / 2);
    // After this, demanded().owner is the demander, so callers read the giver's nation before
    // calling.
    d.owner = by.owner;
}

// The demand's steps. At kAwaitAnswer the player answers a computer power's
// demand; at kAwaitWithdrawal he chooses where his troops go.
enum DemandStep : int16_t {
    // The order of these values is the step numbering that demandPhase dispatches on.
    kAnnounceDemand,
    kAwaitAnswer,
    kPlayerAnswers,
    kAwaitWithdrawal,
    kPlayerWithdraws,
    kComputerAnswers,
    kReturnToDemander,
};

// Every answer, accepted or refused, ends by showing the report and waiting before
// returnToDemander.
void showAnswer() {
    showReport();
    armStepDelay();
    game.phaseStep = kReturnToDemander;
}

void announceDemand() {
    // selectedCity is kept in demandCity because the withdrawal pick later reuses selectedCity for
    // the chosen city.
    game.demandCity = game.selectedCity;
    // For a computer's demand the map and status panel are redrawn for the player's threatened
    // city before the question.
    if (!playerDemands()) {
        showMap(mainSurface(), game.demandCity);
        drawStatusPanel(mainSurface(), game.demandCity);
        host().present(WindowId::Main);
    }
    demandReport();
    showReport();
    // The player's own demand needs no question, so the computer answers after the delay.
    if (playerDemands()) {
        armStepDelay();
        game.phaseStep = kComputerAnswers;
        return;
    }
    copyText(game.commandTitle, loadString(StringId::DoYouAccept), kTextSize);
    showMessages();
    beginConfirm();
    game.phaseStep = kAwaitAnswer;
}

void playerAnswers() {
    endConfirm();
    hideReport();
    // The giver is read before any hand-over changes the city's owner.
    const int giver = demanded().owner;
    // A confirmAnswer of 0 is a refusal.
    if (game.confirmAnswer == 0) {
        answerReport(false, giver);
        showAnswer();
    } else if (!withdrawalDemanded()) {
        handOverStocks();
        answerReport(true, giver);
        showAnswer();
    } else if (countNeighborsOwnedBy(game.demandCity, giver) == 0) {
        // Nowhere to go: the demand stands and is made again.
        resetMarks();
        copyText(game.commandTitle, loadString(StringId::NoRetreatCity), kTextSize);
        showMessages();
        armStepDelay();
        game.phaseStep = kAnnounceDemand;
    } else {
        // Only the giver's own neighbours are marked, so they are the only cities offered for the
        // withdrawal.
        clearMarks();
        const CityRecord& d = demanded();
        for (int k = 0; k < d.neighborCount; ++k) {
            CityRecord& n = game.cities[d.neighbors[k]];
            if (n.owner == giver) n.mark = kMarkNormal;
        }
        copyText(game.commandTitle, loadString(StringId::WhereToRetreat), kTextSize);
        showMessages();
        beginCityPick();
        game.phaseStep = kAwaitWithdrawal;
    }
}

void playerWithdraws() {
    endCityPick();
    const int city = game.selectedCity;
    resetMarks();
    // A pick of no city, or of the threatened city itself, restores selectedCity and starts the
    // demand over, question included.
    if (city < 0 || city == game.demandCity) {
        game.selectedCity = game.demandCity;
        game.phaseStep = kAnnounceDemand;
        return;
    }
    game.cities[city].mark = kMarkHighlighted;
    showMap(mainSurface(), game.focusCity);
    // The giver is read here because handOverCity changes the owner on the next line.
    const int giver = demanded().owner;
    handOverCity(city);
    answerReport(true, giver);
    showAnswer();
}

// The computer gives in only to a much stronger city, and then one time in three.
void computerAnswers() {
    hideReport();
    const CityRecord& d = demanded();
    const int giver = d.owner;
    int destination = -1;
    // The destination is the giver's neighbour with the fewest troops; on a tie the first one
    // found is kept, because the test is a strict less-than.
    for (int k = 0; k < d.neighborCount; ++k) {
        const int id = d.neighbors[k];
        if (game.cities[id].owner != giver) continue;
        if (destination < 0 || game.cities[id].troops < game.cities[destination].troops)
            destination = id;
    }
    // The demander needs at least twice the garrison: 100 troops give in to 200 but not to 199. A
    // withdrawal also needs somewhere to go, and only then is the one-in-three roll made.
    const bool accepted = d.troops * 2 <= demanding().troops &&
                          (!withdrawalDemanded() || destination >= 0) && randomBelow(3) == 0;
    if (accepted) {
        if (withdrawalDemanded())
            handOverCity(destination);
        else
            handOverStocks();
    }
    answerReport(accepted, giver);
    showAnswer();
}

void returnToDemander() {
    hideReport();
    drawPanelButtons(mainSurface());  // the question's buttons go
    showMap(mainSurface(), game.focusCity);
    // Clearing the message and title texts before drawing removes the question from the message
    // area.
    game.messageText[0] = '\0';
    game.commandTitle[0] = '\0';
    showMessages();
    // The demander's owner decides the return: the player's stocks-threat step, or the computer's
    // turn past its decision.
    game.phaseStep = playerDemands() ? kThreatAfterDemand : kComputerTurnDecided;
    game.phase = playerDemands() ? Phase::StocksThreat : Phase::ComputerTurn;
}

}  // namespace

void demandPhase() {
    switch (game.phaseStep) {
        case kAnnounceDemand:
            announceDemand();
            break;
        case kPlayerAnswers:
            playerAnswers();
            break;
        case kPlayerWithdraws:
            playerWithdraws();
            break;
        case kComputerAnswers:
            computerAnswers();
            break;
        case kReturnToDemander:
            returnToDemander();
            break;
        // At the kAwait steps demandPhase does nothing.
        default:
            break;  // the kAwait steps: the player answers
    }
}
