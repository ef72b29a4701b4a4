/*
 * Tests readProfileString against files written into a fresh temporary folder. Each data row gives
 * a file's bytes, a key to look up in section MAIN, and either the expected value or the fallback
 * "not found". The rows cover case-insensitive names, trimmed blanks and CRLF endings, comment
 * lines, duplicate keys, empty and long values, and text in UTF-8 (with and without a byte-order
 * mark), Shift-JIS and UTF-16. The other tests fix the size limit kLongestProfile and check that a
 * missing file, or a folder under the file's name, yields the fallback.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "profile.h"

class ProfileTest : public QObject {
    Q_OBJECT

  private slots:
    void readsValue_data() {
        QTest::addColumn<QByteArray>("contents");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("expected");

        // This equals the fallback that readsValue passes in, so a row that expects it expects the
        // key not to be found.
        const QString notFound = QStringLiteral("not found");
        const QString longPath =
            QStringLiteral("/home/player/Games/ORVELLE/KORVANE/bin/korvane --fullscreen");
        QTest::newRow("plain") << QByteArray("[MAIN]\nGAME=./korvane\n") << "GAME"
                               << "./korvane";
        QTest::newRow("missing key") << QByteArray("[MAIN]\nGAME=./korvane\n") << "FAQ" << notFound;
        QTest::newRow("missing section") << QByteArray("[OTHER]\nGAME=x\n") << "GAME" << notFound;
        // GAME exists only under OTHER, and MAIN has only HELP, so a key is looked up in its own
        // section and nowhere else.
        QTest::newRow("key of another section")
            << QByteArray("[OTHER]\nGAME=x\n[MAIN]\nHELP=y\n") << "GAME" << notFound;
        QTest::newRow("names without regard to case") << QByteArray("[main]\ngame=x\n") << "GAME"
                                                      << "x";
        // Blanks around the section name, the key and the value are trimmed and the \r is dropped,
        // but the two blanks inside the value are kept.
        QTest::newRow("blanks and CRLF")
            << QByteArray("  [ MAIN ]  \r\n  GAME  =  ./korvane  save.kvd  \r\n") << "GAME"
            << "./korvane  save.kvd";
        QTest::newRow("quotes inside kept")
            << QByteArray("[MAIN]\nGAME=\"/opt/My Games/korvane\" \"save 1.kvd\"\n") << "GAME"
            << "\"/opt/My Games/korvane\" \"save 1.kvd\"";
        // A semicolon after the value is part of the value; only a line that starts with one is a
        // comment, as the next row shows.
        QTest::newRow("backslash, percent and comma kept")
            << QByteArray("[MAIN]\nGAME=C:\\KORVANE\\KORVANE.EXE %1,2 ; no comment\n") << "GAME"
            << "C:\\KORVANE\\KORVANE.EXE %1,2 ; no comment";
        QTest::newRow("comment line") << QByteArray("[MAIN]\n;GAME=old\nGAME=new\n") << "GAME"
                                      << "new";
        QTest::newRow("first key wins") << QByteArray("[MAIN]\nGAME=one\nGAME=two\n") << "GAME"
                                        << "one";
        QTest::newRow("empty value") << QByteArray("[MAIN]\nCAT=\n") << "CAT"
                                     << "";
        // The value is longer than a short line buffer, and the row checks that it comes back
        // uncut.
        QTest::newRow("long value used whole")
            << ("[MAIN]\nGAME=" + longPath.toUtf8() + "\n") << "GAME" << longPath;
        QTest::newRow("utf-8 japanese")
            << QByteArray("[MAIN]\nHELP=ソフト/表示 説明書.html\n") << "HELP"
            << "ソフト/表示 説明書.html";
        QTest::newRow("utf-8 with byte-order mark")
            << QByteArray("\xef\xbb\xbf[MAIN]\nHELP=ソフト/表示 説明書.html\n") << "HELP"
            << "ソフト/表示 説明書.html";
        // "ソ" and "表" end in the byte of a backslash in Shift-JIS.
        QTest::newRow("shift-jis japanese")
            << QByteArray(
                   "[MAIN]\r\nHELP=\x83\x5c\x83\x74\x83\x67/\x95\x5c\x8e\xa6 "
                   "\x90\xe0\x96\xbe\x8f\x91.html\r\n")
            << "HELP"
            << "ソフト/表示 説明書.html";
        // sizeof counts the terminating char16_t, so subtracting 2 writes every code unit but the
        // terminator; the byte-order mark tells the reader which byte order was used.
        QTest::newRow("utf-16 with byte-order mark")
            << QByteArray(reinterpret_cast<const char*>(u"\uFEFF[MAIN]\nGAME=ゲーム開始\n"),
                          int(sizeof(u"\uFEFF[MAIN]\nGAME=ゲーム開始\n") - 2))
            << "GAME"
            << "ゲーム開始";
    }

    void readsValue() {
        QFETCH(QByteArray, contents);
        QFETCH(QString, key);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QFile file(dir.filePath("Zezeveva.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        // Each row gets its own QTemporaryDir, so no file is left over from an earlier row.
        QCOMPARE(readProfileString(file.fileName(), "MAIN", key, "not found"), expected);
    }

    void aFileJustShortEnoughIsRead() {
        QTemporaryDir dir;
        QFile file(dir.filePath("Zezeveva.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        const QByteArray head = "[MAIN]\nGAME=./korvane\n";
        // Padding with semicolons makes the file exactly kLongestProfile bytes; the padding is one
        // comment line with no newline, so GAME is still the only key.
        file.write(head + QByteArray(kLongestProfile - head.size(), ';'));
        file.close();
        QCOMPARE(readProfileString(file.fileName(), "MAIN", "GAME", "not found"),
                 QStringLiteral("./korvane"));
        // One byte over the limit makes even the GAME line at the head unreadable, so the whole
        // file is refused rather than cut short.
        QVERIFY(file.open(QIODevice::Append));
        file.write(";");
        file.close();
        QCOMPARE(readProfileString(file.fileName(), "MAIN", "GAME", "not found"),
                 QStringLiteral("not found"));
    }

    void missingFileGivesFallback() {
        QTemporaryDir dir;
        QCOMPARE(readProfileString(dir.filePath("Zezeveva.ini"), "MAIN", "GAME", "not found"),
                 QStringLiteral("not found"));
        // A folder of that name cannot be read either.
        QVERIFY(QDir(dir.path()).mkdir("Zezeveva.ini"));
        // The fallback also comes back when a folder, not a file, stands under the name.
        QCOMPARE(readProfileString(dir.filePath("Zezeveva.ini"), "MAIN", "GAME", "not found"),
                 QStringLiteral("not found"));
    }
};

// qExec returns the number of failed test functions, which main adds to the other suites' counts.
int runProfileTests(int argc, char** argv) {
    ProfileTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "profile_test.moc"
