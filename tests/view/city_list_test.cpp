// The city list's table and pictures: what the player may see of each city,
// a snapshot that only the named moments renew, the selection, the double
// click, and the three panes as drawn.
#include "view/city_list.h"

#include <array>

#include "commands/player_turn.h"
#include "core/savefile.h"
#include "core/scenario.h"
#include "input/mouse.h"
#include "view_support.h"

namespace {

constexpr int kLondon = 12, kCairo = 17, kTokyo = 29;

class CityListTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        createCityList();
    }
    CityRecord& city(int c) { return game.cities[c]; }
    std::array<int32_t, kListColumns> row(int r) {
        std::array<int32_t, kListColumns> a{};
        std::copy_n(cityListTable[r], kListColumns, a.begin());
        return a;
    }
    // A city with every figure different, so that a column mix-up shows.
    void giveFigures(int c) {
        CityRecord& x = city(c);
        x.pollution = 11;
        x.budget = 22;
        x.goods = 33;
        x.economy = 44;
        x.population = 55;
        x.troops = 66;
        x.armament = 77;
        x.nuclearMaterial = 88;
        x.nuclearWeapons = 99;
        x.nuclearTech = 111;
        x.ore = 122;
        x.uranium = 133;
        x.hasMissileSub = 0;
        x.hasAttackSub = 0;
    }
};

// Own cities and spied computer cities in full; other computer cities only
// their owner, pollution, ore and uranium.
TEST_F(CityListTest, WhatThePlayerMaySee) {
    using Row = std::array<int32_t, kListColumns>;
    const Row full = {0, 11, 22, 33, 44, 55, 66, 77, 88, 99, 111, 122, 133, 0};
    struct Case {
        int16_t owner;
        uint8_t spied;
        bool shown;
    };
    const Case cases[] = {
        {4, 0, true}, {4, 1, true}, {0, 1, true}, {3, 1, true}, {0, 0, false}, {2, 0, false},
    };
    for (const Case& c : cases) {
        giveFigures(kCairo);
        city(kCairo).owner = c.owner;
        city(kCairo).spied = c.spied;
        refreshCityList();
        Row expected = full;
        expected[0] = c.owner;
        if (!c.shown)
            for (int col : {2, 3, 4, 5, 6, 7, 8, 9, 10, 13}) expected[col] = kListHidden;
        EXPECT_EQ(row(kCairo), expected) << "owner " << c.owner << " spied " << int(c.spied);
    }
}

TEST_F(CityListTest, ArmamentWithoutTroopsIsZeroAndSubmarinesAreFlags) {
    giveFigures(kLondon);
    city(kLondon).owner = kPlayerNation;
    city(kLondon).troops = 0;
    struct Case {
        uint8_t missile, attack;
        int32_t flags;
    };
    for (const Case& c : {Case{0, 0, 0}, Case{1, 0, 1}, Case{0, 1, 2}, Case{1, 1, 3}}) {
        city(kLondon).hasMissileSub = c.missile;
        city(kLondon).hasAttackSub = c.attack;
        refreshCityList();
        EXPECT_EQ(cityListTable[kLondon][7], 0);
        EXPECT_EQ(cityListTable[kLondon][13], c.flags);
    }
}

// The table is a snapshot: changes show only once the list is refreshed,
// which the start of the player's turn and a finished command do.
TEST_F(CityListTest, ChangesShowAtTheNextRefreshOnly) {
    city(kLondon).owner = kPlayerNation;
    refreshCityList();
    const int32_t before = cityListTable[kLondon][2];
    city(kLondon).budget = int16_t(before + 100);
    EXPECT_EQ(cityListTable[kLondon][2], before);

    game.phase = Phase::PlayerTurn;
    game.phaseStep = 1;
    game.actingCity = kLondon;
    playerTurn();  // the command menu comes up
    EXPECT_EQ(cityListTable[kLondon][2], before + 100);
    EXPECT_EQ(game.selectedListRow, kLondon);

    city(kLondon).budget = 5;
    finishCommand("");
    EXPECT_EQ(cityListTable[kLondon][2], 5);
}

TEST_F(CityListTest, RowsSelectedByHeight) {
    EXPECT_EQ(game.selectedListRow, -1);
    const struct {
        int y, row;
    } cases[] = {{0, 0}, {11, 0}, {12, 1}, {419, 34}, {420, -1}, {500, -1}};
    for (const auto& c : cases) {
        host.invalidations.clear();
        onListButtonDown(c.y);
        EXPECT_EQ(game.selectedListRow, c.row) << c.y;
        EXPECT_EQ(host.invalidations[WindowId::CityList], 1) << c.y;
    }
}

// The highlighted row is the window's, not the game's: a save file does not
// carry it, and a reset game state has none.
TEST_F(CityListTest, SelectionIsNotSaved) {
    const std::vector<uint8_t> unselected = encodeSaveFile(WindowRecords{});
    selectListRow(kLondon);
    EXPECT_EQ(encodeSaveFile(WindowRecords{}), unselected);
    resetGameState();
    EXPECT_EQ(game.selectedListRow, -1);
}

// Only the waiting command menu lets the double click move the map.
TEST_F(CityListTest, DoubleClickShowsTheCityAtTheCommandMenuOnly) {
    const struct {
        Phase phase;
        int step;
        bool shows;
    } cases[] = {{Phase::PlayerTurn, kPlayerTurnCommands, true},
                 {Phase::PlayerTurn, kPlayerTurnMenu, false},
                 {Phase::PlayerTurn, kPlayerTurnHandOver, false},
                 {Phase::Month, kMonthNextCity, false},
                 {Phase::ComputerTurn, kComputerTurnDecided, false}};
    for (const auto& c : cases) {
        game.phase = c.phase;
        game.phaseStep = int16_t(c.step);
        game.actingCity = game.focusCity = kLondon;
        host.activated.reset();
        onListDoubleClick(kTokyo * 12 + 5);
        EXPECT_EQ(game.focusCity == kTokyo, c.shows) << c.phase << "/" << c.step;
        EXPECT_EQ(host.activated == WindowId::Main, c.shows) << c.phase << "/" << c.step;
    }
    // Below the last row nothing happens.
    game.phase = Phase::PlayerTurn;
    game.phaseStep = 2;
    game.focusCity = kLondon;
    onListDoubleClick(kListTableHeight + 3);
    EXPECT_EQ(game.focusCity, kLondon);
}

// The panes as the player sees them: an own city with both submarines, a
// spied city, a hidden one selected, and a city without troops.
TEST_F(CityListTest, Panes) {
    giveFigures(1);
    city(1).owner = kPlayerNation;
    city(1).hasMissileSub = city(1).hasAttackSub = 1;
    giveFigures(2);
    city(2).spied = 1;
    city(2).hasAttackSub = 1;
    giveFigures(3);
    city(3).spied = 0;
    city(3).hasMissileSub = 1;
    giveFigures(4);
    city(4).owner = kPlayerNation;
    city(4).troops = 0;
    city(4).budget = 9999;
    refreshCityList();
    selectListRow(3);
    drawCityList(windowSurface(WindowId::CityList));
    expectGolden("city-list-header", listPaneSurface(ListPane::Header), 0, 0, kListTableWidth, 18);
    expectGolden("city-list-names", listPaneSurface(ListPane::Names), 0, 0, 96, 5 * 12);
    expectGolden("city-list-grid", listPaneSurface(ListPane::Grid), 0, 0, kListTableWidth, 5 * 12);
}

}  // namespace
