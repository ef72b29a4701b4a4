/*
 * Checks the scenario city table that loadScenario fills in `game.cities`: reloading restores it
 * byte for byte, chosen cities carry fixed figures, and the whole map is consistent (neighbour
 * lists sorted and mutual, ports on sea cells, fixed counts per nation). swapCityTable is checked
 * to be its own inverse and to leave single-byte fields untouched, and the starting names, turn
 * order and settings are checked too. All tests but the first read `game` as the GameTest fixture
 * leaves it, so they rely on the fixture starting from the loaded scenario.
 */
#include <cstring>
#include <set>

#include "core/scenario.h"
#include "resources/strings.h"
#include "test_support.h"

using ScenarioTest = GameTest;

TEST_F(ScenarioTest, LoadingTwiceGivesTheSameTable) {
    loadScenario();
    // A copy taken after the first load; the edit to city 3 and the two reloads that follow must
    // leave no trace.
    const CityTable once = game.cities;
    game.cities[3].troops = 1;
    loadScenario();
    loadScenario();
    // memcmp compares every byte, padding included, so the reload must rewrite the table in full
    // rather than only its named fields.
    EXPECT_EQ(std::memcmp(&once, &game.cities, sizeof once), 0);
}

TEST_F(ScenarioTest, KnownCitiesHaveTheirFigures) {
    const CityRecord& honolulu = game.cities[0];
    EXPECT_EQ(honolulu.markerRect.top, 94);
    EXPECT_EQ(honolulu.markerRect.right, 43);
    EXPECT_EQ(honolulu.labelRect.bottom, 114);
    EXPECT_EQ(honolulu.neighborCount, 4);
    EXPECT_EQ(honolulu.neighbors[3], 33);
    // Slots past neighborCount must be zero: Honolulu has four neighbours, in slots 0 to 3.
    EXPECT_EQ(honolulu.neighbors[4], 0);
    EXPECT_EQ(honolulu.budget, 29);
    EXPECT_EQ(honolulu.nuclearTech, 90);
    EXPECT_EQ(honolulu.hasPort, 1);
    EXPECT_EQ(honolulu.portRow, 6);
    EXPECT_EQ(honolulu.portCol, 2);
    EXPECT_EQ(honolulu.missileSubCol, 2);
    EXPECT_EQ(honolulu.attackSubRow, 6);
    const CityRecord& beijing = game.cities[26];
    EXPECT_EQ(beijing.population, 1125);
    EXPECT_EQ(beijing.owner, 3);
    EXPECT_EQ(game.cities[34].uranium, 0);
    EXPECT_EQ(game.cities[34].labelRect.right, 640);
}

TEST_F(ScenarioTest, WorldIsConsistent) {
    int pairs = 0;
    // Indexed by each city's owner, so every owner must be below kNationCount.
    int perNation[kNationCount] = {};
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& c = game.cities[id];
        ++perNation[c.owner];
        EXPECT_EQ(c.pollution, 0);
        EXPECT_EQ(c.mark, 0);
        EXPECT_EQ(c.hasMissileSub + c.hasAttackSub + c.spied + c.missileSubLoad, 0);
        for (uint8_t r : c.reserved) EXPECT_EQ(r, 0);
        EXPECT_EQ(c.labelRect.bottom - c.labelRect.top, 12) << id;
        EXPECT_LE(c.labelRect.right - c.labelRect.left, 68) << id;
        for (int k = 0; k < c.neighborCount; ++k) {
            const CityRecord& n = game.cities[c.neighbors[k]];
            if (k > 0) {
                // Strictly ascending, so no neighbour is listed twice.
                EXPECT_LT(c.neighbors[k - 1], c.neighbors[k]);
            }
            bool back = false;
            // Adjacency must be mutual: the neighbour lists this city in return.
            for (int j = 0; j < n.neighborCount; ++j) back |= n.neighbors[j] == id;
            EXPECT_TRUE(back) << id << " - " << c.neighbors[k];
            // Each mutual link is seen from both ends; counting it only from the lower id counts
            // each pair once, giving 58 in total.
            pairs += c.neighbors[k] > id;
        }
        if (c.hasPort) {
            EXPECT_TRUE(isSeaCell(c.portRow, c.portCol)) << id;
            // A port city's missile submarine starts in the port's row and its attack submarine in
            // the port's column.
            EXPECT_EQ(c.missileSubRow, c.portRow);
            EXPECT_EQ(c.attackSubCol, c.portCol);
        } else {
            EXPECT_EQ(c.portRow + c.portCol + c.missileSubRow + c.missileSubCol + c.attackSubRow +
                          c.attackSubCol,
                      0)
                << id;
        }
    }
    EXPECT_EQ(pairs, 58);
    EXPECT_EQ(perNation[0], 9);
    EXPECT_EQ(perNation[1], 9);
    EXPECT_EQ(perNation[2], 8);
    EXPECT_EQ(perNation[3], 9);
    // 9 + 9 + 8 + 9 = 35 cities, so nation 4 owns none at the start.
    EXPECT_EQ(perNation[4], 0);
    // The nine cities without a port; every other city must have one.
    const std::set<int> portless = {14, 18, 19, 20, 21, 22, 23, 26, 28};
    for (int id = 0; id < kCityCount; ++id)
        EXPECT_EQ(game.cities[id].hasPort == 0, portless.count(id) == 1) << id;
}

TEST_F(ScenarioTest, SwapTwiceIsIdentityAndLeavesByteFieldsAlone) {
    CityTable table = game.cities;
    // Distinct bytes in the reserved area, so a swap that touched them would show.
    for (CityRecord& c : table)
        for (int i = 0; i < 8; ++i) c.reserved[i] = uint8_t(0xA0 + i);
    const CityTable before = table;
    swapCityTable(table);
    for (int id = 0; id < kCityCount; ++id) {
        auto* a = reinterpret_cast<const uint8_t*>(&before[id]);
        auto* b = reinterpret_cast<const uint8_t*>(&table[id]);
        // Bytes 56 to 61 and 64 to 75 of each record are single-byte fields, so swapping must
        // leave them as they were.
        EXPECT_EQ(std::memcmp(a + 56, b + 56, 6), 0);
        EXPECT_EQ(std::memcmp(a + 64, b + 64, 12), 0);
        // owner is a 16-bit field at offset 28; owners stay below 256, so after the swap the high
        // byte is zero.
        EXPECT_EQ(b[28], 0);  // owner, big-endian: high byte first
        EXPECT_EQ(b[29], before[id].owner);
    }
    // A second swap must give back the table from before the first, byte for byte.
    swapCityTable(table);
    EXPECT_EQ(std::memcmp(&before, &table, sizeof table), 0);
}

TEST_F(ScenarioTest, StartingStateNamesAndOrder) {
    EXPECT_STREQ(loadString(StringId::CityNames, 34), "オークランド");
    EXPECT_STREQ(loadString(StringId::DefaultNation), "パープル国");
    EXPECT_STREQ(game.nationNames[0], "レッド国");
    EXPECT_STREQ(game.nationNames[3], "ブルー国");
    // The starting turn order is the identity: city i moves in turn i.
    for (int i = 0; i < kCityCount; ++i) EXPECT_EQ(game.turnOrder[i], i);
    EXPECT_EQ(game.waitSetting, 3);
    // The five display and sound flags must sum to 5.
    EXPECT_EQ(
        game.musicOn + game.soundOn + game.tenKeyShown + game.cityListShown + game.marketShown, 5);
}
