// The player's saved games in the browser: a folder kept in the browser's
// storage (IndexedDB), written through the same safe file writer as on the
// desktop; the page's lists for Open (with import from the computer) and
// Save As; the bytes the page exports.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "host/whole_file.h"

// Mounts the saves folder and loads what the browser keeps of it. Until
// that has worked no save reaches the storage (a write then fails), so a
// storage that could not be read is never overwritten by an empty folder.
void mountSaveStorage();

// The folder of the saves, and the game's copy at every month's start
// (a folder of its own, so that no save the player names can take its place).
std::string saveFolder();
std::string autosaveFilePath();

// Writes a file and, for one in the saves folder, keeps it in the browser's
// storage before returning true. When the storage refuses it (full,
// refused, gone), the folder goes back to what it held and what the
// storage holds is untouched.
bool writeSaveFile(const std::string& path, std::span<const uint8_t> bytes, NamedBy namedBy);
ReadResult readSaveFile(const std::string& path, std::size_t limit);

// The page's Open list: a stored save's path, or the path an imported
// file's bytes were put at (outside the storage); empty when cancelled.
std::string chooseFileToOpen();
// The page's Save As: the name typed (".kvd" added), in the saves folder.
std::string chooseFileToSave(const std::string& initialPath);

// After each menu command: a game imported and loaded is kept among the
// saves, and a game opened becomes the one the page exports.
void afterCommand();
