// Where the main window accepts a click now (`game.pickRegion`): the idle
// command menu's region, and the hover state that follows it.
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

// Brings the pointer's cursor and hover texts up to date after the region
// changed. The command menu installs its own (which also updates the hover
// texts); by default only the cursor follows.
extern void (*refreshHoverState)();
