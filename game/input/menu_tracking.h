// The command menu's columns while the player browses them with the mouse.
#pragma once

#include <cstdint>

// Tracks the open menu below `entry` after a press at (clickX, clickY) at
// `clickTime`: pressing, dragging and releasing on a command chooses it; a
// short click leaves the columns open until the next click. The outermost
// call (entry 0) gives the chosen command's entry (19..44) or 0.
int trackMenu(int entry, uint32_t clickTime, int clickX, int clickY);
