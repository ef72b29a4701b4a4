// The mouse on the main window and the city list: where a press goes (the
// open choice, the command menu, the overlay and window switches). A press
// records the player's answer; the engine acts on it.
#pragma once

#include <cstdint>

// A left-button press at (x, y) of the main window's client area; `time` is
// the press's time in milliseconds of the tick count.
void onLeftButtonDown(int x, int y, uint32_t time);
// The pointer moved to (x, y) of the main window: the cursor, and while the
// command menu waits the hover texts of the panel's switches.
void onMouseMove(int x, int y);

// A double click on the city list, at a height in table coordinates (the
// press before it has selected the row): the city is shown on the map, but
// only while the command menu waits for the player.
void onListDoubleClick(int tableY);

// Starts the command of menu leaf `entry` on the next tick; Save is greyed.
void startCommand(int entry);
