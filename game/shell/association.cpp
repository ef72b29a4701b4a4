#include "shell/association.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <tuple>

#include "core/text.h"
#include "posix/files.h"
#include "resources/embedded.h"
#include "resources/strings.h"
#include "shell/installation.h"

namespace {

// The save file's icon bears the name of its type, as icon themes want it.
QString saveFileIconName() {
    return QString::fromLatin1(kSaveFileType).replace(QLatin1Char('/'), QLatin1Char('-'));
}

// One argument of an Exec line: quoted when it holds anything the line
// would read otherwise, then escaped as a desktop-file string.
QString execArgument(const QString& arg) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    QString quoted = arg;
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    if (std::any_of(arg.begin(), arg.end(), [](QChar c) { return reserved.contains(c); })) {
        QString inner;
        for (QChar c : quoted) {
            if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                c == QLatin1Char('\\'))
                inner += QLatin1Char('\\');
            inner += c;
        }
        quoted = QLatin1Char('"') + inner + QLatin1Char('"');
    }
    return quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
}

// The installed files are the templates of the ones written here.
QString embeddedText(std::string_view name) {
    const auto bytes = embeddedFile(name);
    return QString::fromUtf8(reinterpret_cast<const char*>(bytes.data()), qsizetype(bytes.size()));
}

// Writes a file only when its contents change, so that a start touches
// nothing needlessly. The names are the game's own: a symbolic link at one
// is replaced by the file, never written through.
bool writeIfChanged(const QString& path, const QByteArray& contents) {
    const QByteArray name = QFile::encodeName(path);
    const ReadResult current = readSmallFile(name.constData(), std::size_t(contents.size()));
    struct stat st;
    if (current.status == ReadStatus::Ok && lstat(name.constData(), &st) == 0 &&
        !S_ISLNK(st.st_mode) &&
        QByteArray::fromRawData(reinterpret_cast<const char*>(current.bytes.data()),
                                qsizetype(current.bytes.size())) == contents)
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    const auto bytes = std::span(reinterpret_cast<const uint8_t*>(contents.constData()),
                                 std::size_t(contents.size()));
    if (writeFileSafely(name.constData(), bytes, NamedBy::Game)) return true;
    qWarning("korvane: %s could not be written", quoteForMessage(name.toStdString(), 4096).c_str());
    return false;
}

void writeIcons(const QString& data) {
    for (const EmbeddedFile* f = embeddedFiles(); f->name; ++f) {
        const QString name = QString::fromLatin1(f->name);
        const QByteArray bytes(reinterpret_cast<const char*>(f->data), qsizetype(f->size));
        for (auto [prefix, folder, icon] :
             {std::tuple{QStringLiteral("129-korvane-"), QStringLiteral("apps"),
                         QStringLiteral("korvane")},
              std::tuple{QStringLiteral("kvd-document-"), QStringLiteral("mimetypes"),
                         saveFileIconName()}}) {
            if (!name.startsWith(prefix) || !name.endsWith(QLatin1String(".png"))) continue;
            const QString size = name.mid(prefix.size()).chopped(4);
            writeIfChanged(
                QStringLiteral("%1/icons/hicolor/%2x%2/%3/%4.png").arg(data, size, folder, icon),
                bytes);
        }
    }
}

// The desktop's look-up tables, refreshed in the background where the
// tools are installed.
void refreshCaches(const QString& data) {
    for (auto [tool, folder] : {std::pair{"update-mime-database", "/mime"},
                                std::pair{"update-desktop-database", "/applications"}}) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
        if (!program.isEmpty())
            QProcess::startDetached(program, {data + QString::fromLatin1(folder)});
    }
}

}  // namespace

// Whether a path can stand in an Exec line and mean the same file there.
bool writableInExec(const QString& programPath) {
    // The path must come back as the bytes it was read from: a name that is
    // not UTF-8 has lost them on the way in (and a desktop entry is UTF-8).
    if (programPath.isEmpty() || !QDir::isAbsolutePath(programPath) ||
        programPath.contains(QChar::ReplacementCharacter) ||
        QFile::decodeName(QFile::encodeName(programPath)) != programPath)
        return false;
    // A line break would end the key and begin another; no control
    // character has a place in a desktop entry's value.
    return std::none_of(programPath.begin(), programPath.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; });
}

QString desktopEntry(const QString& programPath) {
    if (!writableInExec(programPath)) return {};
    return embeddedText("korvane.desktop.in")
        .replace(QStringLiteral("@KORVANE_EXEC@"), execArgument(programPath));
}

QString associationDataFolder() {
    // XDG_DATA_HOME, when it names a folder, is the user's choice and is
    // made if missing. Otherwise the data folder lies in the home folder,
    // which must be there: the game never makes a home nor writes at the
    // root of the file system for want of one.
    const QString xdg = QFile::decodeName(qgetenv("XDG_DATA_HOME"));
    if (QDir::isAbsolutePath(xdg)) return QDir::cleanPath(xdg);
    const QString home = QFile::decodeName(qgetenv("HOME"));
    if (!QDir::isAbsolutePath(home) || QDir::cleanPath(home) == QDir::rootPath() ||
        !QFileInfo(home).isDir())
        return {};
    return QDir::cleanPath(home) + QStringLiteral("/.local/share");
}

QString mimePackage() {
    return embeddedText("korvane.xml");
}

void associateSaveFiles(const QString& programPath) {
#ifdef Q_OS_WIN
    // The classes root of the current user: no administrator needed.
    QSettings classes(QStringLiteral("HKEY_CURRENT_USER\\Software\\Classes"),
                      QSettings::NativeFormat);
    const QString native = QDir::toNativeSeparators(programPath);
    classes.setValue(QStringLiteral("KORVANE.DataFile/."),
                     QString::fromUtf8(loadString(StringId::FileKind)));
    classes.setValue(QStringLiteral("KORVANE.DataFile/DefaultIcon/."),
                     QStringLiteral("%1,1").arg(native));
    classes.setValue(QStringLiteral("KORVANE.DataFile/shell/open/command/."),
                     QStringLiteral("\"%1\" %2").arg(native, QStringLiteral("%1")));
    classes.setValue(QStringLiteral(".kvd/."), QStringLiteral("KORVANE.DataFile"));
#else
    // An installation the desktop knows brings its own entry and type.
    if (desktopKnowsInstallation(QFileInfo(programPath).absolutePath())) return;
    const QString data = associationDataFolder();
    const QString entry = desktopEntry(programPath);
    if (data.isEmpty() || entry.isEmpty()) return;
    writeIcons(data);
    const bool entryChanged =
        writeIfChanged(data + QStringLiteral("/applications/korvane.desktop"), entry.toUtf8());
    const bool packageChanged =
        writeIfChanged(data + QStringLiteral("/mime/packages/korvane.xml"), mimePackage().toUtf8());
    if (entryChanged || packageChanged || !QFile::exists(data + QStringLiteral("/mime/mime.cache")))
        refreshCaches(data);
#endif
}
