/*
 * Exercises the launcher's starter helpers. splitCommandLine turns a settings line into words the
 * way a shell would, but gives an empty list for anything that needs a shell or leaves a quote
 * open, and it expands nothing. resolveProgram and documentUrl anchor relative names on a given
 * folder. DesktopStarter runs a program or opens a document and returns false when it cannot. One
 * test starts a real script that records its working folder and its arguments. Tests that move the
 * process into a temporary folder depend on cleanup() to move it back after each test function.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "starter.h"

class StarterTest : public QObject {
    Q_OBJECT

  private slots:
    // QtTest calls cleanup after every test function, so a folder chosen by QDir::setCurrent never
    // outlives its test.
    void cleanup() { QDir::setCurrent(originalDirectory_); }

    void splitsLikeTheShell_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("program only") << "./korvane" << QStringList{"./korvane"};
        QTest::newRow("double quotes") << "\"/opt/My Games/korvane\" \"save 1.kvd\""
                                       << QStringList{"/opt/My Games/korvane", "save 1.kvd"};
        QTest::newRow("single quotes and backslash")
            << "korvane 'a b' c\\ d  e" << QStringList{"korvane", "a b", "c d", "e"};
        QTest::newRow("japanese") << "./korvane 'セーブ 1.kvd'"
                                  << QStringList{"./korvane", "セーブ 1.kvd"};
        // An empty list stands for a refused line, so an empty line and a line of blanks are
        // refused in the same way.
        QTest::newRow("empty") << "" << QStringList{};
        QTest::newRow("blanks only") << "   " << QStringList{};
        QTest::newRow("pipe needs a shell") << "korvane | tee log" << QStringList{};
        QTest::newRow("list needs a shell") << "korvane; rm -f x" << QStringList{};
        QTest::newRow("command substitution refused") << "korvane $(rm -f x)" << QStringList{};
        QTest::newRow("backquotes refused") << "korvane `rm -f x`" << QStringList{};
        QTest::newRow("quoted substitution refused") << "korvane \"$(rm -f x)\"" << QStringList{};
        QTest::newRow("unclosed quote") << "korvane 'save.kvd" << QStringList{};
        QTest::newRow("unclosed double quote") << "korvane \"save.kvd" << QStringList{};
        // Nothing is expanded: a wildcard that would walk the whole file system, a variable, a
        // home folder stand as written.
        QTest::newRow("wildcards stand") << "/*/*/*/*/*/*/*/*/*/* [a-z]?.kvd"
                                         << QStringList{"/*/*/*/*/*/*/*/*/*/*", "[a-z]?.kvd"};
        QTest::newRow("variables stand")
            << "$HOME/korvane ${X}" << QStringList{"$HOME/korvane", "${X}"};
        QTest::newRow("tilde stands") << "~/korvane ~root" << QStringList{"~/korvane", "~root"};
        // Inside double quotes, a backslash escapes only the quote and the dollar sign; before d
        // it is kept as written.
        QTest::newRow("escapes in double quotes")
            << "korvane \"a \\\"b\\\" \\$c \\d\"" << QStringList{"korvane", "a \"b\" $c \\d"};
        // Quoted and unquoted pieces with no blank between them join into one word: kor + van + e
        // + -sim.
        QTest::newRow("quotes join a word") << "kor'van'e\"-sim\"" << QStringList{"korvane-sim"};
        QTest::newRow("empty quotes make a word")
            << "korvane '' \"\"" << QStringList{"korvane", "", ""};
    }

    void splitsLikeTheShell() {
        QFETCH(QString, line);
        QFETCH(QStringList, words);
        QCOMPARE(splitCommandLine(line), words);
    }

    // Only the file korvane is created; no bin folder exists, yet the bin/.. form still has to
    // resolve to the same file.
    void resolvesProgramFromTheCurrentDirectory() {
        QTemporaryDir dir;
        const QString game = dir.filePath("korvane");
        writeScript(game, "");
        const QDir current(dir.path());
        QCOMPARE(resolveProgram("korvane", current), game);
        QCOMPARE(resolveProgram("./korvane", current), game);
        QCOMPARE(resolveProgram("bin/../korvane", current), game);
        // An absolute path comes back unchanged.
        QCOMPARE(resolveProgram("/usr/bin/env", current), QStringLiteral("/usr/bin/env"));
        // Not beside the launcher: left for the PATH search.
        QCOMPARE(resolveProgram("sh", current), QStringLiteral("sh"));
    }

    // The base folder /games/korvane need not exist. The expected texts are compared as QUrl, so
    // blanks and Japanese letters match however QUrl encodes them.
    void documentAddresses_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("expected");
        QTest::newRow("relative file") << "help/index.html"
                                       << "file:///games/korvane/help/index.html";
        // The surrounding quotes are removed, and the blank inside them stays part of the file
        // name.
        QTest::newRow("quoted file") << "\"help/my manual.html\""
                                     << "file:///games/korvane/help/my manual.html";
        QTest::newRow("absolute file") << "/usr/share/doc/x.html"
                                       << "file:///usr/share/doc/x.html";
        QTest::newRow("japanese file with blank") << "ヘルプ/説明 書.html"
                                                  << "file:///games/korvane/ヘルプ/説明 書.html";
        QTest::newRow("web address") << "https://www.example.com/faq.html?q=1#top"
                                     << "https://www.example.com/faq.html?q=1#top";
    }

    // documentUrl is given the base folder directly, so these rows never depend on the process's
    // current folder.
    void documentAddresses() {
        QFETCH(QString, document);
        QFETCH(QString, expected);
        QCOMPARE(documentUrl(document, QDir("/games/korvane")), QUrl(expected));
    }

    // The one test that starts a real process: a stand-in for the game that records where and
    // with what it was started.
    void startsProgramInTheCurrentDirectory() {
        // The script writes to started.tmp and then renames it, so started.txt appears only once
        // it holds both the folder and the arguments.
        QTemporaryDir dir;
        writeScript(
            dir.filePath("korvane"),
            "{ pwd -P; printf '%s\\n' \"$@\"; } > started.tmp && mv started.tmp started.txt");
        // The program is named without a path, so it has to be found in this current folder.
        QVERIFY(QDir::setCurrent(dir.path()));
        DesktopStarter starter;
        QVERIFY(starter.runCommandLine("korvane 'セーブ 1.kvd' -x"));
        QFile record(dir.filePath("started.txt"));
        // The process runs on its own, so the test polls for the record for up to ten seconds.
        QTRY_VERIFY_WITH_TIMEOUT(record.exists(), 10000);
        QVERIFY(record.open(QIODevice::ReadOnly));
        // pwd -P prints the path with links resolved, so it is compared with the canonical path of
        // the temporary folder. The argument with a blank and Japanese letters must arrive as one
        // word.
        QCOMPARE(QString::fromUtf8(record.readAll()).split('\n', Qt::SkipEmptyParts),
                 (QStringList{QDir(dir.path()).canonicalPath(), "セーブ 1.kvd", "-x"}));
    }

    // isProgram picks runCommandLine or openDocument. "not found" is the fallback
    // readProfileString returns for a missing key, and starting it must fail.
    void reportsWhatCannotBeStarted_data() {
        QTest::addColumn<bool>("isProgram");
        QTest::addColumn<QString>("value");
        QTest::newRow("no settings file") << true << "not found";
        QTest::newRow("empty command line") << true << "";
        QTest::newRow("missing program") << true << "./no-such-program";
        // readme.txt is written without execute permission, so it exists but cannot be run.
        QTest::newRow("file that is not a program") << true << "./readme.txt";
        // The && makes splitCommandLine refuse the line, so nothing is started.
        QTest::newRow("shell operators") << true << "./korvane && reboot";
        QTest::newRow("missing document") << false << "help/missing.html";
        QTest::newRow("document not found") << false << "not found";
        QTest::newRow("empty document") << false << "";
    }

    void reportsWhatCannotBeStarted() {
        QFETCH(bool, isProgram);
        QFETCH(QString, value);
        QTemporaryDir dir;
        QFile readme(dir.filePath("readme.txt"));
        QVERIFY(readme.open(QIODevice::WriteOnly));
        readme.write("text\n");
        readme.close();
        QVERIFY(QDir::setCurrent(dir.path()));
        DesktopStarter starter;
        // Each row expects false; a row only passes if the starter reports the failure instead of
        // starting something.
        QVERIFY(!(isProgram ? starter.runCommandLine(value) : starter.openDocument(value)));
    }

  private:
    // Prepends a /bin/sh line to the body and adds execute permission for the owner, so the file
    // can be started directly.
    static void writeScript(const QString& path, const QByteArray& body) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFile::ExeOwner | QFile::ExeUser);
    }

    // Captured when the test object is built, before any test changes the current folder.
    const QString originalDirectory_ = QDir::currentPath();
};

int runStarterTests(int argc, char** argv) {
    StarterTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "starter_test.moc"
