#include "starter.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#ifndef Q_OS_WIN
#include <wordexp.h>
#endif

QStringList splitCommandLine(const QString& commandLine) {
#ifdef Q_OS_WIN
    // Windows programs parse their own command lines; Qt's splitter follows their quoting.
    return QProcess::splitCommand(commandLine);
#else
    // The settings file is data, not a script: WRDE_NOCMD refuses command substitution, and
    // wordexp itself refuses unquoted shell operators.
    wordexp_t words{};
    const int result = wordexp(QFile::encodeName(commandLine).constData(), &words, WRDE_NOCMD);
    QStringList list;
    if (result == 0) {
        for (size_t i = 0; i < words.we_wordc; ++i) list << QFile::decodeName(words.we_wordv[i]);
    }
    if (result == 0 || result == WRDE_NOSPACE) wordfree(&words);
    return list;
#endif
}

QString resolveProgram(const QString& program, const QDir& dir) {
    if (program.contains(u'/') || program.contains(QDir::separator()))
        return QDir::cleanPath(dir.absoluteFilePath(program));
    const QFileInfo beside(dir.filePath(program));
    if (beside.isFile() && beside.isExecutable()) return beside.absoluteFilePath();
    return program;
}

QUrl documentUrl(const QString& document, const QDir& dir) {
    // A document is one path or address, so quotes around all of it only group it.
    QStringView path(document);
    if (path.size() >= 2 && (path.front() == u'"' || path.front() == u'\'') &&
        path.back() == path.front())
        path = path.sliced(1, path.size() - 2);
    return QUrl::fromUserInput(path.toString(), dir.absolutePath(), QUrl::AssumeLocalFile);
}

bool DesktopStarter::runCommandLine(const QString& commandLine) {
    QStringList words = splitCommandLine(commandLine);
    if (words.isEmpty()) return false;
    const QDir dir = QDir::current();
    const QString program = resolveProgram(words.takeFirst(), dir);
    return QProcess::startDetached(program, words, dir.absolutePath());
}

bool DesktopStarter::openDocument(const QString& document) {
    const QUrl url = documentUrl(document, QDir::current());
    if (!url.isValid()) return false;
    // The desktop's opener reports success as soon as it starts, even for a missing file, so a
    // missing file is caught here.
    if (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile())) return false;
    return QDesktopServices::openUrl(url);
}
