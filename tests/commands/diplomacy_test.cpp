/*
 * Tests the stocks and withdrawal threats and the spy command, from the refusals before a target
 * is chosen through the question, the answer and the report, to the end of the turn. The fixture
 * gives city 12 a budget of 500 and the turn. Each test drives the command with clicks, keys and
 * answers, then reads the messages, marks, budgets and phase. seedForAcceptance picks a random
 * seed so that the computer's answer can be fixed in advance.
 */
#include "commands/diplomacy.h"

#include <functional>

#include "rules/random.h"
#include "rules/world.h"
#include "view/status_panel.h"
#include "weapons_support.h"

class DiplomacyTest : public WeaponsTest {
  protected:
    // City 12 of the player; its neighbours are 10, 14 and 15, all of the
    // red nation at the start.
    void SetUp() override {
        WeaponsTest::SetUp();
        game.cities[kCity].budget = 500;
        giveTurn(kCity);
    }
    // The seed with which the computer's next random 3 draw is 0.
    static uint32_t seedForAcceptance() {
        // Seeds are tried from 1 up, drawing once with each. The draw advances randomSeed, so the
        // caller must set the returned seed again before the answer is drawn.
        for (uint32_t s = 1;; ++s) {
            game.randomSeed = s;
            if (nextRandom() % 3 == 0) return s;
        }
    }
    static constexpr int kCity = 12;
};

TEST_F(DiplomacyTest, ThreatRefusalsBeforeTheChoice) {
    struct Case {
        const char* what;
        Phase phase;
        int budget;
        bool neighboursOwn;
        int message;
    };
    // A budget of 99 is refused with 161 whoever owns the neighbours. With money to spare, a city
    // whose neighbours are all the player's gets 210 for either threat.
    const Case cases[] = {
        {"stocks, budget 99", Phase::StocksThreat, 99, true, 161},
        {"withdrawal, budget 99", Phase::WithdrawalThreat, 99, false, 161},
        {"stocks, every neighbour the player's", Phase::StocksThreat, 9999, true, 210},
        {"withdrawal, every neighbour the player's", Phase::WithdrawalThreat, 9999, true, 210},
    };
    for (const Case& c : cases) {
        for (int n : {10, 14, 15}) game.cities[n].owner = c.neighboursOwn ? kPlayerNation : 1;
        game.cities[kCity].budget = int16_t(c.budget);
        command(c.phase);
        expectRefused(c.message, c.what);
        // The title is string 122 plus the phase's index, and the budget stays untouched.
        EXPECT_EQ(std::string(game.commandTitle), str(122 + phaseIndex(c.phase))) << c.what;
        EXPECT_EQ(game.cities[kCity].budget, c.budget) << c.what;
    }
}

TEST_F(DiplomacyTest, OnlyForeignNeighboursCanBeThreatened) {
    // The acting city is marked 2 and the foreign neighbours 10 and 14 are marked 1. City 30 is
    // foreign but not a neighbour, so it stays at 0.
    onlyForeign({10, 14, 30});
    command(Phase::StocksThreat);
    EXPECT_EQ(std::string(game.messageText), str(211));
    for (int c = 0; c < kCityCount; ++c) {
        const int expected = c == kCity ? 2 : (c == 10 || c == 14) ? 1 : 0;
        EXPECT_EQ(game.cities[c].mark, expected) << "city " << c;
    }
}

TEST_F(DiplomacyTest, WithdrawalIsRefusedWhenTheCityHasNowhereToGo) {
    // City 14's other neighbours, 15 and 18, belong to other nations.
    game.cities[14].owner = 1;
    game.cities[15].owner = 2;
    game.cities[18].owner = 3;
    // A withdrawal from 14 is refused with 219 and costs nothing, since all of 14's neighbours
    // belong to other nations.
    command(Phase::WithdrawalThreat);
    clickCity(14);
    expectRefused(219);
    EXPECT_EQ(std::string(game.commandTitle), str(149) + str(151) + cityName(14));
    EXPECT_EQ(game.cities[kCity].budget, 500);

    command(Phase::StocksThreat);  // half of its stocks may still be demanded
    clickCity(14);
    EXPECT_EQ(std::string(game.messageText), cityName(14) + str(212));
    EXPECT_EQ(game.inputMode, kInputYesNo);
}

TEST_F(DiplomacyTest, CancellingAThreatCostsNothing) {
    const struct {
        const char* what;
        bool atQuestion;
        std::function<void()> act;
    } cases[] = {
        {"Escape", false, [this] { pressEscape(); }},
        {"キャンセル", false, [this] { clickCancel(); }},
        {"いいえ", true, [this] { answer(false); }},
    };
    for (const auto& c : cases) {
        command(Phase::WithdrawalThreat);
        // A "No" can only be given once a target has been clicked and the question is open.
        if (c.atQuestion) clickCity(15);
        c.act();
        expectCancelled(c.what);
        EXPECT_EQ(game.cities[kCity].budget, 500) << c.what;
    }
}

TEST_F(DiplomacyTest, ARefusedThreatIsPaidAndEndsTheTurn) {
    CityRecord& a = game.cities[kCity];
    CityRecord& t = game.cities[15];
    a.budget = 100;
    a.troops = 100;
    // With 51 troops the target refuses. The threat still costs the full 100, the engine moves to
    // the Demand phase with cell 0 for the refusal, and it reports string 249.
    t.troops = 51;  // more than half of the threatening city's troops
    const CityRecord before = t;
    command(Phase::StocksThreat);
    clickCity(15);
    answer(true);
    EXPECT_EQ(a.budget, 0);
    EXPECT_EQ(game.phase, Phase::Demand);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.selectedCity, 15);
    EXPECT_EQ(game.selectedCell, 0);
    EXPECT_EQ(game.actingCity, kCity);

    stepTo(Phase::StocksThreat, 5);
    EXPECT_NE(std::string(game.reportText).find(str(249)), std::string::npos) << game.reportText;
    // The turn ends at step 3 of the player's turn, after a pause. The target keeps its budget and
    // owner, and stays marked.
    step();
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 3);
    EXPECT_GT(game.resumeTime, pausedBefore);
    EXPECT_EQ(t.budget, before.budget);
    EXPECT_EQ(t.owner, before.owner);
    EXPECT_EQ(game.cities[15].mark, 1);
}

TEST_F(DiplomacyTest, AnAcceptedWithdrawalHandsTheCityOver) {
    CityRecord& a = game.cities[kCity];
    CityRecord& t = game.cities[15];  // its own nation holds 11, 14 and 17
    a.troops = 100;
    t.troops = 50;
    command(Phase::WithdrawalThreat);
    clickCity(15);
    // City 15 has exactly half the threatening city's troops, and the seed makes the draw accept.
    // Cell 1 records the acceptance, and the threat costs 100 (500 to 400).
    game.randomSeed = seedForAcceptance();
    answer(true);
    EXPECT_EQ(game.selectedCell, 1);
    EXPECT_EQ(a.budget, 400);
    stepTo(Phase::StocksThreat, 5);
    EXPECT_NE(std::string(game.reportText).find(str(248)), std::string::npos) << game.reportText;
    step();
    EXPECT_EQ(game.phaseStep, 3);
    // City 15 passes to the player with its 50 troops, and the acting city ends with 50 of its
    // 100.
    EXPECT_EQ(t.owner, kPlayerNation);
    EXPECT_EQ(t.troops, 50);
    EXPECT_EQ(a.troops, 50);
}

TEST_F(DiplomacyTest, SpyRefusals) {
    // A spy costs 10: a budget of 9 is refused with 161. When every foreign city is already spied
    // on, 213 is given and nothing is spent.
    game.cities[kCity].budget = 9;
    command(Phase::Spy);
    expectRefused(161);

    game.cities[kCity].budget = 10;
    onlyForeign({3, 30});
    game.cities[3].spied = game.cities[30].spied = 1;
    command(Phase::Spy);
    expectRefused(213);
    EXPECT_EQ(game.cities[kCity].budget, 10);
}

TEST_F(DiplomacyTest, ASpyGoesAnywhereWithoutAQuestionAndStaysForGood) {
    onlyForeign({3, 30, 34});
    game.cities[34].spied = 1;
    game.cities[kCity].budget = 10;
    command(Phase::Spy);
    EXPECT_EQ(std::string(game.messageText), str(214));
    // Every foreign city not yet spied on is marked, near or far, and Escape then cancels without
    // spying.
    EXPECT_EQ(game.cities[3].mark, 1);  // far from the city: distance does not matter
    EXPECT_EQ(game.cities[30].mark, 1);
    EXPECT_EQ(game.cities[34].mark, 0);  // already spied on
    EXPECT_EQ(game.cities[kCity].mark, 2);
    pressEscape();
    expectCancelled();
    EXPECT_EQ(game.cities[30].spied, 0);

    command(Phase::Spy);
    // Spying on 30 ends the turn with no question, takes the budget from 10 to 0, sets the city's
    // spied flag and redraws the city list.
    clickCity(30);
    expectTurnEnded(str(215));
    EXPECT_EQ(std::string(game.commandTitle), str(150) + str(151) + cityName(30));
    EXPECT_EQ(game.cities[30].spied, 1);
    EXPECT_EQ(game.cities[kCity].budget, 0);
    EXPECT_GT(host.invalidations[WindowId::CityList], 0);
}

TEST_F(DiplomacyTest, TheSpiedCitysFiguresShowInTheStatusPanelAsTheyChange) {
    CityRecord& t = game.cities[30];
    t.owner = 2;
    Surface panel(640, 442);
    auto draw = [&] {
        drawStatusPanel(panel, 30);
        return panel.pixels;
    };
    // Until city 30 is spied on, changing its budget leaves the panel's pixels as they were.
    // Afterwards the pixels follow each change.
    const auto hidden = draw();
    t.budget = int16_t(t.budget + 1111);
    EXPECT_EQ(draw(), hidden) << "a city not spied on hides its budget";

    command(Phase::Spy);
    clickCity(30);
    const auto shown = draw();
    EXPECT_NE(shown, hidden);
    t.budget = int16_t(t.budget - 1111);
    EXPECT_NE(draw(), shown) << "the figures follow the city's changes";
}
