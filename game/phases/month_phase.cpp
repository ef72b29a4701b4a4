#include "phases/month_phase.h"

#include "core/engine.h"
#include "core/phase.h"
#include "core/savefile.h"
#include "core/state.h"
#include "host/host.h"
#include "resources/strings.h"
#include "rules/month.h"
#include "sound/music.h"

namespace {

// An autosave that cannot be written (a folder the player may not write,
// no disk space) is tried again next month; the player hears of it once,
// and again only after one has been written meanwhile. A host that keeps
// no autosave names none.
void writeAutosave() {
    const std::string autosave = host().autosavePath();
    if (autosave.empty()) return;
    if (host().writeWholeFile(autosave, encodeAutosaveFile(host().measureWindowRecords()),
                              NamedBy::Game)) {
        game.autosaveFailed = 0;
        return;
    }
    if (game.autosaveFailed) return;
    game.autosaveFailed = 1;
    host().enableToolWindows(false);
    host().messageBox(loadString(StringId::ErrorCaption), loadString(StringId::AutosaveFailed),
                      MessageIcon::Warning, MessageButtons::Ok);
    host().enableToolWindows(true);
}

void openMonth() {
    // The music follows the season: it starts anew in March, June,
    // September and December, and in a game's first month.
    if ((game.year == 2010 && game.month == 1) || game.month % 3 == 0) {
        stopMusic();
        playMusic();
    }
    openMonthRules();
    host().invalidateWindow(WindowId::Market);
    host().showWindow(WindowId::Date, true);
    armStepDelay();
    game.phaseStep = kMonthShuffle;
}

void shuffle() {
    host().showWindow(WindowId::Date, false);
    shuffleTurnOrder();
    game.phaseStep = kMonthNextCity;
    game.turnIndex = 0;
    // The month's order of turns is drawn: a game resumed from here plays
    // this month as it would have gone on.
    writeAutosave();
}

void nextCity() {
    if (game.turnIndex > kCityCount - 1) {
        closeMonthRules();
        game.phaseStep = kMonthOpen;
        game.turnIndex = 0;
        return;
    }
    beginCityTurn();
    game.phaseStep = kPhaseBegin;
    game.phase = game.cities[game.actingCity].owner == kPlayerNation ? Phase::PlayerTurn
                                                                     : Phase::ComputerTurn;
}

}  // namespace

void monthPhase() {
    switch (game.phaseStep) {
        case kMonthOpen:
            openMonth();
            break;
        case kMonthShuffle:
            shuffle();
            break;
        case kMonthNextCity:
            nextCity();
            break;
        default:
            break;
    }
}
