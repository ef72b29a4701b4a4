// The scripted replays in replays/ played by korvane-sim on saved games made
// here: the effects of the player's nuclear, submarine and diplomacy
// commands must be in the file it writes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/savefile.h"
#include "core/test_support.h"
#include "core/text.h"
#include "headless/sim.h"
#include "resources/strings.h"
#include "rules/formulas.h"

namespace fs = std::filesystem;

namespace {

constexpr int kLondon = 12, kReykjavik = 10, kNewYork = 7, kBerlin = 14, kTokyo = 29;

class WeaponsSimTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() /
              ("korvane-weapons-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // London, Reykjavik and city 11 are the player's and act first, in
        // that order, so each replay ends at the next of them without a
        // computer turn in between.
        game.year = 2010;
        game.month = 1;
        for (int c : {kLondon, kReykjavik, 11}) game.cities[c].owner = kPlayerNation;
        int16_t order[kCityCount] = {kLondon, kReykjavik, 11};
        for (int c = 0, k = 3; c < kCityCount; ++c)
            if (c != kLondon && c != kReykjavik && c != 11) order[k++] = int16_t(c);
        std::copy(std::begin(order), std::end(order), game.turnOrder);
        game.turnIndex = 0;
        for (int c : {kLondon, kReykjavik}) {
            CityRecord& a = game.cities[c];
            a.budget = a.goods = a.nuclearMaterial = 3000;
            a.troops = 1000;
        }
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    // Saves the game made so far, plays `script` on it and reads back what
    // korvane-sim wrote. Each replay is played twice, drawing every picture
    // (for a screenshot) and drawing none: the game must not notice.
    SaveImage play(const std::string& script, std::vector<std::string> more = {}) {
        game.prices[3] = int16_t(nuclearWeaponCost(game.cities[kLondon].nuclearTech));
        const fs::path in = dir / "in.kvd";
        {
            const std::vector<uint8_t> bytes = encodeSaveFile({});
            std::ofstream f(in, std::ios::binary);
            f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        }
        // The browser edition's tests play the same replays on the same games.
        if (const char* keep = std::getenv("KORVANE_REPLAY_INPUTS"))
            fs::copy_file(in, fs::path(keep) / fs::path(script).replace_extension(".kvd"),
                          fs::copy_options::overwrite_existing);
        // The same arguments with a screenshot and without one.
        std::vector<std::string> drawn = more, unseen;
        for (std::size_t i = 0; i < more.size(); ++i)
            if (more[i] == "--screenshot")
                ++i;
            else
                unseen.push_back(more[i]);
        if (unseen.size() == more.size())
            drawn.insert(drawn.end(), {"--screenshot", (dir / "shot.png").string()});
        const std::vector<uint8_t> bytes = run(in, dir / "out.kvd", script, drawn);
        EXPECT_EQ(run(in, dir / "unseen.kvd", script, unseen), bytes) << "drawing changed the game";
        const std::optional<SaveImage> image = decodeSaveFile(bytes);
        if (!image) ADD_FAILURE() << "no save file written";
        return image.value_or(SaveImage{});
    }
    std::vector<uint8_t> run(const fs::path& in, const fs::path& out, const std::string& script,
                             std::vector<std::string> more) {
        std::vector<std::string> args = {
            "--load",   in.string(),
            "--out",    out.string(),
            "--script", std::string(KORVANE_SOURCE_DIR) + "/tests/commands/replays/" + script};
        args.insert(args.end(), more.begin(), more.end());
        std::ostringstream sout, serr;
        const int code = runSim(args, sout, serr);
        setHost(&host);
        EXPECT_EQ(code, 0) << serr.str();
        std::ifstream f(out, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), {}};
    }
    fs::path dir;
};

TEST_F(WeaponsSimTest, LaunchesFromTwoCities) {
    game.cities[kLondon].nuclearTech = 350;
    game.cities[kLondon].nuclearWeapons = 2;
    game.cities[kBerlin].nuclearWeapons = 0;
    game.cities[kBerlin].pollution = 0;
    game.cities[kReykjavik].nuclearTech = 900;
    game.cities[kReykjavik].nuclearWeapons = 1;
    CityRecord& shield = game.cities[kNewYork];
    shield.nuclearWeapons = 3;
    shield.nuclearTech = 9999;
    const CityRecord before = shield;
    const int16_t berlinEconomy = game.cities[kBerlin].economy;

    const SaveImage s = play("launches.txt");
    EXPECT_EQ(s.cities[kLondon].nuclearWeapons, 1);
    EXPECT_EQ(s.cities[kBerlin].pollution, 50);
    EXPECT_LT(s.cities[kBerlin].economy, berlinEconomy);
    EXPECT_EQ(s.cities[kReykjavik].nuclearWeapons, 0);
    EXPECT_EQ(s.cities[kNewYork].nuclearWeapons, 2);
    EXPECT_EQ(s.cities[kNewYork].pollution, before.pollution);
    EXPECT_EQ(s.cities[kNewYork].troops, before.troops);
    EXPECT_EQ(s.turnIndex, 2);  // city 11 has its turn: no computer turn came between
}

TEST_F(WeaponsSimTest, SubmarinesOrderedInTheTurnOfACityCommand) {
    CityRecord& a = game.cities[kLondon];
    a.nuclearTech = 350;
    a.nuclearWeapons = 2;
    a.hasMissileSub = a.hasAttackSub = 1;
    a.missileSubRow = 4;
    a.missileSubCol = 34;
    a.missileSubLoad = 1;
    a.attackSubRow = 2;
    a.attackSubCol = 19;
    game.cities[25].nuclearWeapons = 0;
    game.cities[25].pollution = 0;

    const SaveImage s = play("submarines.txt");
    const CityRecord& b = s.cities[kLondon];
    EXPECT_EQ(b.attackSubRow, 3);
    EXPECT_EQ(b.attackSubCol, 17);
    EXPECT_EQ(b.missileSubRow, 4);
    EXPECT_EQ(b.missileSubCol, 34);
    EXPECT_EQ(b.missileSubLoad, 0);
    EXPECT_EQ(s.cities[25].pollution, 50);
    EXPECT_EQ(b.nuclearWeapons, 3);
    const int cost = nuclearWeaponCost(350);
    EXPECT_EQ(b.budget, 3000 - cost);
    EXPECT_EQ(b.nuclearMaterial, 3000 - cost);
}

TEST_F(WeaponsSimTest, AThreatRefusedAndASurrenderAccepted) {
    game.cities[kBerlin].troops = 501;  // more than half of London's: refused
    const int16_t berlinBudget = game.cities[kBerlin].budget;
    game.cities[kNewYork].troops = 100;

    // With seed 0 the computer's first random 3 is 0: the surrender is taken.
    const SaveImage s = play("threats.txt", {"--seed", "0"});
    EXPECT_EQ(s.cities[kLondon].budget, 2900);
    EXPECT_EQ(s.cities[kBerlin].budget, berlinBudget);
    EXPECT_EQ(s.cities[kBerlin].owner, 1);
    EXPECT_EQ(s.cities[kReykjavik].budget, 2900);
    EXPECT_EQ(s.cities[kNewYork].owner, kPlayerNation);
    EXPECT_EQ(s.cities[kNewYork].troops, 500);
    EXPECT_EQ(s.cities[kReykjavik].troops, 500);
}

TEST_F(WeaponsSimTest, ASpyAndTheSpiedCityOnTheScreen) {
    const fs::path shot = dir / "spy.png";
    const SaveImage s = play("spy.txt", {"--screenshot", shot.string()});
    EXPECT_EQ(s.cities[kTokyo].spied, 1);
    EXPECT_EQ(s.cities[kLondon].budget, 2990);
    EXPECT_TRUE(fs::exists(shot));
    if (const char* keep = std::getenv("KORVANE_KEEP_SCREENSHOT")) fs::copy_file(shot, keep);
}

// A game in English: the prompts, titles and reports of a threat, a strike, the economy and an
// invasion read in English, with the nation's own name, and the file written is as in Japanese.
TEST_F(WeaponsSimTest, AnEnglishGame) {
    constexpr int kDakar = 11, kRome = 15, kCairo = 17;
    copyText(game.playerNationName(), "Albion", kNameSize);
    game.cities[kRome].owner = kPlayerNation;
    int16_t order[kCityCount] = {kLondon, kReykjavik, kDakar, kRome};
    for (int c = 0, k = 4; c < kCityCount; ++c)
        if (c != kLondon && c != kReykjavik && c != kDakar && c != kRome) order[k++] = int16_t(c);
    std::copy(std::begin(order), std::end(order), game.turnOrder);
    for (int c : {kDakar, kRome}) {
        CityRecord& a = game.cities[c];
        a.budget = a.goods = a.nuclearMaterial = 3000;
        a.troops = 1000;
    }
    game.cities[kBerlin].troops = 501;
    game.cities[kReykjavik].nuclearTech = 900;
    game.cities[kReykjavik].nuclearWeapons = 1;
    game.cities[kNewYork].nuclearWeapons = 3;
    game.cities[kNewYork].nuclearTech = 9999;
    game.cities[kCairo].troops = 5;
    const int16_t dakarEconomy = game.cities[kDakar].economy;

    const SaveImage s = play("english.txt", {"--language", "en"});
    EXPECT_EQ(s.playerNationName, "Albion");
    EXPECT_EQ(s.cities[kReykjavik].nuclearWeapons, 0);
    EXPECT_EQ(s.cities[kDakar].economy, dakarEconomy + 62);
    EXPECT_EQ(s.cities[kCairo].owner, kPlayerNation);
    EXPECT_EQ(currentLanguage(), Language::Japanese);
}

}  // namespace
