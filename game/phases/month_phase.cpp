#include "phases/month_phase.h"

#include "core/engine.h"
#include "core/month.h"
#include "core/phase.h"
#include "core/savefile.h"
#include "core/state.h"
#include "host/host.h"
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
    game.phaseStep = 1;
}

void shuffle() {
    host().showWindow(WindowId::Date, false);
    shuffleTurnOrder();
    game.phaseStep = 2;
    game.turnIndex = 0;
    // The month's order of turns is drawn: a game resumed from here plays
    // this month as it would have gone on.
    const std::string autosave = host().autosavePath();
    if (!autosave.empty()) writeAutosave(autosave.c_str());
}

void nextCity() {
    if (game.turnIndex > kCityCount - 1) {
        closeMonthRules();
        game.phaseStep = 0;
        game.turnIndex = 0;
        return;
    }
    beginCityTurn();
    game.phaseStep = 0;
    game.phase = game.cities[game.actingCity].owner == kPlayerNation ? Phase::PlayerTurn
                                                                     : Phase::ComputerTurn;
}

}  // namespace

void monthPhase() {
    switch (game.phaseStep) {
        case 0:
            openMonth();
            break;
        case 1:
            shuffle();
            break;
        case 2:
            nextCity();
            break;
        default:
            break;
    }
}
