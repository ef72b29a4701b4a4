// Without a display the programs say so in one line and end with status 1,
// never with an abort and a core dump.
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs each program as a child process in an environment stripped of every display variable and
// checks how it ends.
class DisplayTest : public QObject {
    Q_OBJECT

  private slots:
    // Four rows per program: the X platform with no DISPLAY, the X platform with DISPLAY set to
    // ":97", Qt's own platform choice with neither variable set, and Wayland with no
    // WAYLAND_DISPLAY.
    void withoutADisplayOneLineAndStatusOne_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        for (const char* program : {KORVANE_PROGRAM, PLAZORA_PROGRAM}) {
            // Row names use the last path component, so "/a/b/korvane" gives "korvane, no
            // DISPLAY".
            const QString name = QString::fromUtf8(program).section(QLatin1Char('/'), -1);
            QTest::addRow("%s, no DISPLAY", qPrintable(name)) << program << "xcb"
                                                              << "";
            QTest::addRow("%s, no X server", qPrintable(name)) << program << "xcb"
                                                               << ":97";
            QTest::addRow("%s, default platform", qPrintable(name)) << program << ""
                                                                    << "";
            QTest::addRow("%s, no Wayland", qPrintable(name)) << program << "wayland"
                                                              << "";
        }
    }
    void withoutADisplayOneLineAndStatusOne() {
        QFETCH(QString, program);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QTemporaryDir home;
        // Starts from the test's environment and drops every variable that would lead Qt to a
        // display or platform, as well as the XDG folders.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                                 "XDG_SESSION_TYPE", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            env.remove(QString::fromLatin1(name));
        // An empty column leaves that variable unset.
        if (!platform.isEmpty()) env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
        if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
        // A fresh temporary folder as HOME and runtime folder keeps the run's files out of the
        // tester's own.
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path());
        QProcess p;
        p.setProcessEnvironment(env);
        p.setWorkingDirectory(home.path());
        p.start(program, {});
        // A hang fails the row after 60 seconds instead of blocking the suite.
        QVERIFY(p.waitForFinished(60000));
        // NormalExit rules out an end by signal, such as an abort.
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 1);
        const QByteArray err = p.readAllStandardError();
        // Exactly one newline means exactly one line on stderr.
        QCOMPARE(err.count('\n'), 1);
        QVERIFY2(err.contains("no display"), err.constData());
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
    }
};

// The test itself needs no display, so it runs without a GUI application.
QTEST_GUILESS_MAIN(DisplayTest)
#include "display_test.moc"
