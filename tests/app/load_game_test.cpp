// Opening a file resumes the game with the turn of the city that acts next,
// and the game keeps a copy of itself at every month's start.
#include "app/load_game.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/startup.h"
#include "core/savefile.h"
#include "core/test_support.h"
#include "core/text.h"
#include "headless/sim.h"
#include "host/menu_ids.h"
#include "phases/engine_tick.h"
#include "phases/month_phase.h"
#include "resources/strings.h"

namespace {

namespace fs = std::filesystem;

class LoadGameTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        dir = fs::temp_directory_path() /
              ("korvane-load-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        onCreate();
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    // The city whose computer turn the engine runs first after a tick.
    int firstComputerTurn() {
        static int city;
        city = -1;
        static PhaseHandler computerTurn;
        computerTurn = phaseHandler(Phase::ComputerTurn);
        phaseHandler(Phase::ComputerTurn) = [] {
            if (city < 0) city = game.actingCity;
            computerTurn();
        };
        startEngineTimer();
        host.tick();
        return city;
    }
    fs::path dir;
};

// Whoever acts next: the player's city gets its command menu back; a
// computer power's city plays its own turn, and Save stays greyed meanwhile.
TEST_F(LoadGameTest, ResumesWithTheTurnOfTheActingCity) {
    const struct {
        int16_t owner;
        Phase phase;
        int16_t step;
    } cases[] = {{kPlayerNation, Phase::PlayerTurn, kPlayerTurnMenu},
                 {2, Phase::Month, kMonthNextCity}};
    for (const auto& c : cases) {
        resetGameState();
        game.cities[12].owner = c.owner;
        game.cities[3].owner = kPlayerNation;
        game.turnOrder[5] = 12;
        game.turnOrder[12] = 5;
        game.turnIndex = 5;
        const fs::path file = dir / "game.kvd";
        writeFile(file, encodeSaveFile({}));
        host.menuEnabled[kMenuSave] = host.menuEnabled[kMenuSaveAs] = true;

        ASSERT_EQ(loadGame(file.string().c_str()), LoadResult::Loaded);
        EXPECT_EQ(game.phase, c.phase) << c.owner;
        EXPECT_EQ(game.phaseStep, c.step) << c.owner;
        EXPECT_EQ(game.actingCity, 12);
        EXPECT_EQ(host.menuEnabled[kMenuSave], c.owner == kPlayerNation);
        if (c.owner == kPlayerNation) continue;
        EXPECT_EQ(firstComputerTurn(), 12);
        EXPECT_FALSE(host.menuEnabled[kMenuSave]);
    }
}

// What korvane-sim writes after whole months (between two months, a
// computer power's city first in the order) goes on with that city's turn.
TEST_F(LoadGameTest, AFileWrittenAtAMonthsEndGoesOnWithTheComputersTurn) {
    const fs::path file = dir / "month-end.kvd";
    std::ostringstream out, err;
    ASSERT_EQ(
        runSim({"--seed", "4", "--city", "7", "--months", "2", "--out", file.string()}, out, err),
        0)
        << err.str();
    setHost(&host);
    resetGameState();
    ASSERT_EQ(loadGame(file.string().c_str()), LoadResult::Loaded);
    const int16_t first = game.turnOrder[game.turnIndex];
    ASSERT_NE(game.cities[first].owner, kPlayerNation) << "the seed's first city is the player's";
    EXPECT_EQ(firstComputerTurn(), first);
}

// At the month's start, once the order of turns is drawn, the game is
// written to the autosave file; the player's own file and `dirty` stay.
TEST_F(LoadGameTest, TheMonthsStartWritesTheAutosave) {
    host.autosaveFile = (dir / "autosave.kvd").string();
    game.cities[3].owner = kPlayerNation;
    game.phase = Phase::Month;
    game.phaseStep = kMonthOpen + 1;  // the order of turns is drawn next
    game.dirty = 1;
    game.missileSubOrdered = 1;
    copyText(game.currentFilePath, "/games/mine.kvd", kPathSize);
    monthPhase();
    ASSERT_EQ(game.phaseStep, kMonthNextCity);
    ASSERT_TRUE(fs::exists(host.autosaveFile));
    EXPECT_EQ(game.dirty, 1);
    EXPECT_EQ(game.missileSubOrdered, 1);
    EXPECT_STREQ(game.currentFilePath, "/games/mine.kvd");

    const GameState atStart = game;
    resetGameState();
    ASSERT_EQ(loadGame(host.autosaveFile.c_str()), LoadResult::Loaded);
    EXPECT_EQ(std::memcmp(&game.cities, &atStart.cities, sizeof game.cities), 0);
    EXPECT_EQ(std::memcmp(&game.turnOrder, &atStart.turnOrder, sizeof game.turnOrder), 0);
    EXPECT_EQ(game.month, atStart.month);
    EXPECT_EQ(game.turnIndex, 0);
    EXPECT_EQ(game.missileSubOrdered, 0);  // a fresh turn's
    EXPECT_EQ(game.actingCity, atStart.turnOrder[0]);

    // Without an autosave folder nothing is written.
    fs::remove(host.autosaveFile);
    host.autosaveFile.clear();
    game.phase = Phase::Month;
    game.phaseStep = kMonthOpen + 1;
    monthPhase();
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_TRUE(host.messages.empty());
}

// The autosave's name is the game's own: a link there (to the player's
// notes, say) is replaced by the file, and the notes stay as they were.
TEST_F(LoadGameTest, TheAutosaveReplacesALinkAtItsName) {
    const fs::path notes = dir / "notes.txt";
    { std::ofstream(notes) << "my notes\n"; }
    host.autosaveFile = (dir / "autosave.kvd").string();
    fs::create_symlink(notes, host.autosaveFile);
    game.phase = Phase::Month;
    game.phaseStep = kMonthOpen + 1;
    monthPhase();
    EXPECT_FALSE(fs::is_symlink(host.autosaveFile));
    EXPECT_EQ(fs::file_size(host.autosaveFile), encodeAutosaveFile({}).size());
    std::ifstream in(notes);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ(text, "my notes");
    EXPECT_TRUE(host.messages.empty());
}

// An autosave that cannot be written is told once, month after month, and
// again only after one was written meanwhile; the game goes on each time.
TEST_F(LoadGameTest, AnAutosaveThatCannotBeWrittenIsToldOnce) {
    fs::create_directory(dir / "folder.kvd");
    const std::string unwritable = (dir / "folder.kvd").string();
    const std::string missingFolder = (dir / "none" / "autosave.kvd").string();
    const std::string good = (dir / "autosave.kvd").string();
    const struct {
        std::string path;
        std::size_t messages;
    } months[] = {
        {unwritable, 1}, {missingFolder, 1}, {unwritable, 1}, {good, 1}, {missingFolder, 2},
    };
    for (const auto& m : months) {
        host.autosaveFile = m.path;
        game.phase = Phase::Month;
        game.phaseStep = kMonthOpen + 1;
        monthPhase();
        EXPECT_EQ(game.phaseStep, kMonthNextCity);
        ASSERT_EQ(host.messages.size(), m.messages) << m.path;
        EXPECT_EQ(host.messages.back().text, loadString(StringId::AutosaveFailed));
    }
    EXPECT_TRUE(fs::is_directory(unwritable));
    EXPECT_TRUE(fs::is_empty(unwritable));
}

}  // namespace
