/*
 * Tests the submarine commands: building missile and attack submarines, ordering a move, launching
 * a weapon from the missile submarine, resupplying it, and the per-turn order flags. The fixture
 * gives city 12 the turn with both submarines in its port cell (2, 19) and one weapon loaded; the
 * WeaponsTest helpers start a command phase, answer its prompts, click cells or cities and check
 * whether the command was refused, cancelled or ended the turn. A submarine takes one order a
 * turn, recorded in missileSubOrdered or attackSubOrdered; the flags go into save files and are
 * cleared at step 0 of the next player turn. A build ends the turn, a move or resupply returns to
 * the menu after a pause, and a launch passes through NuclearStrike before the menu comes back.
 */
#include "commands/submarine.h"

#include <functional>

#include "commands/player_turn.h"
#include "core/savefile.h"
#include "rules/world.h"
#include "weapons_support.h"

class SubmarineTest : public WeaponsTest {
  protected:
    // City 12 of the player (port cell row 2, column 19) with both
    // submarines in port, the missile submarine loaded with one weapon.
    void SetUp() override {
        WeaponsTest::SetUp();
        CityRecord& a = game.cities[kCity];
        a.nuclearTech = 350;
        a.nuclearWeapons = 3;
        a.hasMissileSub = a.hasAttackSub = 1;
        a.missileSubRow = a.attackSubRow = 2;
        a.missileSubCol = a.attackSubCol = 19;
        a.missileSubLoad = 1;
        giveTurn(kCity);
        game.missileSubOrdered = game.attackSubOrdered = 0;
    }
    static constexpr int kCity = 12;
    // A sea cell in the east, 38 pixels from city 25 and 203 from city 12.
    static constexpr int kFarRow = 4, kFarCol = 34;
};

TEST_F(SubmarineTest, BuildRefusalsInOrder) {
    struct Case {
        const char* what;
        Phase phase;
        int tech, has, budget, goods, material, message;
    };
    // Refusal checks run in this order: technology under 500, a submarine already built, budget,
    // goods, then nuclear material. A missile submarine needs 1500 of each resource and an attack
    // submarine 1000, so each case fails only its own check by one.
    const Case cases[] = {
        {"missile, technology 499", Phase::BuildMissileSubmarine, 499, 1, 0, 0, 0, 198},
        {"missile, one already", Phase::BuildMissileSubmarine, 500, 1, 0, 0, 0, 194},
        {"missile, budget 1499", Phase::BuildMissileSubmarine, 500, 0, 1499, 0, 0, 161},
        {"missile, goods 1499", Phase::BuildMissileSubmarine, 500, 0, 1500, 1499, 0, 162},
        {"missile, nuclear material 1499", Phase::BuildMissileSubmarine, 500, 0, 1500, 1500, 1499,
         163},
        {"attack, technology 499", Phase::BuildAttackSubmarine, 499, 1, 0, 0, 0, 198},
        {"attack, one already", Phase::BuildAttackSubmarine, 9999, 1, 0, 0, 0, 194},
        {"attack, budget 999", Phase::BuildAttackSubmarine, 500, 0, 999, 0, 0, 161},
        {"attack, goods 999", Phase::BuildAttackSubmarine, 500, 0, 1000, 999, 0, 162},
        {"attack, nuclear material 999", Phase::BuildAttackSubmarine, 500, 0, 1000, 1000, 999, 163},
    };
    for (const Case& c : cases) {
        CityRecord& a = game.cities[kCity];
        a.nuclearTech = int16_t(c.tech);
        a.hasMissileSub = a.hasAttackSub = uint8_t(c.has);
        a.budget = int16_t(c.budget);
        a.goods = int16_t(c.goods);
        a.nuclearMaterial = int16_t(c.material);
        command(c.phase);
        expectRefused(c.message, c.what);
        // The title is string 122 plus the phase's index, shown even when the command is refused.
        EXPECT_EQ(std::string(game.commandTitle), str(122 + phaseIndex(c.phase))) << c.what;
        // A refusal spends nothing.
        EXPECT_EQ(a.budget, c.budget) << c.what;
    }
}

TEST_F(SubmarineTest, BuildsAtThePortCellEvenWithoutAPortAndEndsTheTurn) {
    // City 14 has no port; its port cell is row 0, column 0.
    CityRecord& a = game.cities[14];
    a.nuclearTech = 500;
    a.budget = a.goods = a.nuclearMaterial = 2500;
    a.hasMissileSub = a.hasAttackSub = 0;
    // The load left from a sunk submarine must be reset when a new one is built.
    a.missileSubLoad = 2;  // left from a submarine sunk with its weapons
    // Stale positions must be replaced by the port cell.
    a.missileSubRow = a.attackSubRow = 9;
    giveTurn(14);
    command(Phase::BuildMissileSubmarine);
    EXPECT_EQ(std::string(game.messageText), str(200));
    // Answering no cancels the build without spending.
    answer(false);
    expectCancelled();
    EXPECT_FALSE(a.hasMissileSub);
    EXPECT_EQ(a.budget, 2500);

    command(Phase::BuildMissileSubmarine);
    answer(true);
    expectTurnEnded(str(196));
    EXPECT_TRUE(a.hasMissileSub);
    EXPECT_EQ(a.missileSubRow, 0);
    EXPECT_EQ(a.missileSubCol, 0);
    EXPECT_EQ(a.missileSubLoad, 0);
    // Each resource drops by 1500: 2500 - 1500 = 1000.
    EXPECT_EQ(a.budget, 1000);
    EXPECT_EQ(a.goods, 1000);
    EXPECT_EQ(a.nuclearMaterial, 1000);

    giveTurn(14);
    command(Phase::BuildAttackSubmarine);
    EXPECT_EQ(std::string(game.messageText), str(201));
    answer(true);
    expectTurnEnded(str(196));
    EXPECT_TRUE(a.hasAttackSub);
    EXPECT_EQ(a.attackSubRow, 0);
    EXPECT_EQ(a.attackSubCol, 0);
    // The attack submarine takes 1000 more from budget and nuclear material, leaving 0.
    EXPECT_EQ(a.budget, 0);
    EXPECT_EQ(a.nuclearMaterial, 0);
}

TEST_F(SubmarineTest, OrderRefusalsInOrder) {
    struct Case {
        const char* what;
        Phase phase;
        bool missileSub, attackSub, ordered;
        int load, weapons, message;
    };
    // Checks run in this order: the submarine exists, it has no order yet, then the load or the
    // city's weapons, then range. Resupply is refused once two weapons are loaded.
    const Case cases[] = {
        {"move, no missile submarine", Phase::MoveMissileSubmarine, false, true, true, 1, 1, 202},
        {"move, missile submarine ordered", Phase::MoveMissileSubmarine, true, false, true, 1, 1,
         216},
        {"move, no attack submarine", Phase::MoveAttackSubmarine, true, false, true, 1, 1, 203},
        {"move, attack submarine ordered", Phase::MoveAttackSubmarine, false, true, true, 1, 1,
         216},
        {"launch, no missile submarine", Phase::SubmarineLaunch, false, true, true, 0, 1, 202},
        {"launch, ordered", Phase::SubmarineLaunch, true, true, true, 0, 1, 216},
        {"launch, nothing loaded", Phase::SubmarineLaunch, true, true, false, 0, 1, 206},
        {"launch, nothing in range of the submarine", Phase::SubmarineLaunch, true, true, false, 1,
         1, 192},
        {"resupply, no missile submarine", Phase::SubmarineResupply, false, true, true, 2, 0, 202},
        {"resupply, ordered", Phase::SubmarineResupply, true, true, true, 2, 0, 216},
        {"resupply, no weapons in the city", Phase::SubmarineResupply, true, true, false, 2, 0,
         190},
        {"resupply, two loaded", Phase::SubmarineResupply, true, true, false, 2, 1, 208},
    };
    // Given no cities, so the loaded launch case has no target in range.
    onlyForeign({});
    for (const Case& c : cases) {
        CityRecord& a = game.cities[kCity];
        a.hasMissileSub = c.missileSub;
        a.hasAttackSub = c.attackSub;
        a.missileSubLoad = int16_t(c.load);
        a.nuclearWeapons = int16_t(c.weapons);
        game.missileSubOrdered = game.attackSubOrdered = c.ordered;
        command(c.phase);
        expectRefused(c.message, c.what);
        EXPECT_EQ(std::string(game.commandTitle), str(122 + phaseIndex(c.phase))) << c.what;
        EXPECT_EQ(a.missileSubLoad, c.load) << c.what;
        // A refused order leaves the load and the order flags as they were.
        EXPECT_EQ(game.missileSubOrdered, c.ordered) << c.what;
    }
}

TEST_F(SubmarineTest, MoveOrderGoesToAnySeaCellAndBackToTheMenu) {
    ASSERT_TRUE(isSeaCell(kFarRow, kFarCol));
    command(Phase::MoveMissileSubmarine);
    // During the cell pick the map is centred on the missile submarine.
    EXPECT_EQ(game.focusCity, kMissileSubObject + kCity);
    EXPECT_EQ(game.inputMode, kInputSeaCell);
    EXPECT_EQ(std::string(game.messageText), str(204));
    clickCell(kFarRow, kFarCol);
    const CityRecord& a = game.cities[kCity];
    EXPECT_EQ(a.missileSubRow, kFarRow);
    EXPECT_EQ(a.missileSubCol, kFarCol);
    EXPECT_EQ(game.missileSubOrdered, 1);
    EXPECT_EQ(game.attackSubOrdered, 0);
    EXPECT_EQ(game.focusCity, kCity);
    EXPECT_EQ(game.inputMode, kInputIdle);
    EXPECT_EQ(std::string(game.messageText), str(205));
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
    // After the move the menu comes back at step 1 behind a reading pause later than the fixture's
    // pausedBefore.
    EXPECT_GT(game.resumeTime, pausedBefore);
    // It is drawn where it went: the bare map there looks different.
    Surface& dc = windowSurface(WindowId::Main);
    const ScreenRect s = toScreenRect(game.focusCity, missileSubSquare(kCity));
    // The pixels of the submarine's square after the move; redrawing the bare map there must give
    // different pixels.
    auto square = [&] {
        std::vector<uint8_t> v;
        for (int y = s.top; y < s.bottom; ++y)
            v.insert(v.end(), dc.row(y) + s.left, dc.row(y) + s.right);
        return v;
    };
    const auto drawn = square();
    showMap(dc, game.focusCity);
    EXPECT_NE(square(), drawn);

    // The missile submarine has had its order; the attack submarine has not.
    command(Phase::SubmarineResupply);
    expectRefused(216);
    command(Phase::MoveAttackSubmarine);
    EXPECT_EQ(game.focusCity, kAttackSubObject + kCity);
    // The attack submarine takes its own order, here to cell (0, 0).
    clickCell(0, 0);
    EXPECT_EQ(a.attackSubRow, 0);
    EXPECT_EQ(a.attackSubCol, 0);
    EXPECT_EQ(game.attackSubOrdered, 1);
    EXPECT_EQ(game.phaseStep, 1);
}

TEST_F(SubmarineTest, MoveCancelledOrToItsOwnCellIsNoOrder) {
    const struct {
        const char* what;
        std::function<void()> act;
    } cases[] = {
        {"Escape", [this] { pressEscape(); }},
        {"キャンセル", [this] { clickCancel(); }},
        {"its own cell", [this] { clickCell(2, 19); }},
        {"a land cell, which is never offered",
         [this] {
             ASSERT_FALSE(isSeaCell(1, 5));
             game.selectedCell = 1 * kSeaCols + 5;
             ++game.phaseStep;
             step();
         }},
    };
    for (const auto& c : cases) {
        command(Phase::MoveMissileSubmarine);
        c.act();
        expectCancelled(c.what);
        EXPECT_EQ(game.missileSubOrdered, 0) << c.what;
        EXPECT_EQ(game.cities[kCity].missileSubCol, 19) << c.what;
        // After any of these, one more step brings back the command menu centred on the city.
        step();  // the command menu, centred on the city again
        EXPECT_EQ(game.focusCity, kCity) << c.what;
        EXPECT_EQ(game.phaseStep, 2) << c.what;
    }
}

TEST_F(SubmarineTest, LaunchFromTheSubmarineReachesWhatTheCityCannotAndKeepsTheTurn) {
    onlyForeign({25, 14}, 3);
    // City 14 moves within reach of city 12 but, unlike city 25, outside the far submarine's
    // reach.
    placeCity(14, 316 + 30, 39);  // within the city's own range
    CityRecord& a = game.cities[kCity];
    a.missileSubRow = kFarRow;
    a.missileSubCol = kFarCol;
    game.cities[25].nuclearWeapons = 0;
    const int population = game.cities[25].population;

    command(Phase::SubmarineLaunch);
    EXPECT_EQ(game.focusCity, kMissileSubObject + kCity);
    EXPECT_EQ(game.inputMode, kInputNuclearTarget);
    // Targets are marked by distance from the submarine: city 25 is 38 pixels away, city 12 203.
    EXPECT_EQ(game.cities[25].mark, 1);
    EXPECT_EQ(game.cities[14].mark, 0);  // near the city, far from the submarine
    EXPECT_EQ(a.mark, 0);                // the city stays dimmed
    pressEscape();
    expectCancelled();
    EXPECT_EQ(a.missileSubLoad, 1);
    EXPECT_EQ(game.missileSubOrdered, 0);

    command(Phase::SubmarineLaunch);
    clickCity(25);
    EXPECT_EQ(std::string(game.commandTitle), str(146) + str(151) + cityName(25));
    EXPECT_EQ(std::string(game.messageText), cityName(25) + str(193));
    answer(true);
    EXPECT_EQ(a.missileSubLoad, 0);
    // The weapon comes from the submarine's load; the city's stock stays at 3.
    EXPECT_EQ(a.nuclearWeapons, 3);
    EXPECT_EQ(game.missileSubOrdered, 1);
    EXPECT_EQ(game.phase, Phase::NuclearStrike);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.selectedCity, 25);
    EXPECT_EQ(game.focusCity, kMissileSubObject + kCity);

    // The strike returns to SubmarineLaunch at step 5 with city 25's population reduced; the next
    // step goes back to the menu.
    stepTo(Phase::SubmarineLaunch, 5);
    EXPECT_LT(game.cities[25].population, population);
    step();
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.focusCity, kCity);

    // The city itself may still fire, at what its own range reaches.
    command(Phase::NuclearLaunch);
    EXPECT_EQ(game.cities[14].mark, 1);
    EXPECT_EQ(game.cities[25].mark, 0);
    clickCity(14);
    answer(true);
    EXPECT_EQ(game.phase, Phase::NuclearStrike);
    EXPECT_EQ(a.nuclearWeapons, 2);
}

TEST_F(SubmarineTest, ResupplyBringsTheSubmarineHomeAndLoadsOneWeapon) {
    CityRecord& a = game.cities[kCity];
    a.missileSubRow = kFarRow;
    a.missileSubCol = kFarCol;
    command(Phase::SubmarineResupply);
    // Resupply moves the submarine back to the port cell, raises its load from 1 to 2 and takes
    // one weapon from the city.
    EXPECT_EQ(a.missileSubRow, 2);
    EXPECT_EQ(a.missileSubCol, 19);
    EXPECT_EQ(a.missileSubLoad, 2);
    EXPECT_EQ(a.nuclearWeapons, 2);
    EXPECT_EQ(game.missileSubOrdered, 1);
    EXPECT_EQ(std::string(game.messageText), str(209));
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_GT(game.resumeTime, pausedBefore);
}

TEST_F(SubmarineTest, OrderFlagsLastTheTurnAndTravelInSaveFiles) {
    game.missileSubOrdered = 1;
    game.attackSubOrdered = 1;
    // A round trip through the save format must keep both order flags.
    const std::optional<SaveImage> image = decodeSaveFile(encodeSaveFile({}));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->missileSubOrdered, 1);
    EXPECT_EQ(image->attackSubOrdered, 1);

    // The next turn of the city starts with both submarines free.
    game.phase = Phase::PlayerTurn;
    game.phaseStep = 0;
    // Step 0 of a new player turn clears both flags, so the move order is offered again.
    playerTurn();
    EXPECT_EQ(game.missileSubOrdered, 0);
    EXPECT_EQ(game.attackSubOrdered, 0);
    command(Phase::MoveMissileSubmarine);
    EXPECT_EQ(game.inputMode, kInputSeaCell);
}
