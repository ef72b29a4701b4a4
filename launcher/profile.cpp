#include "profile.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// QSettings is not used here: its ini reader is case-sensitive on Unix, reads only UTF-8, and
// treats backslashes, percent signs and commas in values as escapes and list separators, so a
// command line such as `korvane "C:\Games\a, b.kvd"` would not come back as written.

namespace {

QString decodeProfile(const QByteArray& bytes) {
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom, QStringDecoder::Flag::Stateless);
        return decoder(bytes);
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError()) return text;
    // Files written on Japanese Windows are CP932. Without ICU the system code page is the best
    // remaining guess (on Japanese Windows it is CP932 itself).
    QStringDecoder cp932("CP932");
    if (cp932.isValid()) return cp932(bytes);
    QStringDecoder system(QStringDecoder::System);
    return system(bytes);
}

}  // namespace

std::optional<QByteArray> readProfileFile(const QString& path) {
#ifdef Q_OS_UNIX
    // Without blocking, so that a pipe of that name with no writer cannot
    // hold the menu up before it shows; nothing but a plain file is read.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    struct stat st;
    QFile file;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
#else
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) return std::nullopt;
#endif
    // One byte past the limit tells a file too long from one just long enough.
    QByteArray bytes = file.read(kLongestProfile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLongestProfile) return std::nullopt;
    return bytes;
}

QString profileValue(const QByteArray& contents, const QString& section, const QString& key,
                     const QString& fallback) {
    const QString text = decodeProfile(contents);

    bool inSection = false;
    for (QStringView line : QStringView(text).split(u'\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.front() == u';') continue;
        if (line.front() == u'[') {
            // Only the first section of that name is searched.
            if (inSection) return fallback;
            const qsizetype close = line.lastIndexOf(u']');
            if (close < 0) continue;
            inSection =
                line.sliced(1, close - 1).trimmed().compare(section, Qt::CaseInsensitive) == 0;
            continue;
        }
        if (!inSection) continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0) continue;
        if (line.first(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0)
            return line.sliced(equals + 1).trimmed().toString();
    }
    return fallback;
}

QString readProfileString(const QString& path, const QString& section, const QString& key,
                          const QString& fallback) {
    const std::optional<QByteArray> contents = readProfileFile(path);
    return contents ? profileValue(*contents, section, key, fallback) : fallback;
}
