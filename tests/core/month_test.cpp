/*
 * Runs monthPhase one step at a time against a fresh game. Step 0 opens the month: season music,
 * the date window, a new price point, pollution losses and a pause. Step 1 shuffles the turn
 * order. Step 2 gives the next city its turn, or, once every city has acted, ends the month with
 * income, new-year growth and a calendar advance. Tests enter a step by setting phaseStep and
 * turnIndex directly. They read the effects off the test host's recorded tunes, shown windows and
 * invalidations.
 */
#include "phases/month_phase.h"

#include <algorithm>

#include "core/scenario.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "test_support.h"

class MonthTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        game.phase = Phase::Month;
        game.phaseStep = 0;
        // Fixing the first two prices makes the new price points predictable: 9 for goods and 24
        // for material.
        game.prices[0] = 9;
        game.prices[1] = 24;
    }
    // Runs the month's end: step 2 with every city done.
    void endMonth() {
        game.phaseStep = 2;
        // A turnIndex equal to kCityCount means no city is left to act, so step 2 takes the
        // month-end branch.
        game.turnIndex = kCityCount;
        monthPhase();
    }
};

TEST_F(MonthTest, FirstMonthOpensWithMusicDateAndPricePoint) {
    monthPhase();
    EXPECT_EQ(host.tuneStops, 1);
    ASSERT_EQ(host.tunes.size(), 1u);
    EXPECT_EQ(host.tunes[0], 2);  // winter, looping
    EXPECT_TRUE(host.shown[WindowId::Date]);
    EXPECT_EQ(host.invalidations[WindowId::Market], 1);
    // 3332 ms equals 4 × 833, the pause the engine's table gives for wait setting 3.
    EXPECT_EQ(game.resumeTime - host.now, 3332u);
    EXPECT_EQ(game.phaseStep, 1);
    const PricePoint& goods = game.priceHistory[0][12];
    const PricePoint& material = game.priceHistory[1][12];
    // Each sum is 4 × price, which is what four figures all equal to the current price give: 4 × 9
    // = 36 and 4 × 24 = 96.
    EXPECT_EQ(goods.open + goods.close + goods.high + goods.low, 36);
    EXPECT_EQ(material.open + material.close + material.high + material.low, 96);
    EXPECT_EQ(game.cities[0].budget, 29);  // no income in the first month
}

TEST_F(MonthTest, PollutionDecaysBeforeItsLosses) {
    CityRecord& c = game.cities[5];
    c.pollution = 149;
    c.population = 1000;
    c.troops = 100;
    monthPhase();
    // Decay takes 149 down to 140 first. The losses that follow take 18 from a population of 1000
    // and 9 from 100 troops.
    EXPECT_EQ(c.pollution, 140);
    EXPECT_EQ(c.population, 982);
    EXPECT_EQ(c.troops, 91);
}

TEST_F(MonthTest, HistoryShiftsByOnePoint) {
    for (int s = 0; s < 2; ++s)
        for (int k = 0; k < kHistoryPoints; ++k)
            game.priceHistory[s][k] = {int16_t(k), int16_t(k + 100), int16_t(s), 0};
    game.month = 5;
    monthPhase();
    for (int s = 0; s < 2; ++s) {
        // Each point moves down one slot, so slot k now holds what slot k + 1 held (close k +
        // 101). The last slot takes the current price.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(game.priceHistory[s][k].close, k + 101);
        EXPECT_EQ(game.priceHistory[s][12].close, game.prices[s]);
    }
    EXPECT_TRUE(host.tunes.empty());  // May opens no new season
}

TEST_F(MonthTest, MusicRestartsAtTheFirstMonthOfEachSeason) {
    for (int m = 1; m <= 12; ++m) {
        host.tunes.clear();
        game.year = 2011;
        game.month = int16_t(m);
        game.phaseStep = 0;
        monthPhase();
        // New music starts only in months divisible by 3.
        EXPECT_EQ(!host.tunes.empty(), m % 3 == 0) << "month " << m;
    }
}

TEST_F(MonthTest, ShuffleMakes100ExchangesOfThePreviousOrder) {
    // Reversing the order first means a shuffle that started from the scenario order instead would
    // be caught.
    std::reverse(std::begin(game.turnOrder), std::end(game.turnOrder));
    int16_t expected[kCityCount];
    std::copy(std::begin(game.turnOrder), std::end(game.turnOrder), expected);
    const uint32_t seed = game.randomSeed;
    // Replays the phase's draws on a copy: 100 swaps of two positions below 35, each drawn from
    // the shared seed.
    for (int n = 0; n < 100; ++n) {
        int i = nextRandom() % 35;
        int j = nextRandom() % 35;
        std::swap(expected[i], expected[j]);
    }
    // Rewinding the seed makes monthPhase draw exactly the same numbers.
    game.randomSeed = seed;
    game.phaseStep = 1;
    game.turnIndex = 9;
    host.shown[WindowId::Date] = true;
    monthPhase();
    // Step 1 hides the date window that step 0 showed.
    EXPECT_FALSE(host.shown[WindowId::Date]);
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), game.turnOrder));
    EXPECT_TRUE(std::is_permutation(std::begin(game.turnOrder), std::end(game.turnOrder),
                                    std::begin(expected)));
    // The shuffle resets turnIndex, here from 9 to 0, so step 2 begins at the first city in the
    // new order.
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.turnIndex, 0);
}

TEST_F(MonthTest, NextCityTakesItsPricesAndItsOwnersPhase) {
    game.turnOrder[0] = 7;
    game.cities[7].owner = kPlayerNation;
    game.phaseStep = 2;
    game.turnIndex = 0;
    monthPhase();
    EXPECT_EQ(game.actingCity, 7);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 0);
    // Prices 2 and 3 are worked out for the acting city with the rule formulas.
    EXPECT_EQ(game.prices[2], soldierCost(181, 731));
    EXPECT_EQ(game.prices[3], nuclearWeaponCost(455));
    game.phase = Phase::Month;
    game.phaseStep = 2;
    game.turnIndex = 1;
    game.turnOrder[1] = 8;
    monthPhase();
    // City 8 keeps its scenario owner, a computer, so its turn goes to ComputerTurn.
    EXPECT_EQ(game.phase, Phase::ComputerTurn);
}

TEST_F(MonthTest, IncomeIsPaidWhenAQuarterBegins) {
    for (int m = 1; m <= 12; ++m) {
        // Each month starts from a fresh state, so goods stay at the scenario's 34 unless income
        // was paid.
        resetGameState();
        game.phase = Phase::Month;
        game.month = int16_t(m);
        endMonth();
        const bool paid = game.cities[0].goods != 34;
        EXPECT_EQ(paid, m % 3 == 0) << "end of month " << m;
        EXPECT_EQ(game.phaseStep, 0);
        EXPECT_EQ(game.phase, Phase::Month);
    }
}

TEST_F(MonthTest, IncomeFollowsTheFormulaWithOneDrawPerCity) {
    game.month = 3;
    game.cities[2].budget = 9990;
    game.cities[2].goods = 9990;
    const CityTable before = game.cities;
    const uint32_t seed = game.randomSeed;
    endMonth();
    EXPECT_EQ(game.month, 4);
    uint32_t s = seed;
    for (int id = 0; id < kCityCount; ++id) {
        game.randomSeed = s;
        // One draw per city, in id order, with r from 0 to 99, so the budget gains economy × (r +
        // 80) / 200. For example, economy 100 with r = 20 adds 50.
        int r = nextRandom() % 100;
        s = game.randomSeed;
        const CityRecord& b = before[id];
        const CityRecord& c = game.cities[id];
        EXPECT_EQ(c.budget, clampValue(b.budget + (b.economy * (r + 80)) / 200)) << id;
        EXPECT_EQ(c.goods, clampValue(b.goods + b.ore)) << id;
        EXPECT_EQ(c.nuclearMaterial, clampValue(b.nuclearMaterial + b.uranium)) << id;
        EXPECT_LE(c.budget, 9999);
    }
    // 9990 goods plus the city's ore clamp at 9999.
    EXPECT_EQ(game.cities[2].goods, 9999);
}

TEST_F(MonthTest, NewYearGrowsPopulationBeforeJanuaryIncome) {
    game.month = 12;
    game.cities[0].population = 101;
    game.cities[1].population = 9990;
    endMonth();
    EXPECT_EQ(game.year, 2011);
    EXPECT_EQ(game.month, 1);
    // At the new year, 101 grows to 103, and 9990 grows but is clamped to 9999.
    EXPECT_EQ(game.cities[0].population, 103);
    EXPECT_EQ(game.cities[1].population, 9999);
    EXPECT_NE(game.cities[0].goods, 34);  // January's income was paid too
}

// The calendar stops at December of its last year, the last date a save
// file may hold: it never runs back to January of that year, and with no
// new month no new year's growth nor quarter's income comes.
TEST_F(MonthTest, TheCalendarStopsAtItsLastMonth) {
    const struct {
        int year, month;
        int nextYear, nextMonth;
        bool newYear;
    } cases[] = {
        {9998, 12, 9999, 1, true},
        {9999, 11, 9999, 12, false},
        {9999, 12, 9999, 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.month);
        game.year = int16_t(c.year);
        game.month = int16_t(c.month);
        game.cities[0].population = 101;
        game.cities[0].goods = 34;
        game.cities[0].ore = 5;
        endMonth();
        EXPECT_EQ(game.year, c.nextYear);
        EXPECT_EQ(game.month, c.nextMonth);
        // Growth and income come only when the calendar really turns. 9999/11 to 9999/12 is a
        // plain month with no quarter income, and 9999/12 does not advance at all.
        EXPECT_EQ(game.cities[0].population, c.newYear ? 103 : 101);
        EXPECT_EQ(game.cities[0].goods != 34, c.newYear);
    }
    // It stays there month after month.
    for (int i = 0; i < 3; ++i) endMonth();
    EXPECT_EQ(game.year, 9999);
    EXPECT_EQ(game.month, 12);
}
