// The named decisions of the rules, each with a table of fixed cases: the
// figures that pass between cities, who takes a city after a battle, and
// what a computer power's city chooses.
#include <gtest/gtest.h>

#include "core/state.h"
#include "core/test_support.h"
#include "rules/battle.h"
#include "rules/computer.h"
#include "rules/transfers.h"

TEST(Transfers, RoomBelowTheLimit) {
    const struct { int figure, room; } cases[] = {{0, 9999}, {5000, 4999}, {9998, 1}, {9999, 0}};
    for (const auto& c : cases) EXPECT_EQ(roomBelowLimit(c.figure), c.room) << c.figure;
}

TEST(Transfers, JoiningTroopsMovesThemAndMixesTheArmament) {
    const struct {
        int16_t from, toTroops, toArmament;
        int amount, armament;
        int16_t fromAfter, troopsAfter, armamentAfter;
    } cases[] = {
        {100, 50, 20, 30, 80, 70, 80, 42},    // (50 x 20 + 30 x 80) / 80 = 42.5
        {100, 0, 10, 40, 35, 60, 40, 35},     // an empty city takes the newcomers' armament
        {100, 0, 10, 0, 35, 100, 0, 10},      // nobody on either side: the armament stands
        {9999, 1, 90, 9998, 10, 1, 9999, 10}  // 9,998 x 10 + 90 = 100,070 / 9,999
    };
    for (const auto& c : cases) {
        int16_t from = c.from;
        CityRecord to{};
        to.troops = c.toTroops;
        to.armament = c.toArmament;
        joinTroops(from, to, c.amount, c.armament);
        EXPECT_EQ(from, c.fromAfter) << c.amount;
        EXPECT_EQ(to.troops, c.troopsAfter) << c.amount;
        EXPECT_EQ(to.armament, c.armamentAfter) << c.amount;
    }
}

TEST(Transfers, HalvesGivenAndYieldedStayWithinTheLimit) {
    const struct {
        int16_t from, to;
        int16_t giveFrom, giveTo;    // a computer city's aid
        int16_t yieldFrom, yieldTo;  // a demand accepted
    } cases[] = {
        {101, 9990, 51, 9999, 50, 9999},
        {7, 3, 4, 6, 3, 6},
        {1, 0, 1, 0, 0, 0},
        {0, 9999, 0, 9999, 0, 9999},
        {9999, 0, 5000, 4999, 4999, 4999},
    };
    for (const auto& c : cases) {
        int16_t from = c.from, to = c.to;
        giveHalf(from, to);
        EXPECT_EQ(from, c.giveFrom) << c.from << " to " << c.to;
        EXPECT_EQ(to, c.giveTo) << c.from << " to " << c.to;
        from = c.from, to = c.to;
        yieldHalf(from, to);
        EXPECT_EQ(from, c.yieldFrom) << c.from << " to " << c.to;
        EXPECT_EQ(to, c.yieldTo) << c.from << " to " << c.to;
    }
}

TEST(Battle, TheCityFallsOnlyToARoundFoughtWithNoDefenderLeft) {
    const struct {
        int round, troops;
        bool falls;
    } cases[] = {{1, 0, true}, {5, 0, true}, {6, 0, false}, {3, 1, false}};
    for (const auto& c : cases) {
        CityRecord d{};
        d.troops = int16_t(c.troops);
        EXPECT_EQ(cityFalls(c.round, 5, d), c.falls) << c.round << " " << c.troops;
    }
}

TEST(Battle, TheConquerorsTakeTheCityAsItStands) {
    CityRecord city{};
    city.owner = 2, city.troops = 0, city.armament = 40, city.spied = 1, city.budget = 500;
    city.nuclearWeapons = 3;
    CityRecord home{};
    home.owner = 1, home.armament = 77, home.troops = 20;
    captureCity(city, home, 345);
    EXPECT_EQ(city.owner, 1);
    EXPECT_EQ(city.troops, 345);
    EXPECT_EQ(city.armament, 77);
    EXPECT_EQ(city.spied, 0);
    EXPECT_EQ(city.budget, 500);
    EXPECT_EQ(city.nuclearWeapons, 3);
    EXPECT_EQ(home.troops, 20);
}

TEST(ComputerChoices, TroopsSentAndSoldiersHired) {
    const struct { int troops, sent; } sent[] = {{100, 66}, {3, 1}, {1, 0}, {0, 0}, {9999, 6599}};
    for (const auto& c : sent) EXPECT_EQ(troopsSentToAttack(c.troops), c.sent) << c.troops;

    const struct {
        int wealth, price, month, hired;
    } hired[] = {
        {900, 10, 1, 300},   // a third of the quarter's wealth in January
        {900, 0, 1, 3000},   // a soldier never costs less than 1
        {900, -5, 2, 4500},  // half in February
        {9000, 1, 3, 9999},  // all of it in March, within the limit
        {100, 7, 1, 47},     // 33 x 10 / 7
    };
    for (const auto& c : hired)
        EXPECT_EQ(soldiersHired(c.wealth, c.price, c.month), c.hired)
            << c.wealth << " " << c.price << " " << c.month;
}

class ComputerNeighbours : public GameTest {
  protected:
    // City 0 of nation 1 with 100 troops and a budget worth 1,000, between
    // a city of nation 2, one of its own and one of nation 3.
    void SetUp() override {
        GameTest::SetUp();
        for (CityRecord& c : game.cities) c = CityRecord{};
        CityRecord& home = game.cities[0];
        home.owner = 1, home.troops = 100, home.budget = 1000, home.neighborCount = 3;
        home.neighbors[0] = 1, home.neighbors[1] = 2, home.neighbors[2] = 3;
        set(1, 2, 40, 400);
        set(2, 1, 10, 600);
        set(3, 3, 30, 300);
    }
    static void set(int city, int owner, int troops, int budget) {
        CityRecord& c = game.cities[city];
        c.owner = int16_t(owner), c.troops = int16_t(troops), c.budget = int16_t(budget);
    }
};

TEST_F(ComputerNeighbours, ChoosesTheWeakestAndThePoorest) {
    const CityRecord& home = game.cities[0];
    EXPECT_FALSE(threatenedByNeighbour(home));
    EXPECT_FALSE(allNeighboursOwn(home));
    EXPECT_EQ(attackTarget(home), 3);         // of nations 2 and 3, the fewer troops
    EXPECT_EQ(reinforcementTarget(home), 2);  // any neighbour with under half
    EXPECT_EQ(aidTarget(home, 1000), 3);      // 400 and 300 are under half of 1,000

    set(3, 3, 50, 300);  // half of 100 is not less than half
    EXPECT_EQ(attackTarget(home), 1);
    set(1, 2, 200, 400);  // twice the city's troops
    EXPECT_TRUE(threatenedByNeighbour(home));
    EXPECT_EQ(attackTarget(home), -1);
    EXPECT_EQ(aidTarget(home, 600), -1);

    set(1, 1, 200, 400);
    set(3, 1, 50, 300);
    EXPECT_TRUE(allNeighboursOwn(home));
    EXPECT_FALSE(threatenedByNeighbour(home));
}

TEST_F(ComputerNeighbours, PricesOfBuildingAndDeveloping) {
    game.goodsPrice() = 15;
    game.nuclearMaterialPrice() = 25;
    game.prices[3] = 50;
    EXPECT_EQ(marketUnitCost(), 50);
    EXPECT_EQ(computerNuclearCost(), 250);
    EXPECT_EQ(developmentInvestment(900, 1), 180);  // 300 x 10 / 25 = 120, half as much again
    EXPECT_EQ(developmentInvestment(900, 3), 540);  // 900 x 10 / 25 = 360
}
