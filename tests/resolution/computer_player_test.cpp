/*
 * Drives computerTurn for one acting city at a time and checks what each step of the ComputerTurn
 * phase does. Step 0 moves the two market prices and the submarines, or fires a loaded missile
 * submarine. Step 1 hires, attacks, threatens the player, reinforces or gives aid. Step 2 is the
 * attack-submarine search, and step 3 hands control back to the Month phase. startTurn must run
 * before each computerTurn, since it fills the per-city soldier and weapon costs that the turn
 * reads. Random behaviour is checked by looping over seeds and bounding how often each outcome
 * occurs.
 */
#include "resolution/computer_player.h"

#include "core/scenario.h"
#include "core/test_support.h"
#include "rules/formulas.h"
#include "rules/world.h"

class ComputerTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Each of the two price series starts with entry 12 flat at the current price, so its high
        // and low equal its close until the turn moves the price.
        game.goodsPrice() = 10;
        game.nuclearMaterialPrice() = 25;
        for (int s = 0; s < 2; ++s) {
            const int16_t p = game.prices[s];
            game.priceHistory[s][12] = {p, p, p, p};
        }
    }
    // Hands a city its turn as the month does.
    void startTurn(int city, int step) {
        game.actingCity = int16_t(city);
        const CityRecord& c = game.cities[city];
        // Slots 2 and 3 hold the acting city's own soldier and weapon costs. A test that needs
        // another cost overwrites them after this call, as the zero-cost hiring test does.
        game.prices[2] = int16_t(soldierCost(c.economy, c.population));
        game.prices[3] = int16_t(nuclearWeaponCost(c.nuclearTech));
        game.phase = Phase::ComputerTurn;
        game.phaseStep = int16_t(step);
    }
    // Gives every neighbour of `city` to `nation`, with `troops` each.
    void surround(int city, int nation, int troops) {
        const CityRecord& c = game.cities[city];
        for (int k = 0; k < c.neighborCount; ++k) {
            game.cities[c.neighbors[k]].owner = int16_t(nation);
            game.cities[c.neighbors[k]].troops = int16_t(troops);
        }
    }
};

// Prices move by exactly one unit per turn. At 5/10 and below they rise, at 25/45 and above they
// fall, and at 12/30 either direction is accepted. The history is reset to 20 and 30 on each pass
// so that the high/low checks compare against a fresh entry.
TEST_F(ComputerTest, PricesWalkOneUnitWithinTheirBounds) {
    const struct {
        int goods, nuclear;
        int goodsAfter, nuclearAfter;  // 0: either one up or one down
    } cases[] = {
        {5, 10, 6, 11}, {25, 45, 24, 44}, {40, 60, 39, 59}, {-3, 2, -2, 3}, {12, 30, 0, 0}};
    for (const auto& c : cases) {
        game.goodsPrice() = int16_t(c.goods);
        game.nuclearMaterialPrice() = int16_t(c.nuclear);
        game.priceHistory[0][12] = {20, 20, 20, 20};
        game.priceHistory[1][12] = {30, 30, 30, 30};
        startTurn(3, 0);
        computerTurn();
        const int g = game.goodsPrice(), n = game.nuclearMaterialPrice();
        if (c.goodsAfter)
            EXPECT_EQ(g, c.goodsAfter);
        else
            EXPECT_EQ(std::abs(g - c.goods), 1);
        if (c.nuclearAfter)
            EXPECT_EQ(n, c.nuclearAfter);
        else
            EXPECT_EQ(std::abs(n - c.nuclear), 1);
        const PricePoint& gp = game.priceHistory[0][12];
        EXPECT_EQ(gp.close, g);
        // The current entry folds in the new price: with g = 6 the high stays 20 and the low
        // becomes 6.
        EXPECT_EQ(gp.high, std::max(20, g));
        EXPECT_EQ(gp.low, std::min(20, g));
        EXPECT_EQ(game.priceHistory[1][12].close, n);
        // Step 0 always advances to step 1, whatever the prices did.
        EXPECT_EQ(game.phaseStep, 1);
    }
}

// The cases agree with a reload only while the load is below 2 and the weapons exceed load + 1.
// For example, load 0 with 2 weapons reloads, but load 1 with 2 weapons does not. A reload takes
// one weapon and puts the submarine at the city's port cell.
TEST_F(ComputerTest, MissileSubmarineReloadsOnlyWithWeaponsToSpare) {
    CityRecord& c = game.cities[3];
    c.nuclearTech = 0;  // no target anywhere: the submarine never fires
    const struct {
        int load, weapons;
        bool reloads;
    } cases[] = {{0, 1, false}, {0, 2, true}, {1, 2, false}, {1, 3, true}, {2, 9, false}};
    for (const auto& k : cases) {
        c.hasMissileSub = 1;
        c.missileSubLoad = int16_t(k.load);
        c.nuclearWeapons = int16_t(k.weapons);
        c.missileSubRow = 5;
        c.missileSubCol = 2;
        startTurn(3, 0);
        computerTurn();
        EXPECT_EQ(c.missileSubLoad, k.load + (k.reloads ? 1 : 0));
        EXPECT_EQ(c.nuclearWeapons, k.weapons - (k.reloads ? 1 : 0));
        if (k.reloads) {
            EXPECT_EQ(c.missileSubRow, c.portRow);
            EXPECT_EQ(c.missileSubCol, c.portCol);
        }
        EXPECT_TRUE(isSeaCell(c.missileSubRow, c.missileSubCol));
    }
}

// The position is never reset inside the loop, so this is a 300-turn walk in which each turn
// starts where the previous one ended.
TEST_F(ComputerTest, WanderingSubmarinesStayOnTheSeaNextToWhereTheyWere) {
    CityRecord& c = game.cities[0];
    c.hasAttackSub = 1;
    for (uint32_t seed = 0; seed < 300; ++seed) {
        game.randomSeed = seed;
        const int row = c.attackSubRow, col = c.attackSubCol;
        startTurn(0, 0);
        computerTurn();
        EXPECT_TRUE(isSeaCell(c.attackSubRow, c.attackSubCol));
        EXPECT_LE(std::abs(c.attackSubRow - row), 1);
        // Columns wrap at 40, so a step left from column 0 appears as dc = 39.
        const int dc = (c.attackSubCol - col + 40) % 40;
        EXPECT_TRUE(dc <= 1 || dc == 39) << col << " -> " << int(c.attackSubCol);
    }
}

// With 600 seeds and a one-in-six chance, about 100 firings are expected, and the bounds 60 to 140
// allow for spread. Positions and the load are restored each pass so that every seed starts from
// the same state.
TEST_F(ComputerTest, LoadedSubmarineFiresOneTimeInSix) {
    // Moscow (18) becomes a rich target within reach of New York's submarine.
    CityRecord& ny = game.cities[7];
    ny.nuclearTech = 9999;  // range 493: half the world
    ny.hasMissileSub = 1;
    ny.missileSubLoad = 2;
    game.cities[18].troops = 900;
    int fired = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        game.randomSeed = seed;
        ny.missileSubLoad = 2;
        ny.missileSubRow = 4;
        ny.missileSubCol = 12;
        ny.hasAttackSub = 1;
        ny.attackSubRow = 4;
        ny.attackSubCol = 12;
        startTurn(7, 0);
        computerTurn();
        // A firing turn switches to NuclearStrike and stays at step 0. Only one missile is spent,
        // and neither submarine has moved.
        if (game.phase == Phase::NuclearStrike) {
            ++fired;
            EXPECT_EQ(game.selectedCity, 18);
            EXPECT_EQ(game.focusCity, 35 + 7);
            EXPECT_EQ(ny.missileSubLoad, 1);
            EXPECT_EQ(ny.attackSubCol, 12);  // nothing moved
            EXPECT_EQ(ny.missileSubCol, 12);
            EXPECT_EQ(game.phaseStep, 0);
        }
    }
    EXPECT_GT(fired, 60);
    EXPECT_LT(fired, 140);
}

TEST_F(ComputerTest, ACityWithoutTroopsHiresWhenItHasAForeignNeighbour) {
    CityRecord& c = game.cities[3];
    c.troops = 0;
    c.armament = 40;
    surround(3, 1, 0);
    game.month = 3;
    startTurn(3, 1);
    // Wealth is read before the turn because hiring spends it.
    const int wealth = cityWealth(3);
    computerTurn();
    EXPECT_EQ(game.phase, Phase::ComputerTurn);
    EXPECT_EQ(game.phaseStep, 2);
    // With wealth W and soldier cost P, the city hires W * 10 / P troops, clamped.
    EXPECT_EQ(c.troops, clampValue(wealth * 10 / game.prices[2]));
    EXPECT_EQ(c.armament, 20);  // only new soldiers
    EXPECT_EQ(c.budget, 0);     // March spends what is left of the quarter
}

TEST_F(ComputerTest, HiringWithACostOfZeroCountsOneUnit) {
    CityRecord& c = game.cities[3];
    c.troops = 0;
    surround(3, 1, 10);
    game.month = 3;
    startTurn(3, 1);
    game.prices[2] = 0;
    const int wealth = cityWealth(3);
    computerTurn();
    // A cost of zero is treated as one, so the hire is wealth * 10 rather than a division by zero.
    EXPECT_EQ(c.troops, clampValue(wealth * 10));
}

// All four neighbours belong to nation 0 with 60 troops, except 5 (nation 1, 40) and 7 (nation 2,
// 30). The weakest foreign one, 7, is chosen.
TEST_F(ComputerTest, AttacksTheWeakestForeignNeighbourWithTwoThirds) {
    CityRecord& c = game.cities[4];  // Los Angeles: 0, 3, 5, 7
    c.troops = 100;
    surround(4, 0, 60);
    game.cities[5].owner = 1;
    game.cities[5].troops = 40;
    game.cities[7].owner = 2;
    game.cities[7].troops = 30;
    startTurn(4, 1);
    computerTurn();
    EXPECT_EQ(game.phase, Phase::Battle);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.selectedCity, 7);
    // Two thirds of 100 is 66 in integer arithmetic; the remaining 34 stay at home.
    EXPECT_EQ(game.attackingTroops, 66);
    EXPECT_EQ(c.troops, 34);
}

// 1 * 2 / 3 is 0, so the attack on the empty city 31 is launched with no troops and the city keeps
// its single troop.
TEST_F(ComputerTest, OneTroopInvadesWithNone) {
    CityRecord& c = game.cities[2];  // Anchorage: 3, 31
    c.troops = 1;
    game.cities[3].owner = 1;
    game.cities[3].troops = 1;
    game.cities[31].troops = 0;
    startTurn(2, 1);
    computerTurn();
    EXPECT_EQ(game.phase, Phase::Battle);
    EXPECT_EQ(game.selectedCity, 31);
    EXPECT_EQ(game.attackingTroops, 0);
    EXPECT_EQ(c.troops, 1);
}

// Each seed starts from a reset state. Odd seeds also give the player city 4, next to Seattle,
// which is the only way a withdrawal demand (selectedCell 1) may be made. About 200 of 600 turns
// should be demands rather than battles, and no troops leave while demanding.
TEST_F(ComputerTest, ThePlayerIsThreatenedOneTimeInThree) {
    CityRecord& c = game.cities[2];
    int demands = 0, withdrawals = 0;
    for (uint32_t seed = 1; seed <= 600; ++seed) {
        resetGameState();
        game.randomSeed = seed;
        c.troops = 100;
        game.cities[3].owner = kPlayerNation;  // Seattle: neighbours 2, 4, 7
        game.cities[3].troops = 10;
        const bool lonely = seed % 2 == 0;  // no other city of the player next to Seattle
        if (!lonely) game.cities[4].owner = kPlayerNation;
        startTurn(2, 1);
        computerTurn();
        ASSERT_EQ(game.selectedCity, 3);
        if (game.phase == Phase::Demand) {
            ++demands;
            if (game.selectedCell == 1) {
                ++withdrawals;
                EXPECT_FALSE(lonely);
            }
            EXPECT_EQ(c.troops, 100);
        } else {
            EXPECT_EQ(game.phase, Phase::Battle);
        }
    }
    EXPECT_GT(demands, 150);
    EXPECT_LT(demands, 250);
    EXPECT_GT(withdrawals, 30);
}

TEST_F(ComputerTest, InteriorCitiesReinforceThenAidTheirOwn) {
    CityRecord& c = game.cities[15];  // Rome: 11, 12, 14, 17, all nation 1
    c.troops = 100;
    c.armament = 80;
    surround(15, 1, 60);
    // City 14 is the weakest neighbour with 20 troops, so it receives half of Rome's 100.
    game.cities[14].troops = 20;
    game.cities[14].armament = 40;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(c.troops, 50);
    EXPECT_EQ(game.cities[14].troops, 70);
    // Armament is troop-weighted: (50 * 80 + 20 * 40) / 70 = 4800 / 70 = 68.
    EXPECT_EQ(game.cities[14].armament, (50 * 80 + 20 * 40) / 70);

    // Nobody needs troops: the poorest neighbour gets half of everything.
    surround(15, 1, 60);
    c.troops = 100;
    c.budget = 9999;
    c.goods = 301;
    c.nuclearMaterial = 51;
    game.cities[12].budget = 9990;
    game.cities[17].budget = 0;
    game.cities[17].goods = 0;
    game.cities[17].nuclearMaterial = 0;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(c.budget, 5000);
    EXPECT_EQ(c.goods, 151);
    EXPECT_EQ(c.nuclearMaterial, 26);
    EXPECT_EQ(game.cities[17].budget, 4999);
    EXPECT_EQ(game.cities[17].goods, 150);

    // One foreign neighbour and the city neither reinforces nor gives.
    surround(15, 1, 60);
    game.cities[14].troops = 20;
    game.cities[11].owner = 2;
    game.cities[11].troops = 60;
    c.troops = 100;
    const int16_t budget = c.budget;
    game.cities[15].nuclearTech = 100;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(game.cities[14].troops, 20);
    EXPECT_LE(c.budget, budget);
}

// One troop sends half of itself, nobody, to an empty neighbour: the
// neighbour's armament stays its own.
TEST_F(ComputerTest, ReinforcingWithNobodyLeavesTheArmament) {
    // Half of one troop is zero, so nothing moves and both cities keep their counts.
    CityRecord& c = game.cities[15];
    surround(15, 1, 60);
    c.troops = 1;
    c.armament = 80;
    game.cities[14].troops = 0;
    game.cities[14].armament = 33;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(c.troops, 1);
    EXPECT_EQ(game.cities[14].troops, 0);
    EXPECT_EQ(game.cities[14].armament, 33);
}

// Half of 20000 added to 5000 would reach 15000; the gift is clamped at 9999. The other three
// neighbours are set to 9999 so that 17 is the poorest.
TEST_F(ComputerTest, AidNeverLiftsAFigurePast9999) {
    CityRecord& c = game.cities[15];
    surround(15, 1, 60);
    c.troops = 100;
    c.budget = 20000;  // figures above 9999 arise from earlier gifts
    CityRecord& poor = game.cities[17];
    poor.budget = 5000;
    poor.goods = 0;
    poor.nuclearMaterial = 0;
    for (int id : {11, 12, 14}) game.cities[id].budget = 9999;
    game.goodsPrice() = 0;
    game.nuclearMaterialPrice() = 0;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(poor.budget, 9999);
}

// With a budget of 1 no weapon is bought. The unchanged seed shows that no random draw was made on
// this path.
TEST_F(ComputerTest, HighTechnologyCitiesSaveUpForWeapons) {
    CityRecord& c = game.cities[15];
    surround(15, 1, 10);
    c.troops = 10;
    c.nuclearTech = 300;
    c.nuclearWeapons = 0;
    c.budget = 1;
    c.goods = 0;
    c.nuclearMaterial = 0;
    const CityRecord before = c;
    const uint32_t seed = game.randomSeed;
    startTurn(15, 1);
    computerTurn();
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(c.nuclearWeapons, 0);
    EXPECT_EQ(c.budget, before.budget);
    EXPECT_EQ(game.randomSeed, seed);  // no development was drawn

    c.budget = 9999;
    for (int id : {11, 12, 14, 17}) game.cities[id].budget = 9999;  // nobody to help
    startTurn(15, 1);
    // The cost is read after startTurn because that call sets prices[3].
    const int cost = (10 + 25 + 10) * game.prices[3] / 10;
    computerTurn();
    EXPECT_EQ(c.nuclearWeapons, 1);
    // 9999 * cost / 9999 is the cost itself, so the weapon takes exactly its cost from the budget.
    EXPECT_EQ(c.budget, 9999 - 9999 * cost / 9999);
}

// Range grows with tech above 250: 286 gives 30 and 350 gives 50, while 250 itself gives no range.
// Distances are measured across the map's horizontal wrap.
TEST_F(ComputerTest, NuclearTargetsFollowOwnershipThresholdsAndRange) {
    CityRecord& shooter = game.cities[0];  // Honolulu, map x 35
    shooter.owner = 0;
    shooter.nuclearTech = 250 + 36;  // range 30
    EXPECT_EQ(nuclearRange(0), 30);
    CityRecord& near = game.cities[34];  // Auckland, x 627: across the map's edge
    near.owner = 2;
    near.markerRect = {94, 620, 102, 628};  // 55 pixels left of Honolulu around the wrap
    near.troops = 250;
    EXPECT_EQ(findNuclearTarget(0), -1);
    near.markerRect = {94, 630, 102, 638};  // 45 pixels
    shooter.nuclearTech = 250 + 100;        // range 50
    game.actingCity = 0;
    EXPECT_EQ(findNuclearTarget(0), 34);
    // Below the troop threshold the city is a target again only once it holds 4 nuclear weapons.
    near.troops = 199;
    EXPECT_EQ(findNuclearTarget(0), -1);  // below every threshold
    near.nuclearWeapons = 4;
    EXPECT_EQ(findNuclearTarget(0), 34);
    near.owner = 0;
    EXPECT_EQ(findNuclearTarget(0), -1);  // never its own nation
    near.owner = 2;
    shooter.nuclearTech = 250;
    EXPECT_EQ(findNuclearTarget(0), -1);  // no range at all
}

// Step 2 passes straight to step 3 when the city has no attack submarine. Step 3 returns the game
// to the Month phase at step 2 and advances turnIndex by one.
TEST_F(ComputerTest, TurnEndsWithTheSearchAndTheHandOver) {
    startTurn(3, 2);
    game.turnIndex = 7;
    computerTurn();
    EXPECT_EQ(game.phaseStep, 3);  // no attack submarine: no search
    computerTurn();
    EXPECT_EQ(game.phase, Phase::Month);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.turnIndex, 8);
}

// The first loop shows that another computer power's submarine on the same cell is never found.
// The counter carries over into the second loop, where the same submarine counts once it belongs
// to the player.
TEST_F(ComputerTest, ComputerSubmarinesHuntOnlyThePlayers) {
    CityRecord& hunter = game.cities[0];
    hunter.hasAttackSub = 1;
    hunter.attackSubRow = 6;
    hunter.attackSubCol = 2;
    CityRecord& other = game.cities[1];  // another computer power's submarine alongside
    other.hasAttackSub = 1;
    other.attackSubRow = 6;
    other.attackSubCol = 2;
    game.actingCity = 0;
    int found = 0;
    for (uint32_t seed = 0; seed < 500; ++seed) {
        game.randomSeed = seed;
        found += findTorpedoTarget(TorpedoMode::Computer);
    }
    EXPECT_EQ(found, 0);
    other.owner = kPlayerNation;
    for (uint32_t seed = 0; seed < 900; ++seed) {
        game.randomSeed = seed;
        if (findTorpedoTarget(TorpedoMode::Computer)) {
            ++found;
            EXPECT_EQ(game.selectedCity, 1);
            EXPECT_EQ(game.selectedCell, 1);
        }
    }
    // One cell in nine, then a coin for the hunter itself and one for the target.
    EXPECT_GT(found, 10);
    EXPECT_LT(found, 60);
}
