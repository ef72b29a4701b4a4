// Opening a save file: the game resumes where it was saved, with its
// windows, menu checks and music.
#pragma once

enum class LoadResult { Loaded, Unreadable, Damaged };

// Reads `path` and resumes the saved game at the acting city's command menu,
// or with its turn when the acting city is a computer power's.
// Unreadable: not a regular file that can be read, which changes nothing and
// is left to the caller to report. Damaged: too long, a wrong checksum or
// length, or a figure out of range, which changes nothing and is reported
// here.
LoadResult loadGame(const char* path);
