/*
 * Drives the nuclear-strike phase from launch to hand-back and checks its reports, sounds, timing,
 * damage and interception. The fixture gives launcher 33 and target 0 equal technology and leaves
 * the target unarmed. launch() sets the acting, selected and focus cities and resets phaseStep to
 * 0, while strike() runs the launch step, moves the clock to its resume time, runs the flight step
 * and times only that second step. Expected damage comes from replaying the same seed before the
 * strike, and missileImage is also called directly to check the missile's orientation.
 */
#include "resolution/nuclear_strike.h"

#include <cmath>

#include "resolution_support.h"
#include "rules/world.h"
#include "view/graphics.h"
#include "view/surface.h"

namespace {

constexpr int kLauncher = 33,
              kTarget = 0;  // Port Moresby's neighbour Honolulu, across the map's edge

}  // namespace

class StrikeTest : public ResolutionTest {
  protected:
    void SetUp() override {
        ResolutionTest::SetUp();
        // With equal technology of 400 on both sides the interception odds are fixed, and with no
        // weapons the target cannot intercept unless a test arms it.
        launcher().nuclearTech = 400;
        target().nuclearTech = 400;
        target().nuclearWeapons = 0;
    }
    CityRecord& launcher() { return game.cities[kLauncher]; }
    CityRecord& target() { return game.cities[kTarget]; }
    void launch(bool fromSubmarine) {
        game.actingCity = kLauncher;
        game.selectedCity = kTarget;
        // A submarine launch is marked in focusCity by offsetting the launcher's index by
        // kMissileSubObject.
        game.focusCity = int16_t(fromSubmarine ? kMissileSubObject + kLauncher : kLauncher);
        game.phase = Phase::NuclearStrike;
        game.phaseStep = 0;
    }
    // The flight and its outcome (step 1); returns the virtual time it took.
    uint32_t strike() {
        launch(false);
        step();
        // The clock is moved past the launch report's pause before timing starts, so the measured
        // span is the flight and the explosion alone.
        const uint32_t start = host.now = game.resumeTime;
        step();
        return host.now - start;
    }
};

TEST_F(StrikeTest, ReportsNameTheCityButNeverTheSubmarinesNation) {
    launcher().hasMissileSub = 1;
    launcher().missileSubRow = 8;
    launcher().missileSubCol = 38;
    const struct {
        bool fromSubmarine;
        std::string launchText, resultStart;
    } cases[] = {
        {false, city(kLauncher) + str(224) + nation(2) + str(232), nation(2) + str(233)},
        {true, str(244), str(245)},
    };
    // A city launch names the city and nation 2 in both reports, while a submarine launch uses
    // strings 244 and 245 with no nation; effects are cleared per case because they collect across
    // both steps.
    for (const auto& k : cases) {
        host.effects.clear();
        launch(k.fromSubmarine);
        step();
        EXPECT_EQ(game.reportText, k.launchText);
        EXPECT_EQ(game.reportPicture, 114);
        EXPECT_TRUE(host.shown[WindowId::Report]);
        step();
        EXPECT_EQ(game.reportText, k.resultStart + city(kTarget) + str(234));
        EXPECT_EQ(game.reportPicture, 113);
        EXPECT_EQ(host.effects, (std::vector<int>{163, 162}));
    }
}

TEST_F(StrikeTest, TheMissileFliesTheShortWayAcrossTheEdgeOfTheMap) {
    // In the launcher's view Tarawa stands at x 368 and Honolulu at 419.
    const int dx = 419 - 368, dy = 94 - 134;
    // Frames are half the distance with 20000 added under the root: 51² + 40² + 20000 = 24201,
    // whose root 155.6 truncates to 155, and 155 / 2 = 77.
    const int frames = int(std::sqrt(double(dx * dx + dy * dy + 20000))) / 2;
    EXPECT_EQ(frames, 77);
    // Watched frame by frame or not, the flight takes its time and leaves the
    // same picture and the same figures.
    loadGraphics();
    const GameState before = game;
    std::vector<uint8_t> pictures[2];
    GameState after[2];
    // The same strike runs twice from one saved state, first unwatched and then watched, to show
    // that drawing every frame changes neither the timing nor the result.
    for (const bool watched : {false, true}) {
        game = before;
        host.watched = watched;
        const int presents = host.presents[WindowId::Main];
        // Each flight frame costs 34 and the explosion takes six frames of 170: 77 × 34 + 6 × 170
        // = 2618 + 1020 = 3638.
        EXPECT_EQ(strike(), uint32_t(frames * 34 + 6 * 170));  // the flight and the explosion
        // Unwatched, only the six explosion frames need to be presented; watched, every flight
        // frame is presented as well.
        EXPECT_GE(host.presents[WindowId::Main] - presents, watched ? frames + 6 : 6);
        pictures[watched] = windowSurface(WindowId::Main).pixels;
        after[watched] = game;
    }
    releaseGraphics();
    EXPECT_EQ(pictures[0], pictures[1]);
    EXPECT_EQ(after[0].randomSeed, after[1].randomSeed);
    EXPECT_EQ(after[0].cities[kTarget].population, after[1].cities[kTarget].population);
}

TEST_F(StrikeTest, AHitLeavesItsShareOfEachFigureInTheOrderOfTheDraws) {
    for (uint32_t seed = 1; seed < 40; ++seed) {
        CityRecord& t = target();
        t.pollution = int16_t(seed * 4);  // up to 156: the cap is tried too
        t.economy = 1000;
        // With seed 1 the target has a single troop, so the troop share (400 to 599) × 1 / 1000
        // truncates to 0.
        t.troops = int16_t(seed == 1 ? 1 : 2000);
        t.population = 1000;
        game.randomSeed = seed;
        // The three draws are replayed in the order the strike makes them. Economy keeps 400 to
        // 599 per thousand, troops the same range, and population 700 to 899; for example, a draw
        // leaving 123 after % 200 gives economy (400 + 123) × 1000 / 1000 = 523.
        const int economy = (400 + nextRandom() % 200) * 1000 / 1000;
        const int troops = (400 + nextRandom() % 200) * t.troops / 1000;
        const int population = (700 + nextRandom() % 200) * 1000 / 1000;
        // Reseeding makes the strike's damage draws repeat the three just taken, so any other
        // order or any extra draw before them would fail the comparisons.
        game.randomSeed = seed;
        strike();
        // Pollution rises by 50 and is capped at 149; seed 39 starts at 156 and ends at 149.
        EXPECT_EQ(t.pollution, std::min(int(seed) * 4 + 50, 149));
        EXPECT_EQ(t.economy, economy);
        EXPECT_EQ(t.troops, troops);
        EXPECT_EQ(t.population, population);
        EXPECT_GE(t.economy, 400);
        EXPECT_LE(t.economy, 599);
        EXPECT_GE(t.population, 700);
        EXPECT_LE(t.population, 899);
        EXPECT_EQ(t.nuclearWeapons, 0);
    }
}

TEST_F(StrikeTest, InterceptionDependsOnTheTechnologiesAndCostsOneWeapon) {
    const struct {
        int attackerTech, defenderTech;
        double through;  // the share of missiles that get through
    } cases[] = {{400, 400, 99.0 / 200}, {400, 200, 149.0 / 200}, {400, 800, 0.0}};
    // Each case runs 1000 strikes and compares the share of hits with the expected rate within
    // 0.05. Equal technology lets 99 in 200 through, half the attacker's lets 149 in 200 through,
    // and twice the attacker's stops every missile.
    for (const auto& k : cases) {
        launcher().nuclearTech = int16_t(k.attackerTech);
        target().nuclearTech = int16_t(k.defenderTech);
        int hits = 0;
        const int trials = 1000;
        for (int i = 0; i < trials; ++i) {
            CityRecord& t = target();
            t.nuclearWeapons = 5;
            t.economy = 1000;
            t.pollution = 0;
            strike();
            // An unchanged weapon count marks a hit; an interception spends one of the five and
            // leaves economy and pollution untouched.
            if (t.nuclearWeapons == 5) {
                ++hits;
                EXPECT_EQ(game.reportPicture, 113);
            } else {
                EXPECT_EQ(t.nuclearWeapons, 4);
                EXPECT_EQ(t.economy, 1000);
                EXPECT_EQ(t.pollution, 0);
                EXPECT_EQ(game.reportPicture, 117);
                EXPECT_EQ(game.reportText, nation(2) + str(233) + city(kTarget) + str(235));
            }
        }
        EXPECT_NEAR(double(hits) / trials, k.through, 0.05) << k.defenderTech;
    }
}

TEST_F(StrikeTest, EachLauncherGetsItsTurnBack) {
    const struct {
        int owner;
        bool fromSubmarine;
        Phase phase;
        int phaseStep;
    } cases[] = {{2, false, Phase::ComputerTurn, kComputerTurnDecided},
                 {2, true, Phase::ComputerTurn, kComputerTurnDecide},
                 {4, false, Phase::NuclearLaunch, kLaunchAfterStrike},
                 {4, true, Phase::SubmarineLaunch, kLaunchAfterStrike}};
    // Owner 2 returns to the computer turn, at the decided step from a city and at the decide step
    // from a submarine. Owner 4 returns to the launch phase that matches its launch. The three
    // steps are the launch, the flight and the closing of the report.
    for (const auto& k : cases) {
        launcher().owner = int16_t(k.owner);
        launch(k.fromSubmarine);
        step();
        step();
        step();
        EXPECT_EQ(game.phase, k.phase);
        EXPECT_EQ(game.phaseStep, k.phaseStep);
        EXPECT_FALSE(host.shown[WindowId::Report]);
    }
}

TEST_F(StrikeTest, TheMissilePointsAlongItsArc) {
    const struct {
        int i, n, dx, dy, image;
    } cases[] = {
        {50, 100, 200, 0, 3},    // level at mid-flight, flying right
        {50, 100, -200, 0, 9},   // flying left
        {0, 100, 10, 0, 0},      // climbing steeply at the start
        {99, 100, 10, 0, 6},     // diving at the end
        {0, 100, 200, -300, 1},  // a target far above: up and a little right
    };
    // missileImage picks an orientation image from frame i of n and the offset dx, dy; the cases
    // fix level flight both ways, the steep climb, the dive and a target far above.
    for (const auto& k : cases) EXPECT_EQ(missileImage(k.i, k.n, k.dx, k.dy), k.image) << k.i;
}
