/*
 * Tests how the game starts and answers its first input: creating it, the title tick, opening
 * files named on the command line, keys and typed digits by input mode, floating-window clicks and
 * minimizing. The fixture runs onCreate after the base setup, so each test begins from a freshly
 * created game in the title phase with its timer running and its menus set. Tests then drive the
 * shared game and host records through the handlers and read back phase, step, input mode, windows
 * shown, tunes played and messages raised.
 */
#include "app/startup.h"

#include <filesystem>
#include <fstream>

#include "app/window_size.h"
#include "core/savefile.h"
#include "core/scenario.h"
#include "core/test_support.h"
#include "host/menu_ids.h"
#include "input/keys.h"
#include "input/selection.h"
#include "resources/strings.h"

namespace {

namespace fs = std::filesystem;

class StartupTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        onCreate();
    }
};

// Right after creation, saving is disabled, and among the wait settings tested only item 3 is
// checked, matching waitSetting 3.
TEST_F(StartupTest, CreationStartsTheTitlePhase) {
    EXPECT_EQ(game.phase, Phase::Title);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.waitSetting, 3);
    EXPECT_NE(host.timerId, 0u);
    EXPECT_FALSE(host.menuEnabled[kMenuSave]);
    EXPECT_FALSE(host.menuEnabled[kMenuSaveAs]);
    for (int id :
         {kMenuMusic, kMenuSound, kMenuCityList, kMenuMarket, kMenuTenKey, waitMenuItem(3)})
        EXPECT_TRUE(host.menuChecked[id]) << id;
    for (int id : {kMenuFullScreen, waitMenuItem(1), waitMenuItem(5)})
        EXPECT_FALSE(host.menuChecked[id]) << id;
}

TEST_F(StartupTest, FirstTickShowsTheTitle) {
    // City 7 is handed to the player so that the reset done by the first tick can be seen below.
    game.cities[7].owner = kPlayerNation;  // what a finished game left behind
    ASSERT_TRUE(host.tick());
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.inputMode, kInputTitle);
    EXPECT_TRUE(host.shown[WindowId::TitleDialog]);
    EXPECT_GT(host.invalidations[WindowId::Main], 0);
    EXPECT_NE(game.cities[7].owner, kPlayerNation);  // the starting world again
    // The title plays tune 1, and only once.
    EXPECT_EQ(host.tunes, std::vector<int>{1});

    // Later ticks wait for the title dialog's buttons.
    host.shown[WindowId::TitleDialog] = false;
    // With the dialog hidden by hand, a further tick neither advances past step 1 nor shows the
    // dialog again, so the title is not redone on each tick.
    host.tick();
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_FALSE(host.shown[WindowId::TitleDialog]);
}

TEST_F(StartupTest, CommandLineFiles) {
    const fs::path dir =
        fs::temp_directory_path() / ("korvane-start-" + std::to_string(::getpid()));
    fs::create_directories(dir);

    // A file the player named but that cannot be read is reported once.
    openFromCommandLine((dir / "missing.kvd").string());
    EXPECT_EQ(game.phase, Phase::Title);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, loadString(StringId::ErrorCaption));
    EXPECT_EQ(host.messages[0].text, loadString(StringId::Unreadable));
    EXPECT_TRUE(host.toolWindowsEnabled);
    EXPECT_NE(host.timerId, 0u);

    // A file that exists but holds no game gives the Damaged text; messages pile up across calls,
    // so this one is the second.
    std::ofstream(dir / "damaged.kvd") << "not a game";
    openFromCommandLine((dir / "damaged.kvd").string());
    EXPECT_EQ(game.phase, Phase::Title);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, loadString(StringId::Damaged));
    EXPECT_NE(host.timerId, 0u);
    fs::remove_all(dir);
}

// A name that is not valid text (here a Latin-1 byte) reaches the file
// unchanged, and a name with blanks is given back whole.
TEST_F(StartupTest, CommandLineNamesKeepTheirBytes) {
    const fs::path dir =
        fs::temp_directory_path() / ("korvane-start-bytes-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The world is altered before it is saved and then reset, so year 2042 can only return by
    // loading the file.
    game.cities[3].owner = kPlayerNation;
    game.turnIndex = 3;  // the acting city
    game.year = 2042;
    const std::string name = (dir / "caf\xe9 game.kvd").string();
    writeFile(name, encodeSaveFile({}));
    resetGameState();

    const std::string program = "korvane";
    // The name is split at its blank into two arguments; commandLinePath(3, argv) joins them back
    // with a blank into the full name, and with only the program name it gives an empty string.
    const std::string first = (dir / "caf\xe9").string(), second = "game.kvd";
    const char* argv[] = {program.c_str(), first.c_str(), second.c_str(), nullptr};
    EXPECT_EQ(commandLinePath(3, argv), name);
    EXPECT_EQ(commandLinePath(1, argv), "");
    // Loading succeeds with no message, moves to the player's turn and keeps the name, byte 0xE9
    // included, as the current file.
    openFromCommandLine(commandLinePath(3, argv));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.year, 2042);
    EXPECT_EQ(game.currentFilePath, name);
    fs::remove_all(dir);
}

// Keys only record an answer, by what the game waits for.
TEST_F(StartupTest, KeysAnswerWhatIsAsked) {
    // Each row gives the mode and key, how far phaseStep moves from 4, and the expected selection,
    // answer and mode. For example, Escape while choosing a city moves the step from 4 to 5 and
    // sets selectedCity to -1. Enter on a yes/no question sets the answer to 1 and returns to
    // idle, or to battle mode for a battle question.
    const struct {
        InputMode mode;
        GameKey key;
        int stepAdvance;
        int selectedCity, selectedCell, answer;
        InputMode modeAfter;
    } cases[] = {
        {kInputCity, GameKey::Escape, 1, -1, 9, 7, kInputCity},
        {kInputCity, GameKey::Enter, 0, 5, 9, 7, kInputCity},
        {kInputNuclearTarget, GameKey::Escape, 1, -1, 9, 7, kInputNuclearTarget},
        {kInputBattleCity, GameKey::Escape, 1, -1, 9, 7, kInputBattleCity},
        {kInputSeaCell, GameKey::Escape, 1, 5, -1, 7, kInputSeaCell},
        {kInputYesNo, GameKey::Enter, 1, 5, 9, 1, kInputIdle},
        {kInputYesNo, GameKey::Escape, 1, 5, 9, 0, kInputIdle},
        {kInputYesNo, GameKey::Delete, 0, 5, 9, 7, kInputYesNo},
        {kInputBattleYesNo, GameKey::Enter, 1, 5, 9, 1, kInputBattle},
        {kInputBattleYesNo, GameKey::Escape, 1, 5, 9, 0, kInputBattle},
        {kInputIdle, GameKey::Escape, 0, 5, 9, 7, kInputIdle},
        {kInputTitle, GameKey::Enter, 0, 5, 9, 7, kInputTitle},
    };
    for (const auto& c : cases) {
        game.inputMode = c.mode;
        // Every row starts from the same values, so any change seen comes from that one key.
        game.phaseStep = 4;
        game.selectedCity = 5;
        game.selectedCell = 9;
        game.confirmAnswer = 7;
        onKeyDown(c.key);
        const std::string what =
            "mode " + std::to_string(c.mode) + " key " + std::to_string(int(c.key));
        EXPECT_EQ(game.phaseStep, 4 + c.stepAdvance) << what;
        EXPECT_EQ(game.selectedCity, c.selectedCity) << what;
        EXPECT_EQ(game.selectedCell, c.selectedCell) << what;
        EXPECT_EQ(game.confirmAnswer, c.answer) << what;
        EXPECT_EQ(game.inputMode, c.modeAfter) << what;
    }
    // A second Enter does not answer the closed question again.
    game.inputMode = kInputYesNo;
    game.phaseStep = 4;
    onKeyDown(GameKey::Enter);
    onKeyDown(GameKey::Enter);
    EXPECT_EQ(game.phaseStep, 5);
}

// Typed digits, Backspace, Delete and Enter work the ten-key of an open
// amount entry, and nothing else.
TEST_F(StartupTest, TypingEntersAnAmount) {
    // Without an open amount entry, digits, Enter and Backspace change neither the step nor the
    // amount.
    game.inputMode = kInputCity;
    game.phaseStep = 2;
    for (char ch : std::string("123\r\b")) onChar(ch);
    EXPECT_EQ(game.phaseStep, 2);
    EXPECT_EQ(game.enteredAmount, 0);

    game.inputMode = kInputIdle;
    // The limit is 500. "12\b34" builds 1, 12, then Backspace gives 1, then 13 and 134.
    beginAmountEntry(500);
    for (char ch : std::string("12\b34")) onChar(ch);
    EXPECT_EQ(game.enteredAmount, 134);
    onChar('9');  // 1349 is beyond the range
    EXPECT_EQ(game.enteredAmount, 134);
    // Delete clears the whole amount. Enter then accepts 7 and moves the step from 2 to 3.
    onKeyDown(GameKey::Delete);
    EXPECT_EQ(game.enteredAmount, 0);
    onChar('7');
    onChar('\r');
    EXPECT_EQ(game.enteredAmount, 7);
    EXPECT_EQ(game.phaseStep, 3);
}

TEST_F(StartupTest, ClickOnAFloatingWindowEndsThePause) {
    armStepDelay();
    // The gap is read as a signed 32-bit value; it must be positive, since the pause lies ahead.
    ASSERT_GT(int32_t(game.resumeTime - host.now), 0);
    onFloatingWindowClick();
    EXPECT_EQ(game.resumeTime, host.now);
}

// Minimizing hides the free-standing windows without touching their flags;
// restoring brings them back during play only.
TEST_F(StartupTest, MinimizeAndRestore) {
    // In every phase, minimizing hides both windows but keeps their flags at 1 and stops the music
    // once. Restoring shows the windows again only in phases where inGamePhase is true, and always
    // plays one tune.
    for (Phase phase : {Phase::Title, Phase::Opening, Phase::PlayerTurn, Phase::Unification}) {
        game.phase = phase;
        host.shown[WindowId::CityList] = host.shown[WindowId::Market] = true;
        // The counters are taken before each phase, because the host's records build up across the
        // loop.
        const int stops = host.tuneStops;
        const std::size_t tunes = host.tunes.size();
        onSize(SizeChange::Minimized);
        EXPECT_FALSE(host.shown[WindowId::CityList]);
        EXPECT_FALSE(host.shown[WindowId::Market]);
        EXPECT_EQ(game.cityListShown, 1);
        EXPECT_EQ(game.marketShown, 1);
        EXPECT_EQ(host.tuneStops, stops + 1);
        onSize(SizeChange::Restored);
        const bool play = inGamePhase(phase);
        EXPECT_EQ(host.shown[WindowId::CityList], play) << phase;
        EXPECT_EQ(host.shown[WindowId::Market], play) << phase;
        EXPECT_EQ(host.tunes.size(), tunes + 1) << phase;  // the music comes back
    }
    // Restoring without a minimize before it plays nothing new.
    const std::size_t tunes = host.tunes.size();
    onSize(SizeChange::Restored);
    EXPECT_EQ(host.tunes.size(), tunes);
}

}  // namespace
