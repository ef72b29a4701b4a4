// Ten years of a world run by the four computer powers alone, through the
// real engine on the headless host: every phase the computer enters must
// come back, and no city figure may leave the rules' bounds.
#include <set>

#include "computer_world.h"
#include "resolution_support.h"

namespace {

// One checked figure: a pointer to an int16_t member of CityRecord, read through .* for every
// city, with inclusive bounds.
struct Bound {
    const char* name;
    int16_t CityRecord::*field;
    int low, high;
};

// Owner must stay in 0 to 3 and pollution may not pass 149; every other figure must stay within 0
// to 9999.
constexpr Bound kBounds[] = {
    {"owner", &CityRecord::owner, 0, 3},
    {"pollution", &CityRecord::pollution, 0, 149},
    {"budget", &CityRecord::budget, 0, 9999},
    {"goods", &CityRecord::goods, 0, 9999},
    {"economy", &CityRecord::economy, 0, 9999},
    {"population", &CityRecord::population, 0, 9999},
    {"troops", &CityRecord::troops, 0, 9999},
    {"armament", &CityRecord::armament, 0, 9999},
    {"nuclearMaterial", &CityRecord::nuclearMaterial, 0, 9999},
    {"nuclearWeapons", &CityRecord::nuclearWeapons, 0, 9999},
    {"nuclearTech", &CityRecord::nuclearTech, 0, 9999},
    {"missileSubLoad", &CityRecord::missileSubLoad, 0, 9999},
};

}  // namespace

class LongRunTest : public ResolutionTest {};

// Each of the four seeds runs until 120 month changes or 2,000,000 ticks, whichever comes first; a
// world that stops advancing months ends on the tick cap and fails the months check instead of
// looping forever.
TEST_F(LongRunTest, TenYearsOfComputerTurnsKeepEveryFigureWithinItsBounds) {
    for (uint32_t seed : {1u, 77u, 2024u, 31337u}) {
        newComputerWorld(seed);
        startEngineTimer();
        std::set<Phase> phasesSeen;
        int months = 0, lastMonth = game.month, ticks = 0;
        while (months < 120 && ticks < 2'000'000) {
            // Moving the clock to resumeTime skips each pause, so a tick does not have to wait it
            // out.
            if (game.resumeTime > host.now) host.now = game.resumeTime;
            ASSERT_TRUE(host.tick());
            ++ticks;
            phasesSeen.insert(game.phase);
            // A phase outside these four means some computer phase did not hand control back.
            ASSERT_TRUE(game.phase == Phase::Month || game.phase == Phase::ComputerTurn ||
                        game.phase == Phase::Battle || game.phase == Phase::NuclearStrike)
                << "seed " << seed << " phase " << game.phase << " step " << game.phaseStep;
            // Months are counted by any change of game.month, so the wrap from the last month to
            // the first counts as well.
            if (game.month != lastMonth) {
                ++months;
                lastMonth = game.month;
            }
            for (int c = 0; c < kCityCount; ++c)
                for (const Bound& b : kBounds) {
                    const int v = game.cities[c].*b.field;
                    ASSERT_TRUE(v >= b.low && v <= b.high)
                        << "seed " << seed << " " << game.year << "/" << game.month << " city " << c
                        << " " << b.name << " " << v;
                }
            ASSERT_GE(game.attackingTroops, 0);
        }
        EXPECT_EQ(months, 120) << "seed " << seed;
        EXPECT_EQ(game.year, 2020);
        // Each seed must produce at least one battle and one nuclear strike, so the bounds are
        // also checked through those handlers.
        EXPECT_TRUE(phasesSeen.count(Phase::Battle)) << "no battle in ten years, seed " << seed;
        EXPECT_TRUE(phasesSeen.count(Phase::NuclearStrike))
            << "no nuclear strike in ten years, seed " << seed;
    }
}
