// The main window minimized, maximized (full screen) and restored: the
// unowned tool windows, the full-screen setting and the music follow it.
#pragma once

#include <cstdint>

enum class SizeChange { Minimized, Maximized, Restored };

// 1 while the game runs full screen; read at start (whether to start so)
// and kept for the next start.
extern uint8_t fullScreenSetting;

void onSize(SizeChange change);
