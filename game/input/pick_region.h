// Where the main window accepts a click now (`game.pickRegion`), and the
// cursor and hover texts that follow the pointer over it.
#pragma once

#include "core/state.h"

bool inPickRegion(int x, int y);
void addToPickRegion(const ScreenRect& r);
// Adds the screen rectangle of a menuTable entry.
void addMenuEntryToPickRegion(int entry);

// The region while the command menu waits: the menu bar and "do nothing"
// when the acting city is on display and no overlay is on, the seven
// switches, and every city unless the submarine overlay is on.
void buildIdlePickRegion();
// Nothing is clickable.
void clearPickRegion();

// The pointer at (x, y) of the main window: the cursor, and while the
// command menu waits the hover texts of the panel's switches.
void followPointer(int x, int y);

// Reads the pointer, lets the main window's cursor and hover texts follow it
// and tells whether a click there would be taken. Every change of the region
// ends with it.
bool pointerInPickRegion();
