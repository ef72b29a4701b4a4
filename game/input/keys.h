// Keys and characters typed on the main window (or on the ten-key, which
// passes them on), and the mouse on the ten-key, routed by what the game is
// waiting for. They only record the player's answer; the engine acts on it.
#pragma once

// The keys the game reacts to; every other key is Other.
enum class GameKey { Escape, Enter, Delete, Other };

void onKeyDown(GameKey key);
// A typed character: '0'..'9', '\b' (Backspace) and '\r' (Enter) matter.
void onChar(char ch);

// The ten-key window: its pointer shows that the pad is live during an
// amount entry, and a press on it works a key then.
void onTenKeyMouseMove();
void onTenKeyButtonDown(int x, int y);

// A click on the date or report window ends the reading pause at once.
void onFloatingWindowClick();
