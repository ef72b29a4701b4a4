// Opening a save file: the game resumes where it was saved, with its
// windows, menu checks and music.
#pragma once

#include "core/savefile.h"

// Reads `path` and resumes the saved game at the acting city's command menu,
// or with its turn when the acting city is a computer power's.
// A file that cannot be read changes nothing and is left to the caller to
// report; a damaged one changes nothing and is reported here.
LoadResult loadGame(const char* path);
