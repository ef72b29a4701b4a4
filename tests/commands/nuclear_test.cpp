/*
 * Checks the nuclear commands, namely launch, manufacture and development, on the WeaponsTest
 * fixture from the turn of a city given weapons and technology. Cases put foreign cities in place
 * and start a command, then answer its target choice or yes/no question and step the engine. They
 * check the refusal message, the marks on the map, the stocks spent and the phase the command ends
 * in. A confirmed launch hands control to the strike phase, which comes back through step 5 of the
 * launch before the turn ends at step 3.
 */
#include "commands/nuclear.h"

#include <functional>

#include "input/ten_key.h"
#include "weapons_support.h"

class NuclearTest : public WeaponsTest {
  protected:
    // City 12 of the player, at (316, 39) in the map's middle fifth, with
    // weapons and technology 350: a range of 50 pixels.
    void SetUp() override {
        WeaponsTest::SetUp();
        CityRecord& a = game.cities[kCity];
        a.nuclearTech = 350;
        a.nuclearWeapons = 2;
        giveTurn(kCity);
    }
    static constexpr int kCity = 12;
};

// Weapons are checked before range: the first case has a target close enough yet gets the other
// message.
TEST_F(NuclearTest, LaunchRefusalsInOrder) {
    struct Case {
        const char* what;
        int weapons, tech;
        std::initializer_list<int> foreign;
        int message;
    };
    const Case cases[] = {
        {"no weapons, though a target is near", 0, 900, {14}, 190},
        {"technology 250 reaches nothing", 3, 250, {14}, 192},
        {"the neighbour lies beyond the range", 3, 260, {14}, 192},
        {"only own cities in range", 3, 9999, {}, 192},
    };
    // Each case restarts the command at the same turn, and a refusal leaves the weapons as they
    // were.
    for (const Case& c : cases) {
        onlyForeign(c.foreign);
        game.cities[kCity].nuclearWeapons = int16_t(c.weapons);
        game.cities[kCity].nuclearTech = int16_t(c.tech);
        command(Phase::NuclearLaunch);
        expectRefused(c.message, c.what);
        EXPECT_EQ(std::string(game.commandTitle), str(139)) << c.what;
        EXPECT_EQ(game.cities[kCity].nuclearWeapons, c.weapons) << c.what;
    }
}

TEST_F(NuclearTest, TargetsAreForeignCitiesStrictlyWithinRange) {
    onlyForeign({14, 18, 20}, 2);
    placeCity(14, 316 + 49, 39);  // 49 pixels: a target
    placeCity(18, 316, 39 + 50);  // 50 pixels: out of range
    placeCity(15, 316 + 20, 39);  // in range but the player's own
    placeCity(20, 316, 39 + 30);  // also a target, not a neighbour
    command(Phase::NuclearLaunch);
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.inputMode, kInputNuclearTarget);
    EXPECT_EQ(std::string(game.messageText), str(191));
    // The acting city is marked 2, each target 1 and every other city 0.
    for (int c = 0; c < kCityCount; ++c) {
        const int expected = c == kCity ? 2 : (c == 14 || c == 20) ? 1 : 0;
        EXPECT_EQ(game.cities[c].mark, expected) << "city " << c;
    }
    // A point just beside out-of-range city 18, placed at (316, 89), picks nothing.
    EXPECT_FALSE(inPickRegion(316 + 4, 39 + 54));  // city 18
}

TEST_F(NuclearTest, RangeIsMeasuredAcrossTheMapsWrap) {
    // City 0 at the map's left edge and city 34 at its right edge are 117
    // pixels apart the short way round.
    giveTurn(0);
    game.cities[0].nuclearWeapons = 1;
    onlyForeign({34});
    // Technology 800 falls short of the 117 pixels, and 850 reaches them.
    for (int tech : {800, 850}) {
        game.cities[0].nuclearTech = int16_t(tech);
        command(Phase::NuclearLaunch);
        if (tech == 800) {
            expectRefused(192, "range 117 does not reach");
            continue;
        }
        EXPECT_EQ(game.cities[34].mark, 1) << "range 122";
        clickCity(34);
        // Clicking the target moves the command to step 3, where the launch question waits.
        EXPECT_EQ(game.phaseStep, 3);
    }
}

TEST_F(NuclearTest, EveryCancellationKeepsTheWeapon) {
    onlyForeign({14});
    struct Case {
        const char* what;
        bool atQuestion;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"Escape at the target", false, [this] { pressEscape(); }},
        {"キャンセル at the target", false, [this] { clickCancel(); }},
        {"いいえ at the question", true, [this] { answer(false); }},
        {"Escape at the question", true, [this] { pressEscape(); }},
    };
    for (const Case& c : cases) {
        command(Phase::NuclearLaunch);
        // The two question cases first click the target so that the yes/no is asked.
        if (c.atQuestion) clickCity(14);
        c.act();
        expectCancelled(c.what);
        // Weapons stay at SetUp's 2 whichever way the launch is left.
        EXPECT_EQ(game.cities[kCity].nuclearWeapons, 2) << c.what;
        EXPECT_EQ(game.inputMode, kInputIdle) << c.what;
    }
}

TEST_F(NuclearTest, ConfirmedLaunchHandsTheTargetToTheStrikeAndEndsTheTurn) {
    onlyForeign({14}, 3);
    game.cities[14].nuclearWeapons = 0;  // nothing to intercept with
    game.cities[14].pollution = 10;
    command(Phase::NuclearLaunch);
    clickCity(14);
    EXPECT_EQ(std::string(game.commandTitle), str(139) + str(151) + cityName(14));
    EXPECT_EQ(std::string(game.messageText), cityName(14) + str(193));
    // While the question waits, both the target and the launching city carry mark 2.
    EXPECT_EQ(game.cities[14].mark, 2);
    EXPECT_EQ(game.cities[kCity].mark, 2);
    answer(true);
    // The weapon is spent on the yes, before any strike runs.
    EXPECT_EQ(game.cities[kCity].nuclearWeapons, 1);
    EXPECT_EQ(game.phase, Phase::NuclearStrike);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.selectedCity, 14);
    EXPECT_EQ(game.actingCity, kCity);
    EXPECT_EQ(game.focusCity, kCity);

    // The strike comes back through step 5 of the launch, and the target's pollution has risen by
    // 50.
    stepTo(Phase::NuclearLaunch, 5);
    EXPECT_EQ(game.cities[14].pollution, 60);
    step();
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 3);
    EXPECT_GT(game.resumeTime, pausedBefore);
    // The target's mark returns to 1 and the city list is invalidated.
    EXPECT_EQ(game.cities[14].mark, 1);
    EXPECT_GT(host.invalidations[WindowId::CityList], 0);
}

TEST_F(NuclearTest, AnInterceptedMissileIsSpentAllTheSame) {
    onlyForeign({14}, 3);
    game.cities[14].nuclearWeapons = 3;
    game.cities[14].nuclearTech = 9999;  // always shoots the missile down
    const CityRecord before = game.cities[14];
    command(Phase::NuclearLaunch);
    clickCity(14);
    answer(true);
    stepTo(Phase::NuclearLaunch, 5);
    step();
    // The launcher still loses its weapon, while the target spends one of its own on the
    // interception and takes no harm.
    EXPECT_EQ(game.cities[kCity].nuclearWeapons, 1);
    EXPECT_EQ(game.cities[14].nuclearWeapons, 2);
    EXPECT_EQ(game.cities[14].pollution, before.pollution);
    EXPECT_EQ(game.cities[14].troops, before.troops);
    EXPECT_EQ(game.phaseStep, 3);
}

TEST_F(NuclearTest, ManufactureChecksInOrderAgainstTheWholeCost) {
    // At technology 300 a weapon costs 452 of each stock.
    struct Case {
        const char* what;
        int tech, budget, goods, material, weapons, message;
    };
    // Each case fails the check its message names while the earlier checks pass, in the order
    // technology, budget, goods, nuclear material and weapon count.
    const Case cases[] = {
        {"technology 299", 299, 0, 0, 0, 9999, 198},
        {"budget 451", 300, 451, 0, 0, 9999, 161},
        {"goods 451, the rest enough", 300, 452, 451, 452, 0, 162},
        {"nuclear material 451", 300, 452, 452, 451, 9999, 163},
        {"9999 weapons", 300, 452, 452, 452, 9999, 194},
    };
    for (const Case& c : cases) {
        CityRecord& a = game.cities[kCity];
        a.nuclearTech = int16_t(c.tech);
        a.budget = int16_t(c.budget);
        a.goods = int16_t(c.goods);
        a.nuclearMaterial = int16_t(c.material);
        a.nuclearWeapons = int16_t(c.weapons);
        giveTurn(kCity);
        command(Phase::NuclearManufacture);
        expectRefused(c.message, c.what);
        EXPECT_EQ(a.budget, c.budget) << c.what;
        EXPECT_EQ(a.nuclearWeapons, c.weapons) << c.what;
    }
}

TEST_F(NuclearTest, ManufactureBuildsExactlyOneWeaponOnYes) {
    CityRecord& a = game.cities[kCity];
    a.nuclearTech = 300;
    a.budget = 2000;
    a.goods = 1000;
    a.nuclearMaterial = 452;
    a.nuclearWeapons = 4;
    giveTurn(kCity);
    // prices[3] holds the weapon's cost at technology 300 once the turn is given.
    ASSERT_EQ(game.prices[3], 452);
    command(Phase::NuclearManufacture);
    EXPECT_EQ(std::string(game.messageText), str(195));
    // No leaves everything as it was.
    answer(false);
    expectCancelled();
    EXPECT_EQ(a.nuclearWeapons, 4);

    command(Phase::NuclearManufacture);
    answer(true);
    expectTurnEnded(str(196));
    // Yes takes 452 from each stock: 2000 becomes 1548, 1000 becomes 548 and 452 becomes 0.
    EXPECT_EQ(a.budget, 1548);
    EXPECT_EQ(a.goods, 548);
    EXPECT_EQ(a.nuclearMaterial, 0);
    EXPECT_EQ(a.nuclearWeapons, 5);
}

TEST_F(NuclearTest, DevelopmentInvestsTheEnteredAmount) {
    CityRecord& a = game.cities[kCity];
    a.nuclearTech = 455;
    // Budget is checked before goods; a budget of 5 passes, so 0 goods is refused on its own.
    for (auto [budget, goods, message] : {std::tuple{0, 50, 161}, {5, 0, 162}}) {
        a.budget = int16_t(budget);
        a.goods = int16_t(goods);
        command(Phase::NuclearDevelopment);
        expectRefused(message);
    }
    a.budget = 200;
    a.goods = 150;
    command(Phase::NuclearDevelopment);
    // The range ends at 150, the goods, below the budget of 200.
    EXPECT_EQ(std::string(game.messageText), str(177) + "(1...150)");
    tenKeyPress(kTenKeyEnter);  // nothing entered
    step();
    expectCancelled();

    command(Phase::NuclearDevelopment);
    // 9, 9 and Enter on the pad enter 99.
    for (int key : {9, 9, int(kTenKeyEnter)}) tenKeyPress(key);
    step();
    expectTurnEnded("核技術が 18 増えました");
    // Investing 99 raises technology from 455 to 473, the 18 of the message, and takes 99 from
    // both budget and goods.
    EXPECT_EQ(a.nuclearTech, 473);
    EXPECT_EQ(a.budget, 101);
    EXPECT_EQ(a.goods, 51);
}
