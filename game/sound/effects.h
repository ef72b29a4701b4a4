// Which sound effect plays when. The device belongs to the host.
#pragma once

// The sound effects by their resource ids.
enum SoundId {
    kYourTurnSound = 159,
    kInvasionSound = 160,
    kRoundSound = 161,
    kHitSound = 162,
    kLaunchSound = 163,
    kFoundSound = 164,
    kInterceptedSound = 165,
    kSunkSound = 166,
};

// Effect `id` when effects are on; a new one cuts off the last.
void playSound(SoundId id);
// Stops the effect that is playing, whether effects are on or off.
void stopSound();
