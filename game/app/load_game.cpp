#include "app/load_game.h"

#include <optional>

#include "app/menu_checks.h"
#include "core/phase.h"
#include "core/savefile.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "host/menu_ids.h"
#include "input/main_menu.h"
#include "resources/strings.h"
#include "sound/music.h"

namespace {

void messageBox(StringId caption, StringId text, MessageIcon icon) {
    host().enableToolWindows(false);
    host().messageBox(loadString(caption), loadString(text), icon, MessageButtons::Ok);
    host().enableToolWindows(true);
}

}  // namespace

LoadResult loadGame(const char* path) {
    // Nothing longer than the largest valid file is ever read.
    const ReadResult read = host().readWholeFile(path, kSaveSize);
    if (read.status == ReadStatus::Unreadable) return LoadResult::Unreadable;
    const std::optional<SaveImage> file =
        read.status == ReadStatus::Ok ? decodeSaveFile(read.bytes) : std::nullopt;
    if (!file) {
        messageBox(StringId::ErrorCaption, StringId::Damaged, MessageIcon::Warning);
        return LoadResult::Damaged;
    }
    const SaveImage& s = *file;
    applySaveImage(s);

    if (s.version < kSaveVersion)
        messageBox(StringId::OldVersionCaption, StringId::OldVersion, MessageIcon::Information);

    copyText(game.currentFilePath, path, kPathSize);
    game.resumeTime = host().tickCount();
    enterPhase(Phase::PlayerTurn, kPlayerTurnMenu);
    game.inputMode = kInputIdle;
    game.dirty = 0;
    host().showWindow(WindowId::TitleDialog, false);
    if (!host().fullScreen()) host().applyWindowRecords(s.windows, s.hasMarket);
    host().showWindow(WindowId::CityList, game.cityListShown);
    host().showWindow(WindowId::Market, game.marketShown);
    host().showWindow(WindowId::TenKey, game.tenKeyShown);
    game.actingCity = game.focusCity = game.turnOrder[game.turnIndex];
    if (game.cities[game.actingCity].owner != kPlayerNation) {
        // A file written between turns (at a month's end) whose next city is
        // a computer power's: the month's order of turns goes on with that
        // city's own turn, never with its command menu in the player's hands.
        enterPhase(Phase::Month, kMonthNextCity);
        setSaveMenuEnabled(false);
    }
    syncMenuChecks();
    host().invalidateWindow(WindowId::Main);
    stopMusic();
    playMusic();
    return LoadResult::Loaded;
}
