// The mouse on the main window: where a press goes (the open choice, the
// command menu, the overlay and window switches), and the cursor and hover
// texts that follow the pointer.
#pragma once

#include <cstdint>

#include "view/menu_table.h"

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

// Reads the pointer, lets the main window's cursor and hover texts follow it
// and tells whether a click there would be taken. The command menu installs
// it as the view's hover refresh.
bool pointerInPickRegion();

// Tracks a press at (x, y) on a button drawn from `imageRect` at
// `screenRect`: pressed while the pointer is on it; true for a release on it.
bool trackPushButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect);
// The same for an on/off switch shown pressed while `isOn`; true when the
// switch is to flip (the caller flips it).
bool trackToggleButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect,
                       bool isOn);
