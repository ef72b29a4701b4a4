// Keys and characters typed on the main window, routed by what the game is
// waiting for. They only record the player's answer; the engine acts on it.
#pragma once

// The keys the game reacts to; every other key is Other.
enum class GameKey { Escape, Enter, Delete, Other };

void onKeyDown(GameKey key);
// A typed character: '0'..'9', '\b' (Backspace) and '\r' (Enter) matter.
void onChar(char ch);
