/*
 * Checks the rule formulas, the city rating and the random generator against fixed results. Each
 * formula case pairs a printable name with a deferred call and its expected value, so one loop
 * runs them all and names any case that fails. The random tests reseed the shared game.randomSeed
 * before each sequence: nextRandom and randomRatioTest both advance it, so each expected value
 * depends on the seed and on how many draws came before.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/state.h"
#include "rules/formulas.h"
#include "rules/random.h"

// One row of the formula table; the name appears only in the failure message.
struct FormulaCase {
    const char* name;
    // The lambda defers the call, so formulas with different parameter lists fit in one table.
    std::function<int()> call;
    int expected;
};

TEST(Rules, EachFormulaGivesItsFixedResult) {
    const FormulaCase cases[] = {
        {"clampValue(10000)", [] { return clampValue(10000); }, 9999},
        {"clampValue(-5)", [] { return clampValue(-5); }, -5},
        {"minValue(3,2)", [] { return minValue(3, 2); }, 2},
        {"minValue(-3,2)", [] { return minValue(-3, 2); }, -3},
        {"grow 0", [] { return growPopulationYearly(0); }, 0},
        {"grow 1", [] { return growPopulationYearly(1); }, 2},
        {"grow 100", [] { return growPopulationYearly(100); }, 101},
        {"grow 101", [] { return growPopulationYearly(101); }, 103},
        {"grow 9900", [] { return growPopulationYearly(9900); }, 9999},
        {"grow 9999", [] { return growPopulationYearly(9999); }, 9999},
        {"decay 1", [] { return decayPollution(1); }, 0},
        {"decay 18", [] { return decayPollution(18); }, 16},
        {"decay 100", [] { return decayPollution(100); }, 94},
        {"decay 149", [] { return decayPollution(149); }, 140},
        {"population loss 1000/149", [] { return pollutionPopulationLoss(1000, 149); }, 980},
        {"population loss 37/50", [] { return pollutionPopulationLoss(37, 50); }, 37},
        {"troop loss 100/149", [] { return pollutionTroopLoss(100, 149); }, 90},
        {"soldierCost(95,37)", [] { return soldierCost(95, 37); }, 97},
        {"weapon cost 0", [] { return nuclearWeaponCost(0); }, 600},
        {"weapon cost 90", [] { return nuclearWeaponCost(90); }, 550},
        {"weapon cost 1000", [] { return nuclearWeaponCost(1000); }, 239},
        {"weapon cost 6346", [] { return nuclearWeaponCost(6346); }, 30},
        {"weapon cost 9999", [] { return nuclearWeaponCost(9999); }, 30},
        {"excessRoot(0)", [] { return excessRoot(0); }, 0},
        {"excessRoot(250)", [] { return excessRoot(250); }, 0},
        {"excessRoot(251)", [] { return excessRoot(251); }, 5},
        {"excessRoot(350)", [] { return excessRoot(350); }, 50},
        {"excessRoot(9999)", [] { return excessRoot(9999); }, 493},
        {"quarterShare(100,1)", [] { return quarterShare(100, 1); }, 33},
        {"quarterShare(100,2)", [] { return quarterShare(100, 2); }, 50},
        {"quarterShare(100,3)", [] { return quarterShare(100, 3); }, 100},
        {"quarterShare(100,12)", [] { return quarterShare(100, 12); }, 100},
        {"quarterShare(99999,3)", [] { return quarterShare(99999, 3); }, 32767},
        {"investmentGain(95,99)", [] { return investmentGain(95, 99); }, 113},
        {"investmentGain(9990,10000)", [] { return investmentGain(9990, 10000); }, 9999},
        {"armamentGain(10,50,7)", [] { return armamentGain(10, 50, 7); }, 64},
        {"armamentGain(3,9990,100)", [] { return armamentGain(3, 9990, 100); }, 9999},
        {"armamentGain without troops", [] { return armamentGain(0, 57, 100); }, 57},
        {"weightedAverage(10,50,30,70)", [] { return weightedAverage(10, 50, 30, 70); }, 65},
        {"weightedAverage(1,1,2,2)", [] { return weightedAverage(1, 1, 2, 2); }, 1},
        {"weightedAverage of nobody", [] { return weightedAverage(0, 44, 0, 80); }, 44},
        // The largest figures a save file may hold overflow nothing.
        {"weightedAverage at the top", [] { return weightedAverage(9999, 9999, 9999, 9999); },
         9999},
        {"soldierCost(9999,0)", [] { return soldierCost(9999, 0); }, 10009},
        {"soldierCost(0,9999)", [] { return soldierCost(0, 9999); }, 0},
    };
    // Each call runs here, in table order, and a failure is reported with its case's name.
    for (const auto& c : cases) EXPECT_EQ(c.call(), c.expected) << c.name;
}

// The shown strengths map onto ratings from 0 to 2: 51 and 69 give 2, 168 gives 1, and 221 and 370
// give 0.
TEST(Rules, CityRatingOfScenarioCities) {
    // economy, population, troops, ore, uranium of the starting cities
    struct {
        // The city number only labels a failing case; cityRating never sees it.
        int city, economy, population, troops, ore, uranium, rating;
    } cases[] = {
        {0, 95, 37, 42, 5, 0, 2},       // strength 69
        {3, 91, 50, 41, 58, 69, 1},     // strength 168
        {7, 181, 731, 70, 51, 49, 0},   // strength 221
        {18, 108, 875, 82, 53, 72, 0},  // strength 370
        {33, 53, 3, 28, 2, 0, 2},       // strength 51
    };
    for (const auto& c : cases)
        EXPECT_EQ(cityRating(c.economy, c.population, c.troops, c.ore, c.uranium), c.rating)
            << "city " << c.city;
    // A soldier cost of 0 counts as no strength at all.
    EXPECT_EQ(cityRating(0, 9999, 5000, 100, 100), 2);
}

TEST(Rules, RandomSequenceFromSeedOne) {
    // Reseeding first makes the three draws below fixed, whatever earlier tests drew.
    setRandomSeed(1);
    EXPECT_EQ(nextRandom(), 16838);
    EXPECT_EQ(nextRandom(), 5758);
    EXPECT_EQ(nextRandom(), 10113);
    // The state wraps modulo 2^32.
    setRandomSeed(0xFFFFFFFFu);
    nextRandom();
    // The unsigned multiplication wraps just as the state does, so this expression is the exact
    // next state after seed 0xFFFFFFFF.
    EXPECT_EQ(game.randomSeed, 0xFFFFFFFFu * 1103515245u + 12345u);
}

TEST(Rules, RandomRatioTestDrawsOnceAndComparesTheRatio) {
    // With b x 100 / a of 200 or more the test never succeeds, but always draws.
    setRandomSeed(7);
    // With a = 1 and b = 2 the ratio is 200, above any remainder of 200, so all 50 tests fail.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(randomRatioTest(1, 2), 0);
    // Fifty plain draws from seed 7 give the state that fifty tests must also reach.
    setRandomSeed(7);
    for (int i = 0; i < 50; ++i) nextRandom();
    const uint32_t after = game.randomSeed;
    setRandomSeed(7);
    for (int i = 0; i < 50; ++i) randomRatioTest(1, 2);
    // Equal states show that each test, even a failing one, took exactly one draw.
    EXPECT_EQ(game.randomSeed, after);
    // b = 0 succeeds whenever the draw is above 0.
    setRandomSeed(1);  // first draw 16838 % 200 = 38
    // The remainder 38 is above the ratio 37, so the test succeeds.
    EXPECT_EQ(randomRatioTest(100, 37), 1);
    setRandomSeed(1);
    // A ratio of 38 equals the remainder, and equality fails, so success needs the remainder
    // strictly above the ratio.
    EXPECT_EQ(randomRatioTest(100, 38), 0);
    // With a = 0 the result is 0 rather than a division.
    EXPECT_EQ(randomRatioTest(0, 5), 0);  // no division by zero
}

TEST(Rules, SwapValuesExchanges) {
    // A negative value checks that the exchange keeps the sign of each int16_t.
    int16_t a = 3, b = -9;
    swapValues(a, b);
    EXPECT_EQ(a, -9);
    EXPECT_EQ(b, 3);
}
