// The check marks of the main window's menu, which follow the game's flags.
#pragma once

// Sets every check mark of the options menu from the flags.
void syncMenuChecks();
