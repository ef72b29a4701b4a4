#include "phases/month_phase.h"

#include "core/engine.h"
#include "core/phase.h"
#include "core/savefile.h"
#include "core/state.h"
#include "host/host.h"
#include "rules/month.h"
#include "sound/music.h"

namespace {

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
    const std::string autosave = host().autosavePath();
    // One that cannot be written is tried again next month.
    if (!autosave.empty())
        host().writeWholeFile(autosave, encodeAutosaveFile(host().measureWindowRecords()));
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
