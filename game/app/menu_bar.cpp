/*
 * Carries out the commands of the menu bar and the title dialog. onMenuCommand stops the engine
 * timer, dispatches on the item id, and starts the timer again unless closeProgram has set the
 * Quit phase. New game, Open and Exit first go through confirmAbandon, which may save through
 * saveCommand. Every modal dialog runs inside withToolWindowsDisabled, so the tool windows stay
 * inert while it is up. The option switches flip a game flag and its check mark together.
 */
#include "app/menu_bar.h"

#include <type_traits>

#include "app/language.h"
#include "app/load_game.h"
#include "app/menu_checks.h"
#include "app/save_game.h"
#include "app/save_name.h"
#include "core/state.h"
#include "host/host.h"
#include "host/menu_ids.h"
#include "input/main_menu.h"
#include "phases/engine_tick.h"
#include "resources/strings.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "view/graphics.h"
#include "view/surface.h"

namespace {

// Runs a modal dialog with the tool windows disabled, as every dialog is.
template <class F>
auto withToolWindowsDisabled(F dialog) {
    host().enableToolWindows(false);
    // The return type is deduced from the dialog, so one helper serves dialogs that answer and
    // dialogs that do not; in either case the tool windows are enabled again once the dialog
    // returns.
    if constexpr (std::is_void_v<decltype(dialog())>) {
        dialog();
        host().enableToolWindows(true);
    } else {
        auto result = dialog();
        host().enableToolWindows(true);
        return result;
    }
}

bool inPlay() {
    return inGamePhase(game.phase);
}

void switchMusic() {
    if (game.musicOn) {
        host().setMenuChecked(kMenuMusic, false);
        game.musicOn = 0;
        stopMusic();
    } else {
        host().setMenuChecked(kMenuMusic, true);
        game.musicOn = 1;
        playMusic();
    }
}

void switchSound() {
    if (game.soundOn) {
        host().setMenuChecked(kMenuSound, false);
        game.soundOn = 0;
        // Turning sound off also stops any sound that is playing, while turning it on plays
        // nothing by itself.
        stopSound();
    } else {
        host().setMenuChecked(kMenuSound, true);
        game.soundOn = 1;
    }
}

void setWait(int id) {
    // The stored level is the item id less kMenuFullScreen. The uncheck before and the check after
    // both go through waitMenuItem, which must map that level back to the same id.
    host().setMenuChecked(waitMenuItem(game.waitSetting), false);
    game.waitSetting = int16_t(id - kMenuFullScreen);
    host().setMenuChecked(waitMenuItem(game.waitSetting), true);
}

// Ends the program: the engine runs no handler any more, the music stops,
// and the windows go with the message loop.
void closeProgram() {
    // Quit is set first, so onMenuCommand leaves the engine timer stopped instead of starting it
    // again after this command.
    game.phase = Phase::Quit;
    stopMusic();
    stopEngineTimer();
    releaseGraphics();
    host().quitProgram();
}

}  // namespace

bool confirmAbandon() {
    if (commandMenuWaits()) {
        // The command menu waits: the only moment a game can be saved.
        if (game.dirty == 0) return true;
        const MessageAnswer a = withToolWindowsDisabled(
            [] { return host().askAbandon(AbandonQuestion::SaveBeforeLeaving); });
        if (a == MessageAnswer::Cancel) return false;
        // Leaving goes on even when the player cancels the save dialog.
        if (a == MessageAnswer::Yes) saveCommand(false);
        return true;
    }
    // During play, but away from the waiting command menu, the game cannot be saved, so the player
    // can only confirm losing it; only Ok goes on.
    if (inPlay()) {
        const MessageAnswer a =
            withToolWindowsDisabled([] { return host().askAbandon(AbandonQuestion::LoseTheGame); });
        return a == MessageAnswer::Ok;
    }
    return true;  // title, opening, endings: nothing to lose
}

void newGameCommand() {
    if (!confirmAbandon()) return;
    // The title dialog and every tool window are hidden, and Save is greyed, before the opening
    // starts.
    for (WindowId w : {WindowId::TitleDialog, WindowId::CityList, WindowId::Market,
                       WindowId::TenKey, WindowId::Date, WindowId::Report})
        host().showWindow(w, false);
    setSaveMenuEnabled(false);
    enterPhase(Phase::Opening);
}

void openCommand(const std::string& path) {
    if (!confirmAbandon()) return;
    host().showWindow(WindowId::Date, false);
    host().showWindow(WindowId::Report, false);
    // An empty path means the file dialog; cancelling that dialog returns without loading.
    std::string chosen = path;
    if (chosen.empty()) {
        chosen = withToolWindowsDisabled([] { return host().openFileDialog(); });
        if (chosen.empty()) return;
    }
    // The player named this file: one that cannot be read is reported.
    if (loadGame(chosen.c_str()) == LoadResult::Unreadable)
        withToolWindowsDisabled([] {
            host().messageBox(loadString(StringId::ErrorCaption), loadString(StringId::Unreadable),
                              MessageIcon::Warning, MessageButtons::Ok);
        });
}

void saveCommand(bool saveAs) {
    // A game with a file of its own saves straight to it; a new game, or Save as, goes through the
    // dialog.
    if (game.currentFilePath[0] != '\0' && !saveAs) {
        saveGame(game.currentFilePath);
        return;
    }
    // The dialog starts at the current file or, for a game never saved, at a name built from the
    // player's nation in the host's save folder.
    const std::string initial =
        game.currentFilePath[0] != '\0'
            ? std::string(game.currentFilePath)
            : proposedSavePath(host().saveDirectory(), game.playerNationName());
    const std::string chosen =
        withToolWindowsDisabled([&] { return host().saveFileDialog(initial); });
    if (chosen.empty()) return;
    saveGame(chosen.c_str());
}

void exitCommand() {
    if (!confirmAbandon()) return;
    closeProgram();
}

void onMenuCommand(int id) {
    // No engine tick may run during a command or its dialogs.
    stopEngineTimer();
    switch (id) {
        case kMenuNewGame:
            newGameCommand();
            break;
        case kMenuOpen:
            openCommand({});
            break;
        case kMenuSave:
            saveCommand(false);
            break;
        case kMenuSaveAs:
            saveCommand(true);
            break;
        case kMenuExit:
            exitCommand();
            break;
        case kMenuMusic:
            switchMusic();
            break;
        case kMenuSound:
            switchSound();
            break;
        case kMenuFullScreen:
            // The window system switches full screen by maximizing or
            // restoring the main window; its size handling sets the mark.
            host().setMenuChecked(kMenuFullScreen, host().fullScreen());
            break;
        case kMenuCityList:
            switchToolWindow(WindowId::CityList);
            break;
        case kMenuMarket:
            switchToolWindow(WindowId::Market);
            break;
        case kMenuTenKey:
            switchToolWindow(WindowId::TenKey);
            break;
        case kMenuHelp:
            host().showHelp();
            break;
        case kMenuJapanese:
            chooseLanguage(Language::Japanese);
            break;
        case kMenuEnglish:
            chooseLanguage(Language::English);
            break;
        case kMenuAbout:
            withToolWindowsDisabled([] { host().aboutDialog(); });
            break;
        default:
            // Ids from kMenuWaitFirst to kMenuWaitLast are the wait levels.
            if (id >= kMenuWaitFirst && id <= kMenuWaitLast) setWait(id);
            break;
    }
    if (game.phase != Phase::Quit) startEngineTimer();
}
