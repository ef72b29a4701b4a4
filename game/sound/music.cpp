/*
 * Picks a tune from the game's phase, a battle input mode or the season, and asks the host to play
 * it. The tune's number is kept in musicDevice so that the host's end-of-tune notice restarts only
 * the tune that is still current. It restarts only when that tune loops and music is still on.
 */
#include "sound/music.h"

#include "core/state.h"
#include "host/host.h"
#include "resources/strings.h"

namespace {

// The tune the game started last, or -1 when none plays.
int musicDevice = -1;

// Every tune loops except the destruction lament, played once.
bool loops() {
    return game.phase != Phase::Destruction;
}

}  // namespace

int chooseTune() {
    if (game.phase == Phase::Title || game.phase == Phase::Unification) return 1;
    if (game.phase == Phase::Opening) return 8;
    if (game.phase == Phase::Destruction) return 7;
    if (game.inputMode >= kInputBattle && game.inputMode <= kInputBattleYesNo) return 6;
    // Seasons come after every phase and battle test: month 1 gives 2 and month 6 gives 4. Months
    // 9 to 11, and any month outside 1..12, fall to the default 5.
    switch (game.month) {
        case 12:
        case 1:
        case 2:
            return 2;
        case 3:
        case 4:
        case 5:
            return 3;
        case 6:
        case 7:
        case 8:
            return 4;
        default:
            return 5;
    }
}

void playMusic() {
    if (!game.musicOn) {
        // With music off, -1 matches no tune 1..8, so a late notice from the host restarts
        // nothing.
        musicDevice = -1;
        return;
    }
    musicDevice = chooseTune();
    host().playTune(musicDevice, loops());
}

void stopMusic() {
    host().stopTune();
}

void onMusicNotify(int tune) {
    if (tune != musicDevice || !loops() || !game.musicOn) return;
    host().playTune(musicDevice, true);
}

void reportMusicError() {
    host().enableToolWindows(false);
    host().messageBox(loadString(StringId::MusicErrorCaption), loadString(StringId::MusicMissing),
                      MessageIcon::Warning, MessageButtons::Ok);
    host().enableToolWindows(true);
}
