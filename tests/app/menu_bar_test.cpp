/*
 * Tests of the game's menu commands, driven through onMenuCommand and confirmAbandon against a
 * recording host. The host's fields work both ways: some are scripted answers (abandonAnswer,
 * savePath, openPath, where an empty path means the dialog was cancelled), others are the record
 * checked afterwards (abandonQuestions, shown, menuChecked, quitRequested, timerId, tunes).
 * Commands behave by phase, so each test sets game.phase, phaseStep and dirty before issuing one.
 * Each CommandsTest has its own temporary save folder and a running engine timer.
 */
#include "app/menu_bar.h"
#include "app/menu_checks.h"

#include <filesystem>
#include <fstream>

#include "app/save_game.h"
#include "app/save_name.h"
#include "core/savefile.h"
#include "core/test_support.h"
#include "core/text.h"
#include "host/menu_ids.h"
#include "input/main_menu.h"
#include "view/graphics.h"
#include "view/menu_table.h"
#include "view/panel_buttons.h"
#include "view/surface.h"

namespace {

namespace fs = std::filesystem;

class CommandsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id and test name keep concurrent runs and separate tests from sharing files;
        // TearDown removes the whole folder.
        dir = fs::temp_directory_path() /
              ("korvane-app-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
        host.saveFolder = dir.string();
        // Several tests compare host.timerId with game.engineTimer to see whether a command kept
        // or stopped the engine, so the timer must run from the start.
        startEngineTimer();
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    // A player's city waiting for its command, as after a load.
    void atCommandMenu(uint8_t dirty) {
        // Step 2 is the menu waiting for input; the table below shows that step 1, while the menu
        // is still drawn, asks LoseTheGame instead.
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        game.dirty = dirty;
    }
    fs::path dir;
};

// Which question each phase asks before the game is left, and whether the
// command goes on with each answer.
TEST_F(CommandsTest, ConfirmAbandonAsksByPhase) {
    using Q = AbandonQuestion;
    using A = MessageAnswer;
    struct Case {
        Phase phase;
        int step, dirty;
        A answer;
        // The questions in the order asked; empty means confirmAbandon asked nothing.
        std::vector<Q> asked;
        bool goesOn;
    };
    // Rule the rows pin down: title, opening, unification and destruction ask nothing and go on.
    // The command menu asks SaveBeforeLeaving only when dirty, where No goes on and Cancel stays.
    // Every other phase asks LoseTheGame, where Ok goes on and Cancel stays.
    const Case cases[] = {
        {Phase::Title, 1, 1, A::Cancel, {}, true},                            // title
        {Phase::Opening, 3, 1, A::Cancel, {}, true},                          // opening
        {Phase::Unification, 0, 1, A::Cancel, {}, true},                      // unification
        {Phase::Destruction, 0, 1, A::Cancel, {}, true},                      // destruction
        {Phase::PlayerTurn, 2, 0, A::Cancel, {}, true},                       // just saved
        {Phase::PlayerTurn, 2, 1, A::No, {Q::SaveBeforeLeaving}, true},       // unsaved, not saving
        {Phase::PlayerTurn, 2, 1, A::Cancel, {Q::SaveBeforeLeaving}, false},  // unsaved, staying
        {Phase::PlayerTurn, 1, 0, A::Ok, {Q::LoseTheGame}, true},         // the menu being drawn
        {Phase::Month, 0, 0, A::Ok, {Q::LoseTheGame}, true},              // month start
        {Phase::Battle, 3, 0, A::Cancel, {Q::LoseTheGame}, false},        // battle
        {Phase::ComputerTurn, 1, 0, A::Cancel, {Q::LoseTheGame}, false},  // computer turn
        {Phase::Torpedo, 0, 0, A::Ok, {Q::LoseTheGame}, true},            // torpedo attack
    };
    for (const Case& c : cases) {
        game.phase = c.phase;
        game.phaseStep = int16_t(c.step);
        game.dirty = uint8_t(c.dirty);
        host.abandonQuestions.clear();
        host.abandonAnswer = c.answer;
        EXPECT_EQ(confirmAbandon(), c.goesOn) << "phase " << c.phase << " step " << c.step;
        EXPECT_EQ(host.abandonQuestions, c.asked) << "phase " << c.phase << " step " << c.step;
        // Whatever was asked, the tool windows must be enabled again afterwards.
        EXPECT_TRUE(host.toolWindowsEnabled);
    }
}

// "はい" saves, and the command goes on even when the save dialog is cancelled.
TEST_F(CommandsTest, YesSavesAndGoesOnEvenWhenTheSaveIsCancelled) {
    atCommandMenu(1);
    host.abandonAnswer = MessageAnswer::Yes;
    host.savePath = "";  // the player cancels the save dialog
    onMenuCommand(kMenuNewGame);
    EXPECT_EQ(game.phase, Phase::Opening);
    EXPECT_EQ(game.phaseStep, 0);
    // A non-empty initial name proves the save dialog was offered before New Game went on.
    EXPECT_FALSE(host.saveDialogInitial.empty());

    // Same answer with a real path: the file is written, then Exit reaches Phase::Quit and asks
    // the host to quit.
    atCommandMenu(1);
    host.savePath = (dir / "saved.kvd").string();
    onMenuCommand(kMenuExit);
    EXPECT_TRUE(fs::exists(dir / "saved.kvd"));
    EXPECT_EQ(game.phase, Phase::Quit);
    EXPECT_TRUE(host.quitRequested);
}

TEST_F(CommandsTest, CancelLeavesTheGameWhereItWasAndTheEngineRunning) {
    game.phase = Phase::Battle;
    game.phaseStep = 3;
    host.abandonAnswer = MessageAnswer::Cancel;
    for (int id : {kMenuNewGame, kMenuOpen, kMenuExit}) {
        onMenuCommand(id);
        EXPECT_EQ(game.phase, Phase::Battle);
        EXPECT_EQ(game.phaseStep, 3);
        EXPECT_FALSE(host.quitRequested);
        // Cancelling must not stop or replace the timer: it stays non-zero and equal to the
        // engine's own.
        EXPECT_NE(host.timerId, 0u);
        EXPECT_EQ(host.timerId, game.engineTimer);
    }
}

TEST_F(CommandsTest, ExitFromTheTitleAsksNothingAndStopsTheEngine) {
    game.phase = Phase::Title;
    game.phaseStep = 1;
    onMenuCommand(kMenuExit);
    EXPECT_TRUE(host.abandonQuestions.empty());
    EXPECT_EQ(game.phase, Phase::Quit);
    EXPECT_TRUE(host.quitRequested);
    // Exit from the title stops the timer and the music.
    EXPECT_EQ(host.timerId, 0u);
    EXPECT_GT(host.tuneStops, 0);
}

TEST_F(CommandsTest, NewGameHidesTheWindowsAndGreysSave) {
    game.phase = Phase::Title;
    // Save items start enabled, so the checks below show that New Game itself greys them.
    setSaveMenuEnabled(true);
    onMenuCommand(kMenuNewGame);
    for (WindowId w : {WindowId::TitleDialog, WindowId::CityList, WindowId::Market,
                       WindowId::TenKey, WindowId::Date, WindowId::Report})
        EXPECT_FALSE(host.shown[w]);
    EXPECT_FALSE(host.menuEnabled[kMenuSave]);
    EXPECT_FALSE(host.menuEnabled[kMenuSaveAs]);
    EXPECT_EQ(game.phase, Phase::Opening);
    EXPECT_EQ(game.phaseStep, 0);
}

TEST_F(CommandsTest, SaveWritesToTheGamesFileWithoutAskingSaveAsAlwaysAsks) {
    atCommandMenu(1);
    const std::string file = (dir / "game.kvd").string();
    host.savePath = file;
    copyText(game.playerNationName(), "ヤマト国", kNameSize);

    onMenuCommand(kMenuSave);  // the first save asks, proposing the nation's name
    // With no current file, Save proposes the save folder plus the nation's name plus ".kvd".
    EXPECT_EQ(host.saveDialogInitial, (dir / "ヤマト国.kvd").string());
    EXPECT_EQ(std::string(game.currentFilePath), file);
    EXPECT_EQ(game.dirty, 0);

    host.saveDialogInitial.clear();
    game.dirty = 1;
    // Once currentFilePath is set, Save writes without opening the dialog and clears dirty.
    onMenuCommand(kMenuSave);  // now it writes straight to the file
    EXPECT_TRUE(host.saveDialogInitial.empty());
    EXPECT_EQ(game.dirty, 0);

    host.savePath = "";
    onMenuCommand(kMenuSaveAs);  // proposes the file in use; cancelling writes nothing
    // Save As always asks, proposing the file in use; cancelling leaves currentFilePath unchanged.
    EXPECT_EQ(host.saveDialogInitial, file);
    EXPECT_EQ(std::string(game.currentFilePath), file);
    EXPECT_TRUE(host.toolWindowsEnabled);
}

TEST(SaveName, ReplacesWhatCannotStandInAFileName) {
    const struct {
        const char* name;
        const char* file;
    } cases[] = {
        {"パープル国", "パープル国.kvd"},
        {"A/B\\C:D*E?F\"G<H>I|J国", "A_B_C_D_E_F_G_H_I_J国.kvd"},
        {"..国", "..国.kvd"},
        {"タブ\t改行\n国", "タブ_改行_国.kvd"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(proposedSavePath("/saves", c.name), std::string("/saves/") + c.file) << c.name;
}

TEST_F(CommandsTest, OpenAsksForAFileOrLoadsTheOneNamed) {
    // A game saved at the command menu, then opened from the title.
    atCommandMenu(1);
    game.turnIndex = 3;  // the acting city: the player's
    game.cities[3].owner = kPlayerNation;
    // The year is changed after saving, so 2013 after Open proves the file was read back.
    game.year = 2013;
    ASSERT_TRUE(saveGame((dir / "g.kvd").c_str()));
    game.phase = Phase::Title;
    game.year = 2010;

    // An empty openPath stands for a cancelled dialog: the title must stay.
    host.openPath = "";  // cancelled: nothing happens
    onMenuCommand(kMenuOpen);
    EXPECT_EQ(game.phase, Phase::Title);

    host.openPath = (dir / "g.kvd").string();
    onMenuCommand(kMenuOpen);
    // The saved acting city is the player's, so loading resumes at the player's turn with the
    // title, date and report windows hidden.
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.year, 2013);
    EXPECT_FALSE(host.shown[WindowId::TitleDialog]);
    EXPECT_FALSE(host.shown[WindowId::Date]);
    EXPECT_FALSE(host.shown[WindowId::Report]);
    EXPECT_TRUE(host.toolWindowsEnabled);
}

TEST_F(CommandsTest, MusicAndSoundSwitches) {
    game.phase = Phase::Title;
    onMenuCommand(kMenuMusic);
    // Music off clears the flag and check and stops the tune exactly once.
    EXPECT_EQ(game.musicOn, 0);
    EXPECT_FALSE(host.menuChecked[kMenuMusic]);
    EXPECT_EQ(host.tuneStops, 1);
    onMenuCommand(kMenuMusic);
    EXPECT_EQ(game.musicOn, 1);
    EXPECT_TRUE(host.menuChecked[kMenuMusic]);
    EXPECT_EQ(host.tunes.back(), 1);  // the title tune, looping

    // Sound toggles the same way, flag and check together.
    onMenuCommand(kMenuSound);
    EXPECT_EQ(game.soundOn, 0);
    EXPECT_FALSE(host.menuChecked[kMenuSound]);
    onMenuCommand(kMenuSound);
    EXPECT_EQ(game.soundOn, 1);
    EXPECT_TRUE(host.menuChecked[kMenuSound]);
}

TEST_F(CommandsTest, WaitItemsCarryOneCheckMark) {
    syncMenuChecks();
    // kMenuWaitFirst+4 gives waitSetting 5 and kMenuWaitFirst gives 1; pressing the same item
    // twice must still leave exactly one check mark.
    for (int id : {kMenuWaitFirst + 4, kMenuWaitFirst, kMenuWaitFirst}) {
        onMenuCommand(id);
        EXPECT_EQ(game.waitSetting, id - kMenuWaitFirst + 1);
        for (int w = 1; w <= 5; ++w)
            EXPECT_EQ(host.menuChecked[waitMenuItem(w)], w == game.waitSetting) << w;
    }
}

// Off hides; on shows during play only (the title just records the wish).
TEST_F(CommandsTest, WindowSwitches) {
    const struct {
        int id;
        WindowId window;
        // Pointer to the GameState member that records whether this window is wanted.
        uint8_t GameState::*flag;
        // Whether showing the window also activates it; the ten-key is shown without being
        // activated.
        bool activated;
    } switches[] = {
        {kMenuCityList, WindowId::CityList, &GameState::cityListShown, true},
        {kMenuMarket, WindowId::Market, &GameState::marketShown, true},
        {kMenuTenKey, WindowId::TenKey, &GameState::tenKeyShown, false},
    };
    for (const auto& s : switches) {
        game.phase = Phase::Title;
        host.shown.clear();
        onMenuCommand(s.id);  // off
        EXPECT_EQ(game.*s.flag, 0);
        EXPECT_FALSE(host.menuChecked[s.id]);
        onMenuCommand(s.id);  // on, on the title screen
        EXPECT_EQ(game.*s.flag, 1);
        EXPECT_TRUE(host.menuChecked[s.id]);
        // On the title the switch records the wish and its check mark but shows nothing.
        EXPECT_FALSE(host.shown[s.window]);

        game.phase = Phase::PlayerTurn;
        // The flag is already on from the title, so the first press during play turns it off and
        // the second shows it.
        onMenuCommand(s.id);
        EXPECT_FALSE(host.shown[s.window]);
        host.activated.reset();
        onMenuCommand(s.id);
        EXPECT_TRUE(host.shown[s.window]);
        EXPECT_EQ(host.activated == s.window, s.activated);
    }
}

// The panel's switch shows at once whether its window is on.
TEST_F(CommandsTest, WindowSwitchOnThePanelFollows) {
    loadGraphics();
    game.phase = Phase::PlayerTurn;
    game.inputMode = kInputIdle;
    const MenuRect r = menuTable[5].screenRect;  // the city list's switch
    // Copies the switch's rectangle from the main surface row by row, so two faces compare pixel
    // for pixel.
    auto face = [&] {
        std::vector<uint8_t> pixels;
        const Surface& s = windowSurface(WindowId::Main);
        for (int y = r.top; y < r.bottom; ++y)
            pixels.insert(pixels.end(), s.row(y) + r.left, s.row(y) + r.right);
        return pixels;
    };
    drawPanelButtons(windowSurface(WindowId::Main));
    const auto pressed = face();
    const int presents = host.presents[WindowId::Main];
    onMenuCommand(kMenuCityList);
    // Turning the city list off redraws the switch and presents the main window again; turning it
    // back on restores the first face.
    EXPECT_NE(face(), pressed);
    EXPECT_GT(host.presents[WindowId::Main], presents);
    onMenuCommand(kMenuCityList);
    EXPECT_EQ(face(), pressed);
}

TEST_F(CommandsTest, HelpAndVersion) {
    // Help and About only report to the host, once each, and leave the tool windows enabled.
    onMenuCommand(kMenuHelp);
    EXPECT_EQ(host.helpShown, 1);
    onMenuCommand(kMenuAbout);
    EXPECT_EQ(host.aboutShown, 1);
    EXPECT_TRUE(host.toolWindowsEnabled);
}

}  // namespace
