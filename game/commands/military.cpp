/*
 * Carries out the military commands as step machines driven by game.phaseStep. troopMovePhase runs
 * a city pick and an amount entry. It then either moves troops into an own neighbour or, after a
 * yes/no question, takes the attackers out of the city and enters the Battle phase, which comes
 * back at kBackFromBattle. hirePhase and weaponsPhase each ask for one amount and then pay for it.
 * Every step works on game.actingCity and game.selectedCity, and a zero or negative amount ends
 * the command through cancelCommand.
 */
#include "commands/military.h"

#include <string>

#include "commands/player_turn.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/transfers.h"
#include "view/city_list.h"
#include "view/message_area.h"
#include "view/status_panel.h"
#include "view/surface.h"

namespace {

// The armament that hired soldiers bring, which weightedAverage combines with the city's present
// troops and armament.
constexpr int kRecruitArmament = 20;

CityRecord& acting() {
    return game.cities[game.actingCity];
}

CityRecord& chosen() {
    return game.cities[game.selectedCity];
}

void prompt(StringId message) {
    copyText(game.messageText, loadString(message), kTextSize);
}

void showMessages() {
    drawMessageArea(windowSurface(WindowId::Main));
    host().present(WindowId::Main);
}

// The amount entered, or 0 after leaving through a silent cancellation.
int takeAmount() {
    endAmountEntry();
    const int a = game.enteredAmount;
    if (a <= 0) cancelCommand();
    return a;
}

// A soldier costs prices[2] tenths of a budget unit, but never less than one
// tenth: a tiny economy with a huge population would otherwise hire for free.
int soldierPrice() {
    return game.prices[2] < 1 ? 1 : game.prices[2];
}

// The troop movement's steps: a city, then the amount; into a foreign city
// also the question whether to invade. kBackFromBattle is where the battle
// returns.
enum MoveStep : int16_t {
    kBeginMove,
    kAwaitMoveCity,
    kAskMoveAmount,
    kAwaitMoveAmount,
    kMove,
    kAwaitInvasionAmount,
    kAskInvasion,
    kAwaitInvasionAnswer,
    kInvade,
    kBackFromBattle,
};
// The battle re-enters this phase at kTroopMovementAfterBattle, so the enum's last step must keep
// that value.
static_assert(kBackFromBattle == kTroopMovementAfterBattle);

void beginMove() {
    setCommandTitle();
    CityRecord& a = acting();
    if (a.troops == 0) return refuseCommand(StringId::NoTroops);
    clearMarks();
    a.mark = kMarkHighlighted;
    // Every neighbour is marked, own or foreign; askMoveAmount tells a move from an invasion by
    // the chosen city's owner.
    for (int i = 0; i < a.neighborCount; ++i) game.cities[a.neighbors[i]].mark = kMarkNormal;
    prompt(StringId::WhereToMove);
    showMessages();
    beginCityPick();
    game.phaseStep = kAwaitMoveCity;
}

void askMoveAmount() {
    if (!takeChosenCity()) return;
    const CityRecord& a = acting();
    const CityRecord& t = chosen();
    if (t.owner == a.owner) {
        if (t.troops >= kMaxFigure) return refuseCommand(StringId::CannotMoveThere);
        prompt(StringId::HowManyMove);
        // Capped both by the troops at hand and by the target's room below its limit.
        beginAmountEntry(minValue(a.troops, roomBelowLimit(t.troops)));
        game.phaseStep = kAwaitMoveAmount;
    } else {
        prompt(StringId::HowManyMove);
        beginAmountEntry(a.troops);  // every soldier may go
        game.phaseStep = kAwaitInvasionAmount;
    }
}

void move() {
    const int amount = takeAmount();
    if (amount == 0) return;
    CityRecord& a = acting();
    CityRecord& t = chosen();
    // The transfer itself, carrying the acting city's armament, is left to joinTroops.
    joinTroops(a.troops, t, amount, a.armament);
    finishCommand(loadString(StringId::Moved));
}

void askInvasion() {
    const int amount = takeAmount();
    if (amount == 0) return;
    copyText(game.messageText, loadString(StringId::CityNames, game.selectedCity), kTextSize);
    appendText(game.messageText, loadString(StringId::InvadeQuestion), kTextSize);
    showMessages();
    beginConfirm();
    game.phaseStep = kAwaitInvasionAnswer;
}

void invade() {
    endConfirm();
    if (game.confirmAnswer == 0) return cancelCommand();
    // Once confirmed, the invasion cannot be taken back.
    game.attackingTroops = game.enteredAmount;
    acting().troops = int16_t(acting().troops - game.enteredAmount);
    enterPhase(Phase::Battle);
}

void backFromBattle() {
    // The battle has changed the figures, so the panel and the city list are redrawn before the
    // turn moves to its end step.
    drawStatusPanel(windowSurface(WindowId::Main), game.actingCity);
    host().present(WindowId::Main);
    refreshCityList();
    enterPhase(Phase::PlayerTurn, kPlayerTurnEnd);
}

void beginHire() {
    setCommandTitle();
    const CityRecord& a = acting();
    const int price = soldierPrice();
    // Refuses when not even one soldier can be paid for. At a price of 25 the threshold is 24 / 10
    // = 2: a budget of 2 buys 20 / 25 = 0 soldiers, while a budget of 3 buys one at a rounded-up
    // cost of 3.
    if (a.budget <= (price - 1) / 10) return refuseCommand(StringId::NoBudget);
    if (a.troops >= kMaxFigure) return refuseCommand(StringId::CannotHireMore);
    prompt(StringId::HowManyHire);
    // For example, a budget of 7 at price 25 allows 70 / 25 = 2 soldiers, which cost (50 + 9) / 10
    // = 5.
    beginAmountEntry(minValue(clampValue(a.budget * 10 / price), roomBelowLimit(a.troops)));
    game.phaseStep = kAwaitReply;
}

void hire() {
    const int amount = takeAmount();
    if (amount == 0) return;
    CityRecord& a = acting();
    // The cost rounded up to whole budget units.
    a.budget = int16_t(a.budget - (amount * soldierPrice() + 9) / 10);
    // The armament is averaged before troops grows, so the old troop count weighs the old
    // armament.
    a.armament = int16_t(weightedAverage(a.troops, a.armament, amount, kRecruitArmament));
    a.troops = int16_t(a.troops + amount);
    finishCommand(loadString(StringId::Hired));
}

void beginWeapons() {
    setCommandTitle();
    const CityRecord& a = acting();
    if (a.budget == 0) return refuseCommand(StringId::NoBudget);
    if (a.goods == 0) return refuseCommand(StringId::NoGoods);
    // armamentGain takes the troop count, and with no troops there is nothing to arm.
    if (a.troops == 0) return refuseCommand(StringId::NoTroops);
    prompt(StringId::HowMuchInvest);
    beginAmountEntry(minValue(a.budget, a.goods));
    game.phaseStep = kAwaitReply;
}

void developWeapons() {
    const int amount = takeAmount();
    if (amount == 0) return;
    CityRecord& a = acting();
    // The amount is taken from budget and goods alike; beginWeapons capped it by the smaller of
    // the two.
    a.budget = int16_t(a.budget - amount);
    a.goods = int16_t(a.goods - amount);
    const int old = a.armament;
    a.armament = int16_t(armamentGain(a.troops, old, amount));
    char message[kTextSize] = "";
    appendText(message, loadString(StringId::ArmamentRose), kTextSize);
    appendText(message, std::to_string(a.armament - old).c_str(), kTextSize);
    appendText(message, loadString(StringId::RoseBy), kTextSize);
    finishCommand(message);
}

}  // namespace

void troopMovePhase() {
    switch (game.phaseStep) {
        case kBeginMove:
            beginMove();
            break;
        case kAskMoveAmount:
            askMoveAmount();
            break;
        case kMove:
            move();
            break;
        case kAskInvasion:
            askInvasion();
            break;
        case kInvade:
            invade();
            break;
        case kBackFromBattle:
            backFromBattle();
            break;
        default:
            break;  // waiting for the player
    }
}

void hirePhase() {
    if (game.phaseStep == kAskQuestion)
        beginHire();
    else if (game.phaseStep == kTakeReply)
        hire();
}

void weaponsPhase() {
    if (game.phaseStep == kAskQuestion)
        beginWeapons();
    else if (game.phaseStep == kTakeReply)
        developWeapons();
}
