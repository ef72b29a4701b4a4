#include "commands/economy.h"

#include <string>

#include "commands/player_turn.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/transfers.h"
#include "rules/world.h"
#include "view/message_area.h"
#include "view/surface.h"

namespace {

// Prices are in tenths of a budget unit; import stops raising them here,
// export stops lowering them here.
constexpr int kGoodsPriceCeiling = 25, kNuclearPriceCeiling = 45;
constexpr int kGoodsPriceFloor = 5, kNuclearPriceFloor = 10;

CityRecord& acting() {
    return game.cities[game.actingCity];
}

void prompt(StringId message) {
    copyText(game.messageText, loadString(message), kTextSize);
}

void showPrompt(StringId message) {
    prompt(message);
    drawMessageArea(windowSurface(WindowId::Main));
    host().present(WindowId::Main);
}

// The resource a transport phase moves.
int16_t& transported(CityRecord& c) {
    switch (game.phase) {
        case Phase::TransportBudget:
            return c.budget;
        case Phase::TransportGoods:
            return c.goods;
        default:
            return c.nuclearMaterial;
    }
}

// The refusal of a transport or an export when the acting city has none of what it moves.
StringId nothingToMove() {
    switch (game.phase) {
        case Phase::TransportBudget:
            return StringId::NoBudget;
        case Phase::TransportGoods:
        case Phase::ExportGoods:
            return StringId::NoGoods;
        default:
            return StringId::NoMaterial;
    }
}

// The good a trade phase deals in, with its price and its price history.
struct Trade {
    int16_t& (*stock)(CityRecord&);
    int16_t& price;
    PricePoint& point;
    int ceiling, floor;
};

int16_t& goodsOf(CityRecord& c) {
    return c.goods;
}
int16_t& nuclearMaterialOf(CityRecord& c) {
    return c.nuclearMaterial;
}

Trade trade(bool goods) {
    const int series = goods ? kGoodsSeries : kNuclearMaterialSeries;
    // A damaged save file may carry a price below 1; it must not divide by 0.
    if (game.prices[series] < 1) game.prices[series] = 1;
    return {goods ? goodsOf : nuclearMaterialOf, game.prices[series],
            game.priceHistory[series][kHistoryPoints - 1],
            goods ? kGoodsPriceCeiling : kNuclearPriceCeiling,
            goods ? kGoodsPriceFloor : kNuclearPriceFloor};
}

// The amount entered, or 0 after leaving through a silent cancellation.
int takeAmount() {
    endAmountEntry();
    const int a = game.enteredAmount;
    if (a <= 0) cancelCommand();
    return a;
}

// The transport's steps: a city is chosen, then the amount.
enum TransportStep : int16_t {
    kBeginTransport,
    kAwaitTransportCity,
    kAskTransportAmount,
    kAwaitTransportAmount,
    kTransport,
};

void beginTransport() {
    setCommandTitle();
    CityRecord& a = acting();
    if (transported(a) == 0) return refuseCommand(nothingToMove());
    if (countNeighborsOwnedBy(game.actingCity, kPlayerNation) == 0)
        return refuseCommand(StringId::NoNeighbour);
    clearMarks();
    a.mark = kMarkHighlighted;
    for (int i = 0; i < a.neighborCount; ++i) {
        CityRecord& n = game.cities[a.neighbors[i]];
        if (n.owner == a.owner) n.mark = kMarkNormal;
    }
    showPrompt(StringId::ChooseTransportCity);
    beginCityPick();
    game.phaseStep = kAwaitTransportCity;
}

void askTransportAmount() {
    if (!takeChosenCity()) return;
    const int have = transported(acting());
    const int there = transported(game.cities[game.selectedCity]);
    if (there >= kMaxFigure) return refuseCommand(StringId::CannotTransportThere);
    prompt(StringId::HowMuchTransport);
    beginAmountEntry(minValue(have, roomBelowLimit(there)));
    game.phaseStep = kAwaitTransportAmount;
}

void transport() {
    const int amount = takeAmount();
    if (amount == 0) return;
    int16_t& from = transported(acting());
    int16_t& to = transported(game.cities[game.selectedCity]);
    from = int16_t(from - amount);
    to = int16_t(to + amount);
    finishCommand(loadString(StringId::Transported));
}

void beginImport() {
    setCommandTitle();
    const Trade t = trade(game.phase == Phase::ImportGoods);
    CityRecord& a = acting();
    // Not even one unit can be paid for.
    if (a.budget <= (t.price - 1) / 10) return refuseCommand(StringId::NoBudget);
    if (t.stock(a) >= kMaxFigure) return refuseCommand(StringId::ImportFull);
    prompt(StringId::HowMuchImport);
    beginAmountEntry(minValue(clampValue(a.budget * 10 / t.price), roomBelowLimit(t.stock(a))));
    game.phaseStep = kAwaitReply;
}

void buy() {
    const int amount = takeAmount();
    if (amount == 0) return;
    const Trade t = trade(game.phase == Phase::ImportGoods);
    CityRecord& a = acting();
    // The cost rounded up to a whole budget unit.
    a.budget = int16_t(a.budget - (amount * t.price + 9) / 10);
    t.stock(a) = int16_t(t.stock(a) + amount);
    // One purchase moves the price by one at most, however large.
    if (t.price < t.ceiling) ++t.price;
    t.point.close = t.price;
    if (t.price > t.point.high) t.point.high = t.price;
    host().invalidateWindow(WindowId::Market);
    finishCommand(loadString(StringId::Imported));
}

void beginExport() {
    setCommandTitle();
    const Trade t = trade(game.phase == Phase::ExportGoods);
    CityRecord& a = acting();
    // The whole stock would not earn one budget unit.
    if (t.stock(a) <= 9 / t.price) return refuseCommand(nothingToMove());
    if (a.budget >= kMaxFigure) return refuseCommand(StringId::ExportFull);
    prompt(StringId::HowMuchExport);
    // The second limit is the smallest sale whose revenue fills the budget.
    beginAmountEntry(minValue(t.stock(a), clampValue((99989 - a.budget * 10) / t.price + 1)));
    game.phaseStep = kAwaitReply;
}

void sell() {
    const int amount = takeAmount();
    if (amount == 0) return;
    const Trade t = trade(game.phase == Phase::ExportGoods);
    CityRecord& a = acting();
    a.budget = int16_t(minValue(a.budget + amount * t.price / 10, kMaxFigure));
    t.stock(a) = int16_t(t.stock(a) - amount);
    if (t.price > t.floor) --t.price;
    t.point.close = t.price;
    if (t.price < t.point.low) t.point.low = t.price;
    host().invalidateWindow(WindowId::Market);
    finishCommand(loadString(StringId::Exported));
}

void beginDevelopment() {
    setCommandTitle();
    const CityRecord& a = acting();
    if (a.budget == 0) return refuseCommand(StringId::NoBudget);
    if (a.goods == 0) return refuseCommand(StringId::NoGoods);
    prompt(StringId::HowMuchInvest);
    beginAmountEntry(minValue(a.budget, a.goods));
    game.phaseStep = kAwaitReply;
}

void develop() {
    const int amount = takeAmount();
    if (amount == 0) return;
    CityRecord& a = acting();
    a.budget = int16_t(a.budget - amount);
    a.goods = int16_t(a.goods - amount);
    const int old = a.economy;
    a.economy = int16_t(investmentGain(old, amount));
    char message[kTextSize] = "";
    appendText(message, loadString(StringId::EconomyRose), kTextSize);
    appendText(message, std::to_string(a.economy - old).c_str(), kTextSize);
    appendText(message, loadString(StringId::RoseBy), kTextSize);
    finishCommand(message);
}

}  // namespace

void transportPhase() {
    switch (game.phaseStep) {
        case kBeginTransport:
            beginTransport();
            break;
        case kAskTransportAmount:
            askTransportAmount();
            break;
        case kTransport:
            transport();
            break;
        default:
            break;  // waiting for the player
    }
}

void importPhase() {
    if (game.phaseStep == kAskQuestion)
        beginImport();
    else if (game.phaseStep == kTakeReply)
        buy();
}

void exportPhase() {
    if (game.phaseStep == kAskQuestion)
        beginExport();
    else if (game.phaseStep == kTakeReply)
        sell();
}

void developmentPhase() {
    if (game.phaseStep == kAskQuestion)
        beginDevelopment();
    else if (game.phaseStep == kTakeReply)
        develop();
}
