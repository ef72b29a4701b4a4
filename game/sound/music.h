// Which tune plays when. The device itself belongs to the host: it loops a
// tune by itself, always starts one from its beginning, and reports only the
// end of the tune it is playing now (never one it replaced or was told to
// stop).
#pragma once

// The tune for the current state: 1..8 (BGM1.MID .. BGM8.MID).
int chooseTune();
// Starts the tune that fits the moment from its beginning, when music is on.
void playMusic();
// Stops the current tune.
void stopMusic();
// The tune the host is playing came to its end by itself: a looping tune
// starts again, the destruction lament (or any tune with music off) does not.
void onMusicNotify(int tune);
// A tune's file is missing: the player is told, each time (the game goes on
// without music).
void reportMusicError();
