/*
 * Locates the game's files relative to the program's folder. Data files are used from beside the
 * program when BGM1.MID is there, otherwise from the installed data folder. It also checks whether
 * the desktop entry and MIME files are installed in a folder the desktop searches.
 */
#include "shell/installation.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString dataFolder(const QString& programFolder) {
    if (QFileInfo::exists(QDir(programFolder).filePath(QStringLiteral("BGM1.MID"))))
        return programFolder;
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/" KORVANE_DATA_FROM_BIN));
    // Falls back to the program folder when neither place exists.
    return QFileInfo::exists(installed) ? installed : programFolder;
}

bool desktopKnowsInstallation(const QString& programFolder) {
    const QDir share(QDir::cleanPath(programFolder + QStringLiteral("/" KORVANE_SHARE_FROM_BIN)));
    if (!share.exists(QStringLiteral("applications/korvane.desktop")) ||
        !share.exists(QStringLiteral("mime/packages/korvane.xml")))
        return false;
    // Canonical paths let linked or differently spelled folders compare equal; a standard location
    // that does not exist gives an empty path and never matches.
    const QString installed = QFileInfo(share.path()).canonicalFilePath();
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        if (QFileInfo(folder).canonicalFilePath() == installed) return true;
    return false;
}
