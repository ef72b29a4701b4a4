// What the game changes on the main window's menu while it plays: Save and
// Save as greyed outside the command menu, and the three tool windows
// switched on and off (from the menu or from the panel's switches).
#pragma once

#include "host/host.h"

// Enables or greys Save and Save as.
void setSaveMenuEnabled(bool enabled);

// Switches the city list, the market or the ten-key window: its flag, the
// window, the menu item's check mark and the panel's switch.
void switchToolWindow(WindowId window);
