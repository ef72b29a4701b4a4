// The tracking loops of a press on the main window: the pointer is polled
// until the button is released, and what is under it shows pressed.
#pragma once

#include <cstdint>

#include "core/state.h"
#include "view/menu_table.h"

// Tracks a press at (x, y) on a button drawn from `imageRect` at
// `screenRect`: pressed while the pointer is on it; true for a release on it.
bool trackPushButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect);
// The same for an on/off switch shown pressed while `isOn`; true when the
// switch is to flip (the caller flips it).
bool trackToggleButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect,
                       bool isOn);
// The push button of menuTable entry `entry`, its image shifted `dx` to the
// right for another caption.
bool trackMenuEntry(int entry, int x, int y, int dx = 0);

// Tracks a press at (x, y) on a city until the button is released; the city,
// or -1 when the press did not end on it.
int16_t trackCityPick(int x, int y);

// The screen square of a sea cell on the map as it is shown.
ScreenRect seaCellSquare(int row, int col);
// Tracks a press at (x, y) on a sea cell; its index row x 40 + column, or -1.
int16_t trackCellPick(int x, int y);
