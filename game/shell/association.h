// The save files (".kvd") belong to the game: opening one from the desktop
// starts the game with it. Written at every start.
#pragma once

#include <QString>

// The MIME type of the save files on the free desktops.
inline constexpr char kSaveFileType[] = "application/x-korvane-data";

// On Linux: the desktop entry korvane.desktop and the shared-MIME package
// korvane.xml under the user's data folder, with the game's and the save
// file's icons, and a refresh of the desktop's caches where their tools are
// installed. The data folder is XDG_DATA_HOME or ~/.local/share of an
// existing home; without either nothing is written. Nothing is written either
// for a program whose installation the desktop knows (its package brought
// the same files system-wide). On Windows: the four keys of the classes root.
void associateSaveFiles(const QString& programPath);

// What the two files hold: the files an installation puts in place, with
// the program's path in the entry's Exec key. The desktop entry is empty for a program path
// that cannot be written in one safely (a control character, bytes that are
// not UTF-8, a relative path): then no association is written.
QString desktopEntry(const QString& programPath);
QString mimePackage();

// Where the files go on the free desktops; empty when there is no usable place.
QString associationDataFolder();
