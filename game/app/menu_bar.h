// The commands of the main window's menu bar and of the title dialog: new
// game, open, save, exit, the option switches, help and version.
#pragma once

#include <string>

#include "input/main_menu.h"

// Runs menu command `id`. The engine timer is stopped for the command and
// its dialogs and started again afterwards, whatever the command does.
void onMenuCommand(int id);

// Asks, when needed, before the game in progress is left; true to go on.
bool confirmAbandon();

void newGameCommand();
// Opens `path`, or asks for a file when `path` is empty.
void openCommand(const std::string& path);
// Save (false) writes to the game's file without asking once it has one;
// Save as (true) always asks.
void saveCommand(bool saveAs);
void exitCommand();
