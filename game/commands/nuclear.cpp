/*
 * Handles the nuclear commands: launching a weapon at a foreign city within range, manufacturing a
 * weapon, and investing in nuclear technology. Each runs as steps of game.phaseStep. A start
 * function checks the acting city's stocks and opens a city pick, a yes/no question or an amount
 * entry, and the next step applies the result. A confirmed launch spends the weapon and hands over
 * to the NuclearStrike phase, which comes back at kLaunchDone. The other two commands finish at
 * once through finishCommand.
 */
#include "commands/nuclear.h"

#include <algorithm>
#include <string>

#include "commands/player_turn.h"
#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/world.h"
#include "view/city_list.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/status_panel.h"

namespace {

// The nuclear technology the acting city needs before manufacture is offered.
constexpr int kManufactureMinTech = 300;

CityRecord& actingCity() {
    return game.cities[game.actingCity];
}

void launchStart() {
    setCommandTitle();
    if (actingCity().nuclearWeapons <= 0) return refuseCommand(StringId::NoWeapons);
    clearMarks();
    actingCity().mark = kMarkHighlighted;
    // Marks are cleared and the acting city highlighted first, because markNuclearTargets only
    // adds marks.
    if (!markNuclearTargets(game.actingCity)) return refuseCommand(StringId::NoTarget);
    showMessage(loadString(StringId::WhichTarget));
    beginCityPick();
    game.phaseStep = kAwaitLaunchTarget;
}

void launchConfirmed() {
    endConfirm();
    if (game.confirmAnswer == 0) return cancelCommand();
    // The weapon is gone whatever becomes of the missile.
    --actingCity().nuclearWeapons;
    enterPhase(Phase::NuclearStrike);
}

void manufactureStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    // One weapon costs prices[3] each of budget, goods and nuclear material; for example, at 50
    // the city needs at least 50 of all three.
    const int cost = game.prices[3];
    if (a.nuclearTech < kManufactureMinTech) return refuseCommand(StringId::TechTooLow);
    // Every stock is checked against the whole cost before anything is paid.
    if (a.budget < cost) return refuseCommand(StringId::NoBudget);
    if (a.goods < cost) return refuseCommand(StringId::NoGoods);
    if (a.nuclearMaterial < cost) return refuseCommand(StringId::NoMaterial);
    if (a.nuclearWeapons >= kMaxFigure) return refuseCommand(StringId::CannotBuildMore);
    showMessage(loadString(StringId::BuildQuestion));
    beginConfirm();
    game.phaseStep = kAwaitReply;
}

void manufactureConfirmed() {
    endConfirm();
    if (game.confirmAnswer == 0) return cancelCommand();
    CityRecord& a = actingCity();
    // The price is read again here, so the charge matches the question only while prices[3] stays
    // unchanged between the two steps.
    const int cost = game.prices[3];
    a.budget = int16_t(a.budget - cost);
    a.goods = int16_t(a.goods - cost);
    a.nuclearMaterial = int16_t(a.nuclearMaterial - cost);
    ++a.nuclearWeapons;
    finishCommand(loadString(StringId::Built));
}

void developmentStart() {
    setCommandTitle();
    const CityRecord& a = actingCity();
    if (a.budget <= 0) return refuseCommand(StringId::NoBudget);
    if (a.goods <= 0) return refuseCommand(StringId::NoGoods);
    copyText(game.messageText, loadString(StringId::HowMuchInvest), kTextSize);
    // The amount comes from budget and goods alike, so the smaller of the two caps it.
    beginAmountEntry(std::min(a.budget, a.goods));
    game.phaseStep = kAwaitReply;
}

void developmentEntered() {
    endAmountEntry();
    const int amount = game.enteredAmount;
    // An entered 0 ends the command before anything is spent.
    if (amount == 0) return cancelCommand();
    CityRecord& a = actingCity();
    a.budget = int16_t(a.budget - amount);
    a.goods = int16_t(a.goods - amount);
    const int before = a.nuclearTech;
    a.nuclearTech = int16_t(investmentGain(before, amount));
    char text[kTextSize];
    copyText(text, loadString(StringId::TechRose), kTextSize);
    appendText(text, std::to_string(a.nuclearTech - before).c_str(), kTextSize);
    appendText(text, loadString(StringId::RoseBy), kTextSize);
    finishCommand(text);
}

}  // namespace

bool markNuclearTargets(int shooter) {
    // The owner and the range come from the acting city, while distances are measured from
    // shooter. A city is a target only when strictly nearer than the range; for example, at range
    // 5 a distance of 5 is out.
    const int owner = actingCity().owner;
    const int range = nuclearRange(game.actingCity);
    bool any = false;
    for (int c = 0; c < kCityCount; ++c) {
        if (game.cities[c].owner == owner) continue;
        if (mapDistance(shooter, c) < range) {
            game.cities[c].mark = kMarkNormal;
            any = true;
        }
    }
    return any;
}

void confirmLaunchTarget() {
    if (!takeChosenCity()) return;
    std::string question = loadString(StringId::CityNames, game.selectedCity);
    question += loadString(StringId::LaunchQuestion);
    showMessage(question.c_str());
    beginConfirm();
    game.phaseStep = kAwaitLaunchAnswer;
}

void nuclearLaunchPhase() {
    switch (game.phaseStep) {
        case kLaunchStart:
            return launchStart();
        case kConfirmLaunchTarget:
            return confirmLaunchTarget();
        case kLaunchConfirmed:
            return launchConfirmed();
        case kLaunchDone:
            return finishAfterResolution();
        default:
            return;  // a choice is open
    }
}

void nuclearManufacturePhase() {
    oneQuestionPhase(manufactureStart, manufactureConfirmed);
}

void nuclearDevelopmentPhase() {
    oneQuestionPhase(developmentStart, developmentEntered);
}
