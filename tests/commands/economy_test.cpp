/*
 * Drives the economy commands one tick at a time through the TurnTest harness and checks the state
 * each one leaves. The commands covered are refusals, transport between the nation's cities,
 * import and export at the market, economic development and entry on the ten-key pad. Each test
 * sets London's stocks and the prices. `choose` then puts the command's phase in place at step 0
 * and ticks once, and `enter` types an amount with Enter and ticks once more. A refused or
 * cancelled command goes back to step 1 of the player's turn, while a command that is carried out
 * ends the turn at step 3.
 */
#include "commands/economy.h"

#include "commands/turn_support.h"
#include "core/scenario.h"
#include "input/keys.h"
#include "resources/strings.h"

namespace {

// Indices into game.cities used by these tests.
constexpr int kLondon = 12, kBerlin = 14, kRome = 15, kReykjavik = 10;

class EconomyTest : public TurnTest {
  protected:
    // Every test starts at London's turn with goods priced 10 and nuclear material 25, the prices
    // the trade arithmetic below rests on.
    void SetUp() override {
        TurnTest::SetUp();
        game.goodsPrice() = 10;
        game.nuclearMaterialPrice() = 25;
        startTurn(kLondon);
    }
    CityRecord& london() { return game.cities[kLondon]; }
    // The command of `phase` is chosen; its first step runs.
    void choose(Phase phase) {
        // Step 0 is where a command begins; the single tick below runs it up to its first question
        // or refusal.
        game.phase = phase;
        game.phaseStep = 0;
        host.tick();
    }
    // The player enters `digits` and Enter; the command's next step runs.
    void enter(const std::string& digits) {
        // The amount arrives as keys followed by a carriage return, and one tick then lets the
        // command read it.
        type(digits + "\r");
        host.tick();
    }
    std::string message() const { return game.messageText; }
    std::string title() const { return game.commandTitle; }
    // The command is over and the city's turn with it, after the reading pause.
    void expectFinished(const std::string& text) {
        EXPECT_EQ(message(), text);
        EXPECT_EQ(game.phase, Phase::PlayerTurn);
        // Step 3 marks the turn as ended, where a refusal or cancel leaves step 1 with the menu
        // open.
        EXPECT_EQ(game.phaseStep, 3);
        EXPECT_EQ(game.resumeTime, host.now + 4 * 833u);
        EXPECT_EQ(game.inputMode, kInputIdle);
    }
};

// Several cases make two checks fail at once, so the message shows which check runs first.
TEST_F(EconomyTest, RefusalsComeInTheirOrderWithTheirMessages) {
    struct Case {
        const char* what;
        Phase phase;
        std::function<void(CityRecord&)> setUp;
        const char* message;
    };
    // No set-up: the scenario's London has no neighbour owned by the player, since Berlin is made
    // the player's only in the transport tests.
    auto noOwnNeighbour = [](CityRecord&) {};
    const Case cases[] = {
        {"budget before neighbours", Phase::TransportBudget, [](CityRecord& c) { c.budget = 0; },
         "予算がありません"},
        {"goods", Phase::TransportGoods, [](CityRecord& c) { c.goods = 0; }, "物資がありません"},
        {"nuclear material", Phase::TransportNuclearMaterial,
         [](CityRecord& c) { c.nuclearMaterial = 0; }, "核物資がありません"},
        {"no own neighbour", Phase::TransportBudget, noOwnNeighbour, "輸送できる都市がありません"},
        {"import budget before stock", Phase::ImportGoods,
         [](CityRecord& c) {
             // With price 11 and budget 1 the affordable count, budget × 10 / price as the trade
             // table bears out, is 0, and goods at 9999 would refuse too; the budget message must
             // win.
             game.goodsPrice() = 11;
             c.budget = 1;  // (11 - 1) / 10: one unit costs 2
             c.goods = 9999;
         },
         "予算がありません"},
        {"import full", Phase::ImportGoods, [](CityRecord& c) { c.goods = 9999; },
         "これ以上輸入できません"},
        {"import nuclear budget", Phase::ImportNuclearMaterial, [](CityRecord& c) { c.budget = 0; },
         "予算がありません"},
        {"export stock before budget", Phase::ExportGoods,
         [](CityRecord& c) {
             // One unit at price 5 earns nothing and the budget at 9999 is full as well; the stock
             // message must come first.
             game.goodsPrice() = 5;
             c.goods = 1;  // 9 / 5: one unit would earn nothing
             c.budget = 9999;
         },
         "物資がありません"},
        {"export nuclear stock", Phase::ExportNuclearMaterial,
         [](CityRecord& c) { c.nuclearMaterial = 0; }, "核物資がありません"},
        {"export full", Phase::ExportGoods, [](CityRecord& c) { c.budget = 9999; },
         "これ以上輸出できません"},
        {"development budget first", Phase::EconomicDevelopment,
         [](CityRecord& c) {
             // Budget and goods both run out, and the budget message comes first.
             c.budget = 0;
             c.goods = 0;
         },
         "予算がありません"},
        {"development goods", Phase::EconomicDevelopment, [](CityRecord& c) { c.goods = 0; },
         "物資がありません"},
    };
    for (const Case& c : cases) {
        // Reloading the scenario undoes the previous case's set-up, so SetUp's prices are set
        // again and the turn restarted.
        loadScenario();
        game.goodsPrice() = 10;
        game.nuclearMaterialPrice() = 25;
        startTurn(kLondon);
        c.setUp(london());
        choose(c.phase);
        // Even a refusal shows the command's title, which is the phase's entry among the command
        // titles.
        EXPECT_EQ(title(), loadString(StringId::CommandTitles, phaseIndex(c.phase))) << c.what;
        EXPECT_EQ(message(), c.message) << c.what;
        EXPECT_EQ(game.phase, Phase::PlayerTurn) << c.what;
        // Step 1 with the pause means the command menu returns and London keeps its turn.
        EXPECT_EQ(game.phaseStep, 1) << c.what;
        EXPECT_EQ(game.resumeTime, host.now + 4 * 833u) << c.what;
        // The menu comes back after the pause, the turn still open.
        const std::size_t sounds = host.effects.size();
        // Running on to the next wait must add exactly one effect on the host.
        runUntilWaiting();
        EXPECT_EQ(game.phase, Phase::PlayerTurn);
        EXPECT_EQ(host.effects.size(), sounds + 1) << c.what;
    }
}

// Berlin is made the player's so it is offered, and London's 300 goods set the upper end of the
// amount.
TEST_F(EconomyTest, TransportMovesTheAmountToTheChosenNeighbour) {
    game.cities[kBerlin].owner = kPlayerNation;
    london().goods = 300;
    game.cities[kBerlin].goods = 40;
    choose(Phase::TransportGoods);
    EXPECT_EQ(message(), "どの都市に輸送しますか？");
    EXPECT_EQ(game.inputMode, kInputCity);
    // Only the nation's own neighbours may be chosen.
    EXPECT_EQ(game.cities[kBerlin].mark, 1);
    EXPECT_EQ(game.cities[kRome].mark, 0);
    EXPECT_EQ(london().mark, 2);
    // Rome is not offered, so the click is ignored and the command stays at step 1 until an
    // offered city is clicked.
    click(cityPoint(kRome));
    EXPECT_EQ(game.phaseStep, 1);
    click(cityPoint(kBerlin));
    EXPECT_EQ(game.phaseStep, 2);
    // This tick runs step 2, which asks for the amount.
    host.tick();
    EXPECT_EQ(title(), "経済≫輸送≫物資≫ベルリン");
    EXPECT_EQ(message(), "どれだけ輸送しますか？(1...300)");
    EXPECT_EQ(game.inputMode, kInputAmount);
    enter("250");
    // The 250 leaves London and reaches Berlin whole: 300 - 250 = 50 and 40 + 250 = 290.
    EXPECT_EQ(london().goods, 50);
    EXPECT_EQ(game.cities[kBerlin].goods, 290);
    expectFinished("輸送しました");
}

TEST_F(EconomyTest, TransportIsLimitedByWhatTheTargetCanHold) {
    game.cities[kBerlin].owner = kPlayerNation;
    london().budget = 500;
    game.cities[kBerlin].budget = 9800;
    choose(Phase::TransportBudget);
    click(cityPoint(kBerlin));
    host.tick();
    // Berlin holds 9800 of at most 9999, so 9999 - 9800 = 199 caps the amount below London's 500.
    EXPECT_EQ(game.maxAmount, 199);
    EXPECT_EQ(message(), "どれだけ輸送しますか？(1...199)");
}

TEST_F(EconomyTest, TransportToAFullCityIsRefusedAfterTheChoice) {
    game.cities[kBerlin].owner = kPlayerNation;
    game.cities[kBerlin].nuclearMaterial = 9999;
    choose(Phase::TransportNuclearMaterial);
    click(cityPoint(kBerlin));
    host.tick();
    // The full city can still be chosen; the refusal comes only afterwards, with its name already
    // in the title, and the turn stays open at step 1.
    EXPECT_EQ(message(), "その都市には輸送できません");
    EXPECT_EQ(title(), "経済≫輸送≫核物資≫ベルリン");
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
}

TEST_F(EconomyTest, CancellingLeavesAtOnceAndSilently) {
    game.cities[kBerlin].owner = kPlayerNation;
    // A copy of London, to show that no way of cancelling takes any budget or goods.
    const CityRecord before = london();
    auto atMenuAgain = [&](const char* how) {
        EXPECT_EQ(game.phase, Phase::PlayerTurn) << how;
        EXPECT_EQ(game.phaseStep, 1) << how;
        EXPECT_LE(game.resumeTime, host.now) << how;  // no pause
        EXPECT_EQ(london().budget, before.budget) << how;
        EXPECT_EQ(london().goods, before.goods) << how;
        // Running to the next wait lets the menu settle before the next command is chosen.
        runUntilWaiting();
    };
    choose(Phase::TransportBudget);
    onKeyDown(GameKey::Escape);
    host.tick();
    atMenuAgain("Escape");

    choose(Phase::TransportBudget);
    click(entryPoint(8));  // キャンセル
    host.tick();
    atMenuAgain("cancel button");

    choose(Phase::TransportBudget);
    click(cityPoint(kLondon));  // the acting city is not offered
    EXPECT_EQ(game.phaseStep, 1);
    click(cityPoint(kBerlin));
    host.tick();
    // Enter with nothing typed counts as an amount of 0 and cancels the transport like the other
    // ways.
    enter("");
    atMenuAgain("amount 0 in a transport");

    // Each of these commands asks for an amount in its first step, so an empty amount is their way
    // back here.
    for (Phase phase : {Phase::ImportGoods, Phase::ImportNuclearMaterial, Phase::ExportGoods,
                        Phase::ExportNuclearMaterial, Phase::EconomicDevelopment}) {
        choose(phase);
        enter("0");  // a leading 0 is not taken: nothing entered
        atMenuAgain(loadString(StringId::CommandTitles, phaseIndex(phase)));
    }
}

// Import raises the price by one at most, up to 25 or 45; export lowers it
// by one, down to 5 or 10, and fills the budget up to 9999 at the most.
TEST_F(EconomyTest, TradeMovesStockBudgetAndPrice) {
    // price, budget and stock are London's values before; amount is what is typed; maximum is the
    // offered limit; budgetAfter and priceAfter are the results.
    struct Case {
        Phase phase;
        int price, budget, stock;
        std::string amount;
        int maximum, budgetAfter, priceAfter;
    };
    // An import costs n × price / 10 rounded up and offers at most budget × 10 / price, capped by
    // 9999 - stock: at 25, 3 units cost 8 of 100 and leave 92, while 40 can be bought. An export
    // earns n × price / 10 rounded down, so 100 units at 30 earn 300.
    const Case cases[] = {
        {Phase::ImportGoods, 10, 25, 0, "25", 25, 0, 11},
        {Phase::ImportGoods, 7, 1, 0, "1", 1, 0, 8},        // (7 - 1) / 10 is 0: one unit costs 1
        {Phase::ImportGoods, 25, 100, 0, "3", 40, 92, 25},  // no rise at the ceiling
        {Phase::ImportGoods, 10, 100, 9990, "9", 9, 91, 11},
        {Phase::ImportNuclearMaterial, 44, 100, 0, "1", 22, 95, 45},
        {Phase::ImportNuclearMaterial, 45, 100, 0, "22", 22, 1, 45},
        {Phase::ExportGoods, 7, 9990, 500, "13", 13, 9999, 6},  // 13 x 7 / 10 = 9
        {Phase::ExportGoods, 7, 100, 2, "1", 2, 100, 6},        // one unit earns nothing
        {Phase::ExportGoods, 5, 100, 50, "50", 50, 125, 5},     // no fall at the floor
        {Phase::ExportNuclearMaterial, 30, 0, 100, "100", 100, 300, 29},
        {Phase::ExportNuclearMaterial, 10, 0, 100, "7", 100, 7, 10},
    };
    for (const Case& c : cases) {
        // Only the turn is restarted; every field the case touches is overwritten below.
        startTurn(kLondon);
        // sale relies on both export phases coming after the import phases in Phase.
        const bool goods = c.phase == Phase::ImportGoods || c.phase == Phase::ExportGoods,
                   sale = c.phase >= Phase::ExportGoods;
        int16_t& stock = goods ? london().goods : london().nuclearMaterial;
        // Row 0 of prices and priceHistory holds goods, and row 1 holds nuclear material.
        const int series = goods ? 0 : 1;
        const auto price = int16_t(c.price);
        game.prices[series] = price;
        // The current point starts flat at the old price, so any movement shows in its bounds.
        game.priceHistory[series][12] = {price, price, price, price};
        london().budget = int16_t(c.budget);
        stock = int16_t(c.stock);
        choose(c.phase);
        EXPECT_EQ(game.maxAmount, c.maximum) << c.phase << " at " << c.price;
        enter(c.amount);
        EXPECT_EQ(london().budget, c.budgetAfter) << c.phase << " at " << c.price;
        EXPECT_EQ(stock, c.stock + (sale ? -1 : 1) * std::stoi(c.amount));
        EXPECT_EQ(game.prices[series], c.priceAfter);
        // The month's price point closes at the new price and spans it.
        const PricePoint& point = game.priceHistory[series][12];
        EXPECT_EQ(point.close, c.priceAfter);
        // An import can only raise the high and an export can only lower the low; the other bound
        // keeps the old price, and when the price does not change both bounds equal it.
        EXPECT_EQ(sale ? point.low : point.high, c.priceAfter);
        EXPECT_EQ(sale ? point.high : point.low, c.price);
        expectFinished(sale ? "輸出しました" : "輸入しました");
    }
}

TEST_F(EconomyTest, DevelopmentInvestsBudgetAndGoodsAndSaysWhatItGained) {
    london().budget = 150;
    london().goods = 120;
    london().economy = 95;
    choose(Phase::EconomicDevelopment);
    // The range stops at 120, no more than the goods.
    EXPECT_EQ(message(), "どれだけ予算をかけますか？(1...120)");
    enter("99");
    // Investing 99 raises the economy from 95 to 113, the 18 that the message reports.
    EXPECT_EQ(london().economy, 113);
    // Budget and goods each lose the 99: 150 becomes 51 and 120 becomes 21.
    EXPECT_EQ(london().budget, 51);
    EXPECT_EQ(london().goods, 21);
    expectFinished("経済力が 18 増えました");
}

TEST_F(EconomyTest, TheTenKeyWindowEntersTheAmount) {
    // A budget of 100 at price 10 offers at most 100, so 700 is over the limit.
    london().budget = 100;
    game.goodsPrice() = 10;
    choose(Phase::ImportGoods);
    // 7, then 00 (700 is too much, refused), then enter: on the pad's keys.
    auto padPress = [&](int x, int y) {
        // A press and a release are queued at the same point before the pad's button-down handler
        // runs.
        host.queuePointer(x, y, true);
        host.queuePointer(x, y, false);
        onTenKeyButtonDown(x, y);
    };
    padPress(10, 10);  // 7
    padPress(30, 80);  // 00
    // The refused 00 leaves the entry at 7.
    EXPECT_EQ(game.enteredAmount, 7);
    padPress(60, 80);  // enter
    host.tick();
    // London's 55 goods gain the 7 imported.
    EXPECT_EQ(game.cities[kLondon].goods, 55 + 7);
    expectFinished("輸入しました");
}

}  // namespace
