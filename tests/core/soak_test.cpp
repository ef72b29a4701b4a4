// Many games played to the end by korvane-sim's policy, the rules' invariants
// checked after every month. A short run belongs to the suite; the sanitizer
// suite sets KORVANE_SOAK=long for many more games and years.
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/load_game.h"
#include "core/savefile.h"
#include "headless/sim.h"
#include "test_support.h"

namespace {

// What is wrong with the game as a month ends, or "" when nothing is.
std::string brokenInvariant() {
    bool seen[kCityCount] = {};
    for (int16_t c : game.turnOrder) {
        if (c < 0 || c >= kCityCount || seen[c]) return "the turn order is not a permutation";
        seen[c] = true;
    }
    for (int i = 0; i < kCityCount; ++i) {
        const CityRecord& c = game.cities[i];
        const std::string city = "city " + std::to_string(i) + ": ";
        if (c.pollution < 0 || c.pollution > 149)
            return city + "pollution " + std::to_string(c.pollution);
        const struct {
            const char* name;
            int16_t value;
        } stocks[] = {{"budget", c.budget},
                      {"goods", c.goods},
                      {"economy", c.economy},
                      {"population", c.population},
                      {"troops", c.troops},
                      {"armament", c.armament},
                      {"nuclear material", c.nuclearMaterial},
                      {"nuclear weapons", c.nuclearWeapons},
                      {"nuclear technology", c.nuclearTech},
                      {"ore", c.ore},
                      {"uranium", c.uranium},
                      {"missile submarine load", c.missileSubLoad}};
        for (const auto& s : stocks)
            if (s.value < 0) return city + s.name + " " + std::to_string(s.value);
    }
    if (!gameWithinSaveRanges()) return "a figure lies outside what a save file may hold";
    // The file this month would save is one the loader takes.
    if (!decodeSaveFile(encodeSaveFile({}))) return "the loader refuses the game's own save";
    return "";
}

class SimSoakTest : public GameTest {
  protected:
    // Plays one game with `args`, checking every month; false when the
    // game could not be played to its end.
    bool play(const std::vector<std::string>& args) {
        std::string broken, what;
        for (const std::string& a : args) what += a + " ";
        std::ostringstream out, err;
        const int code = runSim(args, out, err, [&](int month) {
            ++monthsChecked;
            if (broken.empty() && !(broken = brokenInvariant()).empty())
                broken = "month " + std::to_string(month) + ": " + broken;
        });
        setHost(&host);
        EXPECT_EQ(code, 0) << what << err.str();
        EXPECT_EQ(broken, "") << what << out.str();
        const std::string summary = out.str();
        EXPECT_TRUE(summary.find("reason=months") != std::string::npos ||
                    summary.find("reason=ending") != std::string::npos)
            << what << summary;
        return code == 0 && broken.empty();
    }

    // A new game whose player holds out: the city chosen, its troops and
    // armament at the most the rules allow, saved at the first command.
    std::string fortress(const std::string& seed, int city) {
        const std::string path = ::testing::TempDir() + "korvane-soak-" + seed + ".kvd";
        std::ostringstream out, err;
        EXPECT_EQ(runSim({"--seed", seed, "--city", std::to_string(city), "--out", path}, out, err),
                  0)
            << err.str();
        setHost(&host);
        EXPECT_EQ(loadGame(path.c_str()), LoadResult::Loaded);
        game.cities[city].troops = game.cities[city].armament = 9999;
        writeFile(path, encodeSaveFile({}));
        return path;
    }

    int monthsChecked = 0;
};

TEST_F(SimSoakTest, EveryMonthKeepsTheRulesInvariants) {
    const char* soak = std::getenv("KORVANE_SOAK");
    const bool longRun = soak && std::string(soak) == "long";
    // Games from every starting city; most end within a few years, the
    // player only passing. Games of a player that holds out run their
    // full length, while the computer powers fight on around it.
    const int seeds = longRun ? 5 : 1, months = longRun ? 120 : 36;
    const int holdOuts = longRun ? 35 : 4, holdOutMonths = longRun ? 120 : 60;
    for (int seed = 1; seed <= seeds; ++seed)
        for (int city = 0; city < kCityCount; ++city)
            if (!play({"--seed", std::to_string(seed * 1000 + city), "--city", std::to_string(city),
                       "--months", std::to_string(months)}))
                return;
    for (int k = 0; k < holdOuts; ++k) {
        const std::string seed = std::to_string(7000 + k);
        const std::string path = fortress(seed, k * 9 % kCityCount);
        if (!play({"--load", path, "--seed", seed, "--months", std::to_string(holdOutMonths)}))
            return;
        std::remove(path.c_str());
    }
    RecordProperty("months", monthsChecked);
    EXPECT_GT(monthsChecked, seeds * kCityCount);
}

}  // namespace
