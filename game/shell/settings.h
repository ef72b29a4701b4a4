// The settings kept outside the save files: whether the game starts full
// screen and the language it speaks, with the version of the settings. On Windows the registry key
// HKEY_CURRENT_USER\SOFTWARE\ORVELLE\KORVANE, elsewhere the file
// ORVELLE/KORVANE.conf in the user's configuration folder.
#pragma once

#include <QLocale>
#include <QStandardPaths>
#include <QString>
#include <functional>

class QDialog;

// Reads the settings once, before any window exists, and sets the language
// (at the first start the system's locale chooses it). At the first start, or
// when an older version wrote them, the player is asked, in that language,
// whether to start full screen (`runModal` runs the question; Escape, or a question that
// cannot be shown, counts as No). Then the save files are associated with
// the game, as at every start.
void readSettings(const std::function<int(QDialog&)>& runModal,
                  const QLocale& system = QLocale::system());
// At exit: the version, the full-screen setting and the language.
void writeSettings();

// The window scale the player chose (1..3), 0 while none was chosen. It is
// kept as soon as it is chosen.
int storedWindowScale();
void storeWindowScale(int scale);

// Where the settings live, as the player would look for them.
QString settingsLocation();

// The user's folder of `location`, where Qt's rules find it: a relative
// XDG_CONFIG_HOME or XDG_DATA_HOME counts as unset.
QString userFolder(QStandardPaths::StandardLocation location);
