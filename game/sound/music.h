// Which tune plays when. The device itself belongs to the host.
#pragma once

// The tune for the current state: 1..8 (BGM1.MID .. BGM8.MID).
int chooseTune();
// Restarts the music for the current state (when music is on).
void playMusic();
// Stops the current tune.
void stopMusic();
