/*
 * Runs the diplomacy commands as step machines driven by game.phaseStep. Each start function
 * checks the acting city's budget, marks the cities it may act on and opens a city pick, and the
 * next step reads the chosen city. A threat then asks a yes/no question, pays its cost and hands
 * over to the Demand phase, which comes back at kThreatDone. A spy is paid and sent as soon as its
 * city is chosen.
 */
#include "commands/diplomacy.h"

#include <string>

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

// Budget costs of one threat and one spy; each start refuses when the acting city's budget is
// below its cost.
constexpr int kThreatCost = 100, kSpyCost = 10;

CityRecord& actingCity() {
    return game.cities[game.actingCity];
}

// The threat's steps: the city, the question, the demand, and back
// (kThreatDone) for the rest of the turn.
enum ThreatStep : int16_t {
    kThreatStart,
    kAwaitThreatCity,
    kThreatCityChosen,
    kAwaitThreatAnswer,
    kThreatConfirmed,
    kThreatDone,
};
// The demand sequence resumes the threat at kThreatAfterDemand, so the enum's last step must keep
// that value.
static_assert(kThreatDone == kThreatAfterDemand);

void threatStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    if (a.budget < kThreatCost) return refuseCommand(StringId::NoBudget);
    // Every neighbour already belongs to the player's nation, so there is no city to mark.
    if (countNeighborsOwnedBy(game.actingCity, kPlayerNation) == a.neighborCount)
        return refuseCommand(StringId::NobodyToThreaten);
    clearMarks();
    actingCity().mark = kMarkHighlighted;
    for (int k = 0; k < a.neighborCount; ++k) {
        CityRecord& n = game.cities[a.neighbors[k]];
        if (n.owner != a.owner) n.mark = kMarkNormal;
    }
    showMessage(loadString(StringId::WhomToThreaten));
    beginCityPick();
    game.phaseStep = kAwaitThreatCity;
}

void threatCityChosen() {
    if (!takeChosenCity()) return;
    const int target = game.selectedCity;
    // Its troops would have no city of their own nation to withdraw to.
    if (game.phase == Phase::WithdrawalThreat &&
        countNeighborsOwnedBy(target, game.cities[target].owner) == 0)
        return refuseCommand(StringId::CannotThreaten);
    std::string question = loadString(StringId::CityNames, target);
    question += loadString(StringId::ThreatQuestion);
    showMessage(question.c_str());
    beginConfirm();
    game.phaseStep = kAwaitThreatAnswer;
}

void threatConfirmed() {
    endConfirm();
    if (game.confirmAnswer == 0) return cancelCommand();
    // The envoys are paid whatever the answer.
    game.selectedCell = int16_t(phaseIndex(game.phase) - phaseIndex(Phase::StocksThreat));
    actingCity().budget = int16_t(actingCity().budget - kThreatCost);
    enterPhase(Phase::Demand);
}

void spyStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    if (a.budget < kSpyCost) return refuseCommand(StringId::NoBudget);
    clearMarks();
    actingCity().mark = kMarkHighlighted;
    bool any = false;
    for (CityRecord& c : game.cities) {
        // Own cities and cities already spied on stay unmarked, so the same city cannot be chosen
        // twice.
        if (c.owner == a.owner || c.spied) continue;
        c.mark = kMarkNormal;
        any = true;
    }
    if (!any) return refuseCommand(StringId::NobodyToSpyOn);
    showMessage(loadString(StringId::WhereToSpy));
    beginCityPick();
    game.phaseStep = kAwaitReply;
}

// Choosing the city sends the spy; there is no question.
void spyCityChosen() {
    if (!takeChosenCity()) return;
    actingCity().budget = int16_t(actingCity().budget - kSpyCost);
    game.cities[game.selectedCity].spied = 1;
    finishCommand(loadString(StringId::SpySent));
}

}  // namespace

void threatPhase() {
    switch (game.phaseStep) {
        case kThreatStart:
            return threatStart();
        case kThreatCityChosen:
            return threatCityChosen();
        case kThreatConfirmed:
            return threatConfirmed();
        case kThreatDone:
            return finishAfterResolution();
        default:
            return;
    }
}

void spyPhase() {
    oneQuestionPhase(spyStart, spyCityChosen);
}
