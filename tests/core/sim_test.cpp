/*
 * Runs the headless simulator through runSim with argument lists, capturing its standard output
 * and error in string streams, and checks the one-line summary, the exit codes, the files written,
 * the screenshots and the script language. Exit code 0 is a finished run, 1 a file that cannot be
 * loaded or written, 2 a script or option that cannot be read, and 3 a script expectation that
 * failed. The fixture gives each test its own temporary folder and reinstalls the test host after
 * every run, so calls such as loadGame made afterwards go through it. Two tests with no fixture
 * check quoteForMessage and parseScript on their own.
 */
#include "headless/sim.h"

#include <sys/stat.h>

#include <QImage>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/load_game.h"
#include "core/savefile.h"
#include "headless/sim_script.h"
#include "phases/engine_tick.h"
#include "resources/strings.h"
#include "test_support.h"
#include "view/surface.h"

namespace fs = std::filesystem;

class SimTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The folder is named after the running test, so tests never share files.
        dir = fs::temp_directory_path() /
              ("korvane-sim-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an earlier run of the same test left behind.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    // Empties both streams first, so each check sees only this run's output.
    int run(std::vector<std::string> args) {
        out.str("");
        err.str("");
        int code = runSim(args, out, err);
        // Reinstalls the fixture's host, so calls the test makes after the run go through it.
        setHost(&host);
        return code;
    }
    // A saved game with window records, as the windowed game writes it.
    fs::path savedGame() {
        // Values that differ from a new game, so the round trip below has figures of its own to
        // carry.
        game.year = 2013;
        game.month = 11;
        game.cities[12].owner = kPlayerNation;
        // Swaps entries 0 and 12, keeping the turn order a permutation with the player's city
        // first.
        game.turnOrder[0] = 12;
        game.turnOrder[12] = 0;
        game.priceHistory[1][3] = {31, 32, 35, 29};
        const fs::path p = dir / "in.kvd";
        // The saved game is built from the state set above.
        writeFile(p, encodeSaveFile({26, 3, 30, 541, 45, 6, 191, 224, 65, 26}));
        return p;
    }
    fs::path dir;
    std::ostringstream out, err;
};

TEST_F(SimTest, LoadAndWriteBackReproducesTheFileButTheWindowRecords) {
    const fs::path in = savedGame(), outFile = dir / "out.kvd";
    ASSERT_EQ(run({"--load", in.string(), "--out", outFile.string()}), 0) << err.str();
    // Loading with no months plays nothing: months=0, the loaded date, and reason=loaded.
    EXPECT_EQ(out.str(), "ended: months=0 year=2013 month=11 player_cities=1 reason=loaded\n");
    const std::vector<uint8_t> a = readFile(in), b = readFile(outFile);
    ASSERT_EQ(b.size(), kSaveSize);
    // Stops before the last byte, so that byte may differ between the two files.
    for (std::size_t i = 0; i < kSaveSize - 1; ++i) {
        // Bytes 3010 to 3025 and 3235 to 3238 must come out as zero; every other byte must match
        // the input.
        const bool windowRecord = (i >= 3010 && i < 3026) || (i >= 3235 && i < 3239);
        if (windowRecord)
            EXPECT_EQ(b[i], 0) << "byte " << i;
        else
            EXPECT_EQ(a[i], b[i]) << "byte " << i;
    }
}

TEST_F(SimTest, ScreenshotsShowTheTitleOrTheLoadedGame) {
    const fs::path title = dir / "title.png", loaded = dir / "loaded.png";
    ASSERT_EQ(run({"--screenshot", title.string()}), 0) << err.str();
    // With no game loaded the shot shows the title, and the summary gives the starting date
    // 2010/01 and no player cities.
    EXPECT_EQ(out.str(), "ended: months=0 year=2010 month=01 player_cities=0 reason=title\n");
    ASSERT_EQ(run({"--load", savedGame().string(), "--screenshot", loaded.string()}), 0);
    for (const fs::path& p : {title, loaded}) {
        const std::vector<uint8_t> png = readFile(p);
        ASSERT_GT(png.size(), 1000u) << p;
        // A PNG file starts with one byte, then the letters PNG.
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        // 640 x 442: the width and height of the IHDR chunk.
        EXPECT_EQ((png[16] << 24 | png[17] << 16 | png[18] << 8 | png[19]), 640);
        EXPECT_EQ((png[20] << 24 | png[21] << 16 | png[22] << 8 | png[23]), 442);
    }
    // The two pictures must differ, so the loaded shot is not a second title screen.
    EXPECT_NE(readFile(title), readFile(loaded));
}

TEST_F(SimTest, ScreenshotsShowTheReportWindowOverTheMapWhereTheGamePlacesIt) {
    // New York sends ten soldiers against Reykjavik; the invasion's report
    // is up when the script ends.
    const fs::path script = dir / "attack.txt", shot = dir / "report.png";
    std::ofstream(script) << "wait\npress 103 267\nmove 104 290\nrelease 104 290\nwait\n"
                             "city 10\nwait\nchar 1\nchar 0\nkey Return\nwait\n"
                             "click 598 412\nticks 3\n";
    ASSERT_EQ(run({"--seed", "1", "--city", "7", "--script", script.string(), "--screenshot",
                   shot.string()}),
              0)
        << err.str();
    // Reads the picture back to compare it pixel by pixel with the windows' surfaces.
    const QImage png(QString::fromStdString(shot.string()));
    ASSERT_EQ(png.size(), QSize(640, 442));
    const Surface& report = windowSurface(WindowId::Report);
    const Surface& main = windowSurface(WindowId::Main);
    ASSERT_EQ(report.width, 320);
    const auto& rgb = gamePaletteColours();
    // Looks up a surface's palette index in the game palette and drops the alpha byte, as is done
    // for each PNG pixel.
    auto colour = [&](const Surface& s, int x, int y) {
        return rgb[s.pixels[size_t(y * s.width + x)]] & 0xffffffu;
    };
    // The 320-pixel report window lies at x 160 to 479, from y 24 down, and each of its pixels
    // must match.
    for (int y = 0; y < report.height; ++y)
        for (int x = 0; x < report.width; ++x)
            ASSERT_EQ(png.pixel(160 + x, 24 + y) & 0xffffffu, colour(report, x, y))
                << x << "," << y;
    // Round it, the map as the main window shows it.
    for (const QPoint p : {QPoint(159, 24), QPoint(480, 100), QPoint(300, 136), QPoint(10, 300)})
        EXPECT_EQ(png.pixel(p) & 0xffffffu, colour(main, p.x(), p.y())) << p.x() << "," << p.y();
}

TEST_F(SimTest, NewGameRunsTheOpeningAndStopsAtTheFirstCommand) {
    const fs::path outFile = dir / "new.kvd";
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--name", "ヤマト", "--out", outFile.string()}),
              0)
        << err.str();
    // reason=input: the run stopped where the game waits for the player, still in 2010/01 with the
    // one chosen city.
    EXPECT_EQ(out.str(), "ended: months=0 year=2010 month=01 player_cities=1 reason=input\n");
    setHost(&host);
    ASSERT_EQ(loadGame(outFile.c_str()), LoadResult::Loaded);
    // The typed name comes back with the nation suffix appended.
    EXPECT_STREQ(game.playerNationName(), "ヤマト国");
    EXPECT_EQ(game.cities[29].owner, kPlayerNation);
    EXPECT_EQ(game.turnOrder[game.turnIndex], 29);  // Tokyo's turn: its menu waits
}

// Fourteen months from 2010/01 end in 2011/03; the run is then repeated with the same arguments.
TEST_F(SimTest, MonthsArePlayedByThePolicyAndRunsRepeat) {
    const fs::path a = dir / "a.kvd", b = dir / "b.kvd";
    ASSERT_EQ(run({"--seed", "9", "--city", "7", "--months", "14", "--out", a.string()}), 0)
        << err.str();
    const std::string summary = out.str();
    EXPECT_EQ(summary.rfind("ended: months=14 year=2011 month=03 player_cities=", 0), 0u)
        << summary;
    EXPECT_NE(summary.find("reason=months"), std::string::npos);
    ASSERT_EQ(run({"--seed", "9", "--city", "7", "--months", "14", "--out", b.string()}), 0);
    EXPECT_EQ(out.str(), summary);
    EXPECT_EQ(readFile(a), readFile(b));  // a run is a function of its arguments

    // A loaded game plays on for the months asked for.
    const fs::path c = dir / "c.kvd";
    ASSERT_EQ(run({"--load", a.string(), "--months", "3", "--out", c.string()}), 0) << err.str();
    // Three more months from 2011/03 reach 2011/06.
    EXPECT_EQ(out.str().rfind("ended: months=3 year=2011 month=06", 0), 0u) << out.str();
}

// Pictures are drawn only for a screenshot. Whether they are drawn or not,
// a game takes the same course: the same summary and the same file.
TEST_F(SimTest, GamesPlayTheSameWithOrWithoutPictures) {
    // Six seed and city pairs, each played for 120 months with and without a screenshot.
    const struct {
        const char *seed, *city;
    } games[] = {{"1", "12"}, {"2", "29"}, {"5", "7"}, {"11", "0"}, {"23", "20"}, {"40", "33"}};
    const fs::path plain = dir / "plain.kvd", drawn = dir / "drawn.kvd", shot = dir / "shot.png";
    for (const auto& g : games) {
        ASSERT_EQ(
            run({"--seed", g.seed, "--city", g.city, "--months", "120", "--out", plain.string()}),
            0)
            << err.str();
        const std::string summary = out.str();
        ASSERT_EQ(run({"--seed", g.seed, "--city", g.city, "--months", "120", "--out",
                       drawn.string(), "--screenshot", shot.string()}),
                  0)
            << err.str();
        // Drawing must not change the course of play: same summary, same saved bytes.
        EXPECT_EQ(out.str(), summary) << "seed " << g.seed;
        EXPECT_EQ(readFile(plain), readFile(drawn)) << "seed " << g.seed;
    }
}

// Six ten-year games, each checked after it ends for figures outside their ranges.
TEST_F(SimTest, LongGamesKeepEveryFigureWithinTheRules) {
    const struct {
        const char* seed;
        const char* city;
    } games[] = {{"1", "0"}, {"2", "7"}, {"3", "18"}, {"4", "26"}, {"5", "33"}, {"6", "12"}};
    const fs::path file = dir / "long.kvd";
    for (const auto& g : games) {
        ASSERT_EQ(
            run({"--seed", g.seed, "--city", g.city, "--months", "120", "--out", file.string()}), 0)
            << err.str();
        const std::string summary = out.str();
        // A 120-month game may stop early when the game reaches its ending; any other reason
        // counts as a failure.
        EXPECT_TRUE(summary.find("reason=months") != std::string::npos ||
                    summary.find("reason=ending") != std::string::npos)
            << summary;
        // The file passes every check of the loader, and the figures the
        // rules never let fall below zero did not.
        setHost(&host);
        // The file must pass the loader's own checks before its figures are examined.
        ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded) << summary;
        for (const CityRecord& c : game.cities) {
            // Eleven 16-bit city figures that must never go below zero.
            for (int16_t v : {c.budget, c.goods, c.economy, c.population, c.troops, c.armament,
                              c.nuclearMaterial, c.nuclearWeapons, c.nuclearTech, c.ore, c.uranium})
                EXPECT_GE(v, 0) << summary;
            // Pollution must stay between 0 and 149.
            EXPECT_GE(c.pollution, 0);
            EXPECT_LE(c.pollution, 149);
        }
        // Both market prices must stay above zero.
        EXPECT_GT(game.prices[0], 0);
        EXPECT_GT(game.prices[1], 0);
    }
}

TEST_F(SimTest, ScriptsDriveTheWindowsRoutes) {
    const fs::path script = dir / "drag.txt";
    {
        std::ofstream s(script);
        // Comment lines and blank lines are skipped, yet each still counts in the line numbers
        // used by error messages.
        s << "# drag through the command menu: 経済, 輸送, 予算\n"
             "press 42 267\n"
             "move 59 290\n"
             "move 138 290\n"
             "release 138 290\n"
             "\n"
             "ticks 1\n"
             "expect title 経済≫輸送≫予算\n"
             "expect message 輸送できる都市がありません\n"
             "wait\n"
             "expect title 命令を選択してください\n";
    }
    // A script that runs to its end without a failed expectation gives exit 0 and reason=script.
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 0) << err.str();
    EXPECT_NE(out.str().find("reason=script"), std::string::npos) << out.str();

    // A short click on 軍事 leaves its column open; the next click there
    // (兵士雇用) is taken by the open menu and starts the hiring.
    {
        std::ofstream s(script);
        // Two clicks with no release between them: the open menu column takes the second click.
        s << "click 97 267\nclick 114 313\nticks 1\nexpect title 軍事≫兵士雇用\n";
    }
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 0) << err.str();

    {
        std::ofstream s(script);
        s << "wait\nexpect title 経済≫輸送≫予算\n";
    }
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 3);
    // The message quotes both what was expected and what was found.
    EXPECT_NE(err.str().find(":2: expected title '経済≫輸送≫予算', found '命令を選択してください'"),
              std::string::npos)
        << err.str();

    {
        std::ofstream s(script);
        s << "wait\n# fine\nfly 3 4\n";
    }
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 2);
    EXPECT_NE(err.str().find(":3: cannot understand 'fly 3 4'"), std::string::npos) << err.str();
}

// The same drag as above in an English game: the titles and messages in English, and the game
// is Japanese again after the run.
TEST_F(SimTest, ScriptsExpectTheLanguageOfTheRun) {
    // The same drag as in the previous test, with English expectations.
    const fs::path script = dir / "drag.txt";
    {
        std::ofstream s(script);
        s << "press 42 267\nmove 59 290\nmove 138 290\nrelease 138 290\nticks 1\n"
             "expect title Economy>Transport>Budget\n"
             "expect message No city to transport to.\n"
             "wait\n"
             "expect title Choose a command.\n";
    }
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--language", "en", "--script", script.string()}),
              0)
        << err.str();
    // The run's language does not stay in effect afterwards.
    EXPECT_EQ(currentLanguage(), Language::Japanese);
    // Without --language, or with ja, the run is Japanese, so the English titles fail with exit 3.
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 3);
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--language", "ja", "--script", script.string()}),
              3);
}

// A save file does not depend on the language it was made in: written in one language, loaded
// in the other and written back, it is the same file, and the nation keeps its name.
TEST_F(SimTest, SavesCrossBetweenTheLanguages) {
    struct Case {
        const char* made;
        const char* loaded;
        const char* typed;
        const char* name;
    };
    // A typed English name is kept as typed, and a typed Japanese name gains the suffix; an empty
    // name takes the default name of the language the game was made in.
    const Case cases[] = {
        {"en", "ja", "Ruritania", "Ruritania"},
        {"en", "ja", "", "Purple Nation"},
        {"ja", "en", "ルリタニア", "ルリタニア国"},
        {"ja", "en", "", "パープル国"},
    };
    for (const Case& c : cases) {
        const fs::path made = dir / "made.kvd", loaded = dir / "loaded.kvd",
                       back = dir / "back.kvd";
        ASSERT_EQ(run({"--seed", "9", "--city", "12", "--months", "2", "--name", c.typed,
                       "--language", c.made, "--out", made.string()}),
                  0)
            << err.str();
        ASSERT_EQ(run({"--load", made.string(), "--language", c.loaded, "--out", loaded.string()}),
                  0)
            << err.str();
        ASSERT_EQ(run({"--load", loaded.string(), "--language", c.made, "--out", back.string()}), 0)
            << err.str();
        // Writing back in either language must reproduce the made file byte for byte.
        EXPECT_EQ(readFile(loaded), readFile(made)) << c.typed;
        EXPECT_EQ(readFile(back), readFile(made)) << c.typed;
        const std::optional<SaveImage> image = decodeSaveFile(readFile(loaded));
        ASSERT_TRUE(image);
        // The name stored in the file is the one from the making run, whatever language loads it.
        EXPECT_EQ(image->playerNationName, c.name);
    }
}

// Every bad input must fail with one line on stderr, nothing on stdout and no output file.
TEST_F(SimTest, BadInputIsOneLineOnStderrAndWritesNothing) {
    const fs::path good = savedGame();
    std::vector<uint8_t> damaged = readFile(good);
    // Flips one bit of byte 100, so the file no longer passes the loader's checks.
    damaged[100] ^= 0x10;
    const fs::path bad = dir / "bad.kvd";
    writeFile(bad, damaged);
    const fs::path outFile = dir / "out.kvd";
    const struct {
        std::vector<std::string> args;
        std::string mention;
    } cases[] = {
        {{"--load", bad.string(), "--out", outFile.string()}, loadString(StringId::Damaged)},
        {{"--load", (dir / "missing.kvd").string(), "--out", outFile.string()}, "missing.kvd"},
        {{"--load", good.string(), "--seed", "x1", "--out", outFile.string()}, "--seed"},
        {{"--load", good.string(), "--frobnicate", "1"}, "--frobnicate"},
        {{"--load"}, "--load"},
        {{"--months", "3"}, "usage"},
        {{"--seed", "3", "--months", "3"}, "usage"},
        {{"--seed", "3", "--city", "35"}, "--city"},
        {{"--load", good.string(), "--city", "4"}, "usage"},
        {{"--load", good.string(), "--months", "-1"}, "--months"},
        {{"--load", good.string(), "--language", "fr", "--out", outFile.string()}, "--language"},
        {{"--language", "en", "--load", bad.string(), "--out", outFile.string()},
         loadString(Language::English, StringId::Damaged)},
    };
    // Only a non-zero code is required here; the other tests pin the exact codes.
    for (const auto& c : cases) {
        EXPECT_NE(run(c.args), 0);
        const std::string message = err.str();
        EXPECT_NE(message.find(c.mention), std::string::npos) << message;
        // Exactly one newline: the whole message is a single line.
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        EXPECT_EQ(out.str(), "");
        // A run that fails must not create the output file.
        EXPECT_FALSE(fs::exists(outFile));
    }
}

// Scripts that cannot be read fail with exit 2 before any game output or file is produced.
TEST_F(SimTest, ScriptsAreReadOnlyFromRegularFilesOfBoundedSize) {
    const fs::path folder = dir / "folder", fifo = dir / "fifo", huge = dir / "huge.txt",
                   endless = dir / "endless.txt", wide = dir / "wide.txt",
                   outFile = dir / "out.kvd";
    fs::create_directory(folder);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // no writer: reading it would wait for ever
    { std::ofstream(huge) << "wait\n"; }
    // Grows the file to 100,000,000 bytes without writing them, well over the size limit.
    fs::resize_file(huge, 100'000'000);
    {
        // Valid lines, just too many of them.
        std::ofstream s(endless);
        // Five bytes per line: with the limit the message names, 1048576, this writes 209716
        // lines, 1048580 bytes, four bytes too many.
        for (std::size_t n = 0; n <= kScriptSizeLimit / 5; ++n) s << "wait\n";
    }
    { std::ofstream(wide) << "wait\n" << std::string(kScriptLineLimit + 1, 'w') << "\n"; }
    const struct {
        fs::path script;
        std::string mention;
    } cases[] = {
        {folder, "is not a regular file"},
        {"/dev/zero", "is not a regular file"},
        {fifo, "is not a regular file"},
        {dir / "missing.txt", "cannot read script"},
        {huge, "is longer than 1048576 bytes"},
        {endless, "is longer than 1048576 bytes"},
        {wide, ":2: the line is longer than 4096 bytes: 'wwww"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // The same arguments as a good run, so only the script can cause exit code 2.
        EXPECT_EQ(run({"--seed", "5", "--city", "29", "--months", "1", "--script",
                       c.script.string(), "--out", outFile.string()}),
                  2);
        const std::string message = err.str();
        EXPECT_NE(message.find(c.mention), std::string::npos) << message;
        EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        // Messages stay short even when the script is huge.
        EXPECT_LT(message.size(), 300u);
        EXPECT_EQ(out.str(), "");
        EXPECT_FALSE(fs::exists(outFile));
    }
}

TEST_F(SimTest, ErrorMessagesQuoteLinesShortAndEscaped) {
    const fs::path script = dir / "noise.txt";
    // Line 3: a terminal escape, a bell, a byte that is not UTF-8, a
    // right-to-left override and Japanese text, then a long tail.
    const std::string noisy = "fly\x1b[2J\x07\xff\u202eまち" + std::string(500, 'A');
    { std::ofstream(script, std::ios::binary) << "wait\n\n" << noisy << "\n"; }
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 2);
    // The quote stops after 80 characters of the line: the 12 characters before the run of A's,
    // plus 68 A's, then "...".
    const std::string quote = "fly\\x1b[2J\\x07\\xff\\u202eまち" + std::string(68, 'A') + "...";
    EXPECT_EQ(err.str(),
              "korvane-sim: " + script.string() + ":3: cannot understand '" + quote + "'\n");

    // What the run expected and found is quoted the same way.
    { std::ofstream(script, std::ios::binary) << "wait\nexpect title \x01" << noisy << "\n"; }
    // In the expect line, the text after the control byte is quoted with the same escapes.
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--script", script.string()}), 3);
    EXPECT_NE(err.str().find(":2: expected title '\\x01fly\\x1b[2J\\x07"), std::string::npos)
        << err.str();
    EXPECT_LT(err.str().size(), 300u);

    // Options are quoted too.
    EXPECT_EQ(run({"--seed", "5", "--city", "2\x1b]0;x\x07"}), 2);
    // An option value is escaped in the same way.
    EXPECT_NE(err.str().find("not '2\\x1b]0;x\\x07'"), std::string::npos) << err.str();
}

// The tables of quoting and parsing, apart from any run.
TEST(SimScriptTest, QuotingKeepsTextAndEscapesWhatATerminalActsOn) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"click 3 4", "click 3 4"},
        {"expect title 経済≫輸送", "expect title 経済≫輸送"},
        {"a\tb\rc\x7f", "a\\tb\\x0dc\\x7f"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"\xc0\xaf \xed\xa0\x80 \xe3\x81",
         "\\xc0\\xaf \\xed\\xa0\\x80 \\xe3\\x81"},  // overlong, surrogate, cut
        {"\u0085\u200f\u2066x\ufeff", "\\u0085\\u200f\\u2066x\\ufeff"},
        {std::string(80, 'b'), std::string(80, 'b')},
        {std::string(81, 'b'), std::string(80, 'b') + "..."},
        {std::string(81, '\x01'),
         [] {
             std::string s;
             for (int i = 0; i < 80; ++i) s += "\\x01";
             return s + "...";
         }()},
    };
    // The 80-character limit counts characters of the input, not output length: 81 control bytes
    // give 80 escapes and "...".
    for (const auto& c : cases) EXPECT_EQ(quoteForMessage(c.text), c.quoted) << c.text;
}

TEST(SimScriptTest, ParsingTakesEveryVerbAndNamesTheFirstBadLine) {
    std::string error;
    // Leading spaces, CRLF endings and blank lines are allowed; the last line needs no newline.
    auto lines = parseScript(
        "  # comment\r\n\npress 1 2\r\nkey Return\ncity 34\ncell 14 39\nticks 0\nwait\nchar \\b\n"
        "expect message  two  spaces \ntenkey 14",
        error);
    ASSERT_TRUE(lines) << error;
    // Eleven lines, of which the comment and the blank line give no command, leaving nine.
    ASSERT_EQ(lines->size(), 9u);
    EXPECT_EQ((*lines)[0].number, 3);
    EXPECT_EQ((*lines)[0].numbers, (std::vector<int>{1, 2}));
    EXPECT_EQ((*lines)[1].text, "Return");
    // Everything after "message " is kept as written, double and trailing spaces included.
    EXPECT_EQ((*lines)[7].text, "message  two  spaces ");
    EXPECT_EQ((*lines)[8].number, 11);

    // Each bad script is rejected at its first bad line, and the error starts with that line
    // number.
    const struct {
        std::string text;
        std::string error;
    } bad[] = {
        {"wait\nclick 1\n", "2: cannot understand 'click 1'"},
        {"click 1 2 3", "1: cannot understand 'click 1 2 3'"},
        {"city 35", "1: cannot understand 'city 35'"},
        {"cell 15 0", "1: cannot understand 'cell 15 0'"},
        {"ticks -1", "1: cannot understand 'ticks -1'"},
        {"ticks 100001", "1: cannot understand 'ticks 100001'"},
        {"key Space", "1: cannot understand 'key Space'"},
        {"char 12", "1: cannot understand 'char 12'"},
        {"expect colour red", "1: cannot understand 'expect colour red'"},
        {"wait\n\n" + std::string(4097, '#'),
         "3: the line is longer than 4096 bytes: '" + std::string(80, '#') + "...'"},
    };
    // parseScript reports the error with no path prefix, unlike the messages of a run.
    for (const auto& b : bad) {
        EXPECT_FALSE(parseScript(b.text, error)) << b.text;
        EXPECT_EQ(error, b.error);
    }
}

// A script may leave an overlay on the map or another city in view, where
// the pass button does not answer: the policy puts them back and plays on.
TEST_F(SimTest, ThePolicyPlaysOnFromWhatAScriptLeft) {
    const fs::path script = dir / "left.txt";
    // Clicks that open an overlay, views of other cities, and both, left in place when the script
    // ends.
    for (const char* line :
         {"click 400 267", "click 470 267", "city 20", "click 470 267\ncity 8"}) {
        { std::ofstream(script) << line << "\n"; }
        ASSERT_EQ(run({"--seed", "1", "--city", "3", "--script", script.string(), "--months", "1"}),
                  0)
            << err.str();
        // Whatever the script left, the policy still plays the month: 2010/01 to 2010/02.
        EXPECT_EQ(out.str().rfind("ended: months=1 year=2010 month=02 ", 0), 0u)
            << line << out.str();
        EXPECT_NE(out.str().find("reason=months"), std::string::npos) << line << out.str();
    }
}

// A turn that never ends, though something moves in every tick, stops the
// run as stalled instead of running for ever.
TEST_F(SimTest, ATurnThatNeverEndsStopsTheRunAsStalled) {
    // Phase handler 3 runs the player's turn; the test wraps it.
    const PhaseHandler playerTurn = phaseHandlers[3];
    // Static, so the capture-less lambda below can call it.
    static PhaseHandler realTurn;
    realTurn = playerTurn;
    // The menu comes up as usual, but the pass is taken back at once: the
    // policy clicks it again and again.
    phaseHandlers[3] = [] {
        // Whenever the turn reaches step 3 it is set back to 2 before the real handler runs, so
        // the pass never takes effect.
        if (game.phaseStep == 3) game.phaseStep = 2;
        realTurn();
    };
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--months", "2"}), 0) << err.str();
    // The stalled run ends in its first month with reason=stalled and exit code 0.
    EXPECT_EQ(out.str(), "ended: months=0 year=2010 month=01 player_cities=1 reason=stalled\n");
}

// The two files korvane-sim writes go through the same safe writer: a path
// that is no plain file is refused (a pipe without a reader would block a
// plain open), a file the player may not write is left as it is, a link
// the player names is followed; the path in the message is escaped.
TEST_F(SimTest, OutputsAreWrittenOnlyWhereASaveMayBe) {
    const fs::path fifo = dir / "fifo", folder = dir / "folder", target = dir / "target";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directory(folder);
    fs::create_symlink(fifo, dir / "link-to-fifo");
    const struct {
        const char* name;
        fs::path path;
    } refused[] = {
        {"a pipe", fifo},
        {"a link to a pipe", dir / "link-to-fifo"},
        {"a folder", folder},
        {"a device", "/dev/zero"},
        {"a missing folder", dir / "none" / "file"},
    };
    // Both output options are checked against every refused path.
    for (const char* option : {"--out", "--screenshot"})
        for (const auto& c : refused) {
            SCOPED_TRACE(std::string(option) + " " + c.name);
            EXPECT_EQ(run({"--seed", "5", "--city", "29", option, c.path.string()}), 1);
            const std::string message = err.str();
            EXPECT_NE(message.find("cannot write"), std::string::npos) << message;
            EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
        }
    // The refused paths are left as they were: the pipe is still a pipe, the folder still empty.
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_empty(folder));

    // A link the player names leads to the file written.
    fs::create_symlink(target, dir / "link.png");
    // A link to a file that does not exist yet is followed, and the file is created behind it.
    ASSERT_EQ(run({"--seed", "5", "--city", "29", "--screenshot", (dir / "link.png").string()}), 0)
        << err.str();
    // The link stays a link; the picture lands in its target.
    EXPECT_TRUE(fs::is_symlink(dir / "link.png"));
    EXPECT_GT(fs::file_size(target), 0u);

    // Escape sequences in a path reach the terminal as text.
    const std::string hostile = (dir / "\x1b]0;TITLE\a\x1b[31mred.kvd").string();
    // No file exists at this path, so the load fails, and the message must not contain a raw
    // escape byte.
    EXPECT_EQ(run({"--load", hostile}), 1);
    EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("\\x1b]0;TITLE\\x07\\x1b[31mred.kvd"), std::string::npos) << err.str();
    // The same path is allowed as an output and is written.
    EXPECT_EQ(run({"--seed", "5", "--city", "29", "--out", hostile}), 0) << err.str();
    // With the file made read-only, writing to it again must fail with exit 1.
    fs::permissions(hostile, fs::perms::owner_read);
    // Skipped when running as root, since root can write files regardless of their permissions.
    if (geteuid() != 0) {
        EXPECT_EQ(run({"--seed", "5", "--city", "29", "--out", hostile}), 1);
        EXPECT_EQ(err.str().find('\x1b'), std::string::npos) << err.str();
    }
}
