// Files and folders on Qt: the program's folder, where saves are proposed,
// the autosave's place, and whole files read and written through the POSIX
// file service.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include "posix/files.h"
#include "shell/qt_host.h"
#include "shell/settings.h"

std::string QtHost::programDirectory() {
    return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string QtHost::saveDirectory() {
    // The player's games stand together in a folder of the documents, never
    // beside the program (read-only once installed).
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty()) documents = QDir::homePath();
    const QString folder = QDir(documents).filePath(QStringLiteral("KORVANE"));
    return QFile::encodeName(QDir().mkpath(folder) ? folder : documents).toStdString();
}

QString autosaveFolder() {
    const QString data = userFolder(QStandardPaths::GenericDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("KORVANE"));
}

std::string QtHost::autosavePath() {
    // A folder that cannot be made fails the autosave's write, which the
    // player is told of.
    const QString folder = autosaveFolder();
    if (folder.isEmpty()) return {};
    QDir().mkpath(folder);
    return QFile::encodeName(QDir(folder).filePath(QStringLiteral("autosave.kvd"))).toStdString();
}

ReadResult QtHost::readWholeFile(const std::string& path, std::size_t limit) {
    return readSmallFile(path.c_str(), limit);
}

bool QtHost::writeWholeFile(const std::string& path, std::span<const uint8_t> bytes,
                            NamedBy namedBy) {
    return writeFileSafely(path.c_str(), bytes, namedBy);
}
