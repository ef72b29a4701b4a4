// Saving the game to the file the player chose.
#pragma once

// Writes the current game to `path` through the host's file service, which
// never destroys the previous file. On success the file becomes the game's
// own and the game is clean; on failure the player is told, and nothing in
// the game changes.
bool saveGame(const char* path);
