#include "sound/music.h"

#include "core/state.h"
#include "host/host.h"

namespace {
constexpr int kDestructionTune = 7;
}

int chooseTune() {
    if (game.phase == 0 || game.phase == 33) return 1;
    if (game.phase == 1) return 8;
    if (game.phase == 34) return kDestructionTune;
    if (game.inputMode >= kInputBattle && game.inputMode <= kInputBattleYesNo) return 6;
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
    if (!game.musicOn) return;
    const int tune = chooseTune();
    // The destruction lament plays once; every other tune loops.
    host().playTune(tune, tune != kDestructionTune);
}

void stopMusic() {
    host().stopTune();
}
