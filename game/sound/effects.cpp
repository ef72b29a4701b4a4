/*
 * Any effect stops first; the new one plays only while game.soundOn.
 */
#include "sound/effects.h"

#include "core/state.h"
#include "host/host.h"

void playSound(SoundId id) {
    host().stopEffect();
    if (game.soundOn) host().playEffect(id);
}

void stopSound() {
    host().stopEffect();
}
