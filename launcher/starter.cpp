#include "starter.h"

#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QStringList splitCommandLine(const QString& commandLine) {
#ifdef Q_OS_WIN
    // Windows programs parse their own command lines; Qt's splitter follows their quoting.
    return QProcess::splitCommand(commandLine);
#else
    // The settings file is data, not a script: the shell's quoting is honoured, but nothing is
    // expanded (no wildcards, variables, ~ or commands), so a line costs no more than its
    // length to split. What only a shell could carry out (pipes, lists, redirections, command
    // substitution, an unclosed quote) gives no words at all.
    static const QString operators = QStringLiteral("|&;<>()`");
    QStringList words;
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine[i];
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else if (operators.contains(c)) {
            return {};
        } else if (c == u'\'') {
            const qsizetype close = commandLine.indexOf(u'\'', i + 1);
            if (close < 0) return {};
            word += commandLine.mid(i + 1, close - i - 1);
            i = close;
            inWord = true;
        } else if (c == u'"') {
            for (++i;; ++i) {
                if (i >= commandLine.size()) return {};
                const QChar d = commandLine[i];
                if (d == u'"') break;
                if (d == u'`' || (d == u'$' && commandLine.mid(i + 1, 1) == u"(")) return {};
                // Inside double quotes a backslash keeps only these from their meaning.
                if (d == u'\\' && i + 1 < commandLine.size() &&
                    QStringView(u"\"\\$`").contains(commandLine[i + 1]))
                    ++i;
                word += commandLine[i];
            }
            inWord = true;
        } else if (c == u'\\') {
            if (i + 1 >= commandLine.size()) return {};
            ++i;
            // A backslash before a line break joins the lines.
            if (commandLine[i] != u'\n') {
                word += commandLine[i];
                inWord = true;
            }
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) words << word;
    return words;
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
