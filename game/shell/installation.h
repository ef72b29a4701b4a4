// Where the game's files are, whether it runs from a build or an installation.
#pragma once

#include <QString>

// The folder of the tunes and the manual: the program's own folder when they
// are beside it (a build, or everything in one folder), else the data folder
// of the installation the program is part of.
QString dataFolder(const QString& programFolder);

// Whether the program is part of an installation whose desktop entry and
// save-file type the desktop reads: they were installed beside it, in one of
// the desktop's data folders. Such a program leaves the user's folder alone.
bool desktopKnowsInstallation(const QString& programFolder);
