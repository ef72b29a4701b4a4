// The settings, the full-screen question and the save-file association, each
// test in empty configuration and data folders of its own.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>

#include "app/language.h"
#include "app/window_size.h"
#include "resources/strings.h"
#include "shell/association.h"
#include "shell/installation.h"
#include "shell/settings.h"

namespace {

enum class Reply { Yes, No, Escape, NotShown };

// Gives an empty string for a file that cannot be opened, so a missing file compares as empty.
QString readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

// Each test gets a new temporary home in init, with its config and data folders beneath it, so no
// test sees another's settings or desktop files.
class SettingsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> home;
    // Taken when the test object is built, before init replaces PATH; cleanupTestCase puts it
    // back, and saveFilesBelongToTheGame searches it for the desktop's tool.
    const QByteArray path = qgetenv("PATH");
    // Each entry is the box's title and text joined by '|'.
    QStringList questions;  // the texts of the questions asked

    QString config() const { return home->filePath(QStringLiteral("config")); }
    QString data() const { return home->filePath(QStringLiteral("data")); }

    // A start of the program: the settings read, the question answered.
    void start(Reply reply, const QLocale& system = QLocale(QLocale::Japanese)) {
        // 7 is neither 0 nor 1, so a test can see whether readSettings sets the value on the path
        // it takes.
        fullScreenSetting = 7;  // whatever the last run left
        // The lambda replaces the modal run of the dialog, and system stands for the locale the
        // program would see.
        readSettings(
            [this, reply](QDialog& d) {
                // Every dialog readSettings passes here is treated as a QMessageBox.
                auto& box = static_cast<QMessageBox&>(d);
                questions << box.windowTitle() + QLatin1Char('|') + box.text();
                switch (reply) {
                    case Reply::Yes:
                        box.button(QMessageBox::Yes)->click();
                        break;
                    case Reply::No:
                        box.button(QMessageBox::No)->click();
                        break;
                    case Reply::Escape:
                        QTest::keyClick(&box, Qt::Key_Escape);
                        break;
                    case Reply::NotShown:
                        // -1 without a click, like a dialog that could not be shown.
                        return -1;
                }
                return box.result();
            },
            system);
    }
    // Writes the INI file where settingsLocation is expected to point; more is appended unchanged
    // after FullScreen, so extra keys must end in a newline, as in "Language=en\n".
    void store(const QString& version, const QString& fullScreen, const QString& more = {}) {
        QDir().mkpath(config() + QStringLiteral("/ORVELLE"));
        QFile f(config() + QStringLiteral("/ORVELLE/KORVANE.conf"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[General]\nVersion=%1\nFullScreen=%2\n%3")
                    .arg(version, fullScreen, more)
                    .toUtf8());
    }

  private slots:
    // Restores the PATH that init replaces for every test.
    void cleanupTestCase() { qputenv("PATH", path); }

    void init() {
        // Replacing the pointer deletes the previous test's folder along with its files.
        home = std::make_unique<QTemporaryDir>();
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
        qputenv("XDG_DATA_HOME", QFile::encodeName(data()));
        // Without the desktop's tools: the association must not need them.
        qputenv("PATH", QFile::encodeName(home->path()));
        questions.clear();
    }

    // Only Yes stores 1; No, Escape and a dialog that was not shown all store 0.
    void theFirstStartAsksOnceAndKeepsTheAnswer_data() {
        QTest::addColumn<Reply>("reply");
        QTest::addColumn<int>("setting");
        QTest::newRow("yes") << Reply::Yes << 1;
        QTest::newRow("no") << Reply::No << 0;
        QTest::newRow("escape") << Reply::Escape << 0;
        QTest::newRow("not shown") << Reply::NotShown << 0;
    }
    void theFirstStartAsksOnceAndKeepsTheAnswer() {
        QFETCH(Reply, reply);
        QFETCH(int, setting);
        // No settings file exists yet, so this start must ask.
        start(reply);
        QCOMPARE(questions, QStringList{QString::fromUtf8(loadString(StringId::FullScreenCaption)) +
                                        QLatin1Char('|') +
                                        QString::fromUtf8(loadString(StringId::StartFullScreen))});
        QCOMPARE(int(fullScreenSetting), setting);
        writeSettings();
        // The file lands under XDG_CONFIG_HOME, in the folder ORVELLE as KORVANE.conf.
        QCOMPARE(settingsLocation(), config() + QStringLiteral("/ORVELLE/KORVANE.conf"));
        QSettings stored(settingsLocation(), QSettings::IniFormat);
        // 258 is the version the test expects to find written.
        QCOMPARE(stored.value(QStringLiteral("Version")).toInt(), 258);
        QCOMPARE(stored.value(QStringLiteral("FullScreen")).toInt(), setting);

        // If the second start asked again, the count would be 2, and after a Yes the NotShown
        // reply would turn the setting from 1 to 0.
        start(Reply::NotShown);
        QCOMPARE(questions.size(), 1);  // no second question
        QCOMPARE(int(fullScreenSetting), setting);
    }

    // Versions of 258 and above keep the stored setting without asking, while a lower or
    // unreadable version asks again. A FullScreen value that is not a plain 0 or 1, such as "yes"
    // or 257, reads as 0 without a question.
    void storedSettings_data() {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("fullScreen");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("setting");
        QTest::newRow("current, full screen") << "258"
                                              << "1" << false << 1;
        QTest::newRow("current, windowed") << "258"
                                           << "0" << false << 0;
        QTest::newRow("newer") << "300"
                               << "1" << false << 1;
        QTest::newRow("older asks again") << "257"
                                          << "1" << true << 0;
        QTest::newRow("unreadable version") << "two"
                                            << "1" << true << 0;
        QTest::newRow("unreadable setting") << "258"
                                            << "yes" << false << 0;
        QTest::newRow("setting beyond a byte") << "258"
                                               << "257" << false << 0;
    }
    void storedSettings() {
        QFETCH(QString, version);
        QFETCH(QString, fullScreen);
        QFETCH(bool, asked);
        QFETCH(int, setting);
        store(version, fullScreen);
        // Answering No means any question that is asked leaves 0.
        start(Reply::No);
        QCOMPARE(questions.size(), asked ? 1 : 0);
        QCOMPARE(int(fullScreenSetting), setting);
    }

    // The first start speaks the system's language and asks in it; a player whose settings
    // come from before the choice keeps Japanese; a stored choice holds whatever the system.
    void theLanguage_data() {
        // stored holds "version|extra lines"; an empty value writes no file at all.
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QLocale::Language>("system");
        QTest::addColumn<Language>("language");
        QTest::addColumn<bool>("asked");
        QTest::newRow("first start, Japanese system")
            << QString() << QLocale::Japanese << Language::Japanese << true;
        QTest::newRow("first start, English system")
            << QString() << QLocale::English << Language::English << true;
        QTest::newRow("first start, French system")
            << QString() << QLocale::French << Language::English << true;
        // "258|" writes a current file with no Language key.
        QTest::newRow("settings from before the choice")
            << "258|" << QLocale::English << Language::Japanese << false;
        QTest::newRow("English chosen") << "258|Language=en\n"
                                        << QLocale::Japanese << Language::English << false;
        QTest::newRow("Japanese chosen") << "258|Language=ja\n"
                                         << QLocale::English << Language::Japanese << false;
        // An unrecognised code falls back to Japanese, even on an English system.
        QTest::newRow("an unknown language") << "258|Language=fr\n"
                                             << QLocale::English << Language::Japanese << false;
        // The older version brings the question back, but the stored language still chooses the
        // words it is asked in.
        QTest::newRow("older settings with a choice asked again in it")
            << "257|Language=en\n"
            << QLocale::Japanese << Language::English << true;
    }
    void theLanguage() {
        QFETCH(QString, stored);
        QFETCH(QLocale::Language, system);
        QFETCH(Language, language);
        QFETCH(bool, asked);
        // The part before '|' becomes the version and the rest goes into the file after
        // FullScreen=0.
        if (!stored.isEmpty())
            store(stored.section(QLatin1Char('|'), 0, 0), QStringLiteral("0"),
                  stored.section(QLatin1Char('|'), 1));
        start(Reply::No, QLocale(system));
        // Both the language in use and the setting to be written must match.
        QCOMPARE(currentLanguage(), language);
        QCOMPARE(languageSetting, language);
        // The expected question uses the strings of the expected language, not those of the
        // current one.
        const QStringList expected = {
            QString::fromUtf8(loadString(language, StringId::FullScreenCaption)) +
            QLatin1Char('|') + QString::fromUtf8(loadString(language, StringId::StartFullScreen))};
        QCOMPARE(questions, asked ? expected : QStringList());

        // Kept for the next start, whatever the system says then.
        languageSetting = language == Language::English ? Language::Japanese : Language::English;
        writeSettings();
        start(Reply::No, QLocale(QLocale::Japanese));
        QCOMPARE(languageSetting,
                 language == Language::English ? Language::Japanese : Language::English);
        // Resets the shared language so later tests start in Japanese.
        setLanguage(Language::Japanese);
    }

    // A single start writes the desktop entry, the MIME package and two icons under the data
    // folder.
    void saveFilesBelongToTheGame() {
        start(Reply::No);
        // The Exec line must name the running test binary.
        const QString program = QCoreApplication::applicationFilePath();
        const QString entry = readAll(data() + QStringLiteral("/applications/korvane.desktop"));
        QVERIFY(entry.startsWith(QStringLiteral("[Desktop Entry]\n")));
        // Each key must appear as a whole line, so a longer line that merely contains it does not
        // count.
        for (const QString& line :
             {QStringLiteral("Type=Application"), QStringLiteral("Name=KORVANE"),
              QStringLiteral("Exec=%1 %f").arg(program), QStringLiteral("Icon=korvane"),
              QStringLiteral("MimeType=application/x-korvane-data;")})
            QVERIFY2(entry.split(QLatin1Char('\n')).contains(line), qPrintable(line));

        const QString package = readAll(data() + QStringLiteral("/mime/packages/korvane.xml"));
        QVERIFY(
            package.contains(QStringLiteral("<mime-type type=\"application/x-korvane-data\">")));
        QVERIFY(package.contains(QStringLiteral("<glob pattern=\"*.kvd\"/>")));
        QVERIFY(package.contains(QStringLiteral("<comment xml:lang=\"ja\">%1</comment>")
                                     .arg(QString::fromUtf8(loadString(StringId::FileKind)))));
        QVERIFY(package.contains(QStringLiteral("<icon name=\"application-x-korvane-data\"/>")));
        for (const char* icon : {"/icons/hicolor/48x48/apps/korvane.png",
                                 "/icons/hicolor/48x48/mimetypes/application-x-korvane-data.png"})
            QVERIFY2(QFile::exists(data() + QLatin1String(icon)), icon);

        // The desktop's own tool reads the package as we meant it.
        const QString tool =
            QStandardPaths::findExecutable(QStringLiteral("update-mime-database"),
                                           QString::fromLocal8Bit(path).split(QLatin1Char(':')));
        if (tool.isEmpty()) QSKIP("update-mime-database is not installed");
        // Exit status 0 and a globs2 line mapping the type to "*.kvd" show the package parses.
        QCOMPARE(QProcess::execute(tool, {data() + QStringLiteral("/mime")}), 0);
        QVERIFY(readAll(data() + QStringLiteral("/mime/globs2"))
                    .contains(QStringLiteral("application/x-korvane-data:*.kvd")));
    }

    // Something other than a plain file at the settings' name counts as no
    // settings (a pipe without a writer would block the start); it stays as
    // it was, nothing is written through it.
    void settingsThatAreNoPlainFileCountAsMissing_data() {
        // The settings name becomes a FIFO, a directory, a link to a FIFO, or a link to /dev/zero.
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to a pipe") << "link to a pipe";
        QTest::newRow("link to a device") << "link to a device";
    }
    void settingsThatAreNoPlainFileCountAsMissing() {
        QFETCH(QString, kind);
        const QString conf = config() + QStringLiteral("/ORVELLE/KORVANE.conf");
        // A second FIFO beside the config folder serves as the link target for the "link to a
        // pipe" row.
        const QByteArray pipe = QFile::encodeName(home->filePath(QStringLiteral("pipe")));
        QVERIFY(QDir().mkpath(config() + QStringLiteral("/ORVELLE")));
        // mkfifo returns 0 on success.
        QVERIFY(mkfifo(pipe.constData(), 0600) == 0);
        if (kind == QLatin1String("pipe"))
            QVERIFY(mkfifo(QFile::encodeName(conf).constData(), 0600) == 0);
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(conf));
        else
            QVERIFY(QFile::link(kind.endsWith(QLatin1String("pipe")) ? QString::fromUtf8(pipe)
                                                                     : QStringLiteral("/dev/zero"),
                                conf));
        // Captured so the checks after writeSettings can show the entry kept its kind and size.
        const QFileInfo before(conf);
        // The question appears as on a first start, and Yes gives 1.
        start(Reply::Yes);
        QCOMPARE(questions.size(), 1);  // a first start
        QCOMPARE(int(fullScreenSetting), 1);
        // With no settings read, the stored window scale is 0.
        QCOMPARE(storedWindowScale(), 0);
        // Storing scale 2 gives writeSettings real content that it might try to put somewhere.
        storeWindowScale(2);
        writeSettings();
        const QFileInfo after(conf);
        QCOMPARE(after.isSymLink(), before.isSymLink());
        QCOMPARE(after.isDir(), before.isDir());
        QCOMPARE(after.size(), before.size());
        // The folder must hold only the original entry, with no file written beside it.
        QCOMPARE(
            QDir(config() + QStringLiteral("/ORVELLE"))
                .entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("KORVANE.conf")});
    }

    // A relative XDG_CONFIG_HOME or XDG_DATA_HOME names no folder of the
    // player's: the settings are found where they are without it.
    void aRelativeXdgFolderIsIgnored() {
        const QByteArray realHome = qgetenv("HOME");
        // The guard restores HOME on every return, including a failed check that leaves early.
        const auto restore = qScopeGuard([&] { qputenv("HOME", realHome); });
        qputenv("HOME", QFile::encodeName(home->path()));
        // Relative values that the lookups below must ignore.
        qputenv("XDG_CONFIG_HOME", "relative/config");
        qputenv("XDG_DATA_HOME", "relative/data");
        // The fallback is HOME/.config.
        QCOMPARE(settingsLocation(),
                 home->filePath(QStringLiteral(".config/ORVELLE/KORVANE.conf")));
        // The data folder falls back to HOME/.local/share in the same way.
        QCOMPARE(userFolder(QStandardPaths::GenericDataLocation),
                 home->filePath(QStringLiteral(".local/share")));
        start(Reply::No);
        writeSettings();
        questions.clear();
        // No question on this start shows the settings written above were found at the fallback
        // place.
        start(Reply::NotShown);
        QVERIFY(questions.isEmpty());
        QVERIFY(QFile::exists(home->filePath(QStringLiteral(".config/ORVELLE/KORVANE.conf"))));
        // Nothing named "relative" appears in the working directory.
        QVERIFY(!QFileInfo::exists(QStringLiteral("relative")));
    }

    // The desktop's files bear names the game chose: a link at one of them
    // (to the player's notes, say) is replaced, its target left alone.
    void theDesktopsFilesReplaceLinksAtTheirNames() {
        // A plain file that the links point to; its content must survive.
        const QString notes = home->filePath(QStringLiteral("notes.txt"));
        {
            QFile f(notes);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("my notes\n");
        }
        const QStringList names = {
            data() + QStringLiteral("/applications/korvane.desktop"),
            data() + QStringLiteral("/mime/packages/korvane.xml"),
            data() + QStringLiteral("/icons/hicolor/48x48/apps/korvane.png"),
            data() +
                QStringLiteral("/icons/hicolor/48x48/mimetypes/application-x-korvane-data.png"),
        };
        const QString pipe = home->filePath(QStringLiteral("pipe"));
        QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
        for (int i = 0; i < names.size(); ++i) {
            QVERIFY(QDir().mkpath(QFileInfo(names[i]).absolutePath()));
            // Links to the notes, and one to a pipe (a write through it would block).
            QVERIFY(QFile::link(i == 1 ? pipe : notes, names[i]));
        }
        start(Reply::No);
        for (const QString& name : names) {
            // Each name must now be a non-empty plain file, not a link.
            QVERIFY2(!QFileInfo(name).isSymLink(), qPrintable(name));
            QVERIFY2(QFileInfo(name).isFile() && QFileInfo(name).size() > 0, qPrintable(name));
        }
        // The notes keep their text, and the FIFO is still not a plain file.
        QCOMPARE(readAll(notes), QStringLiteral("my notes\n"));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }

    // exec is the Exec line expected in the entry; an empty value means desktopEntry must return
    // an empty string.
    void theProgramsPathIsQuotedWhereItMustBe_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/lib/korvane/korvane"
                               << "Exec=/usr/lib/korvane/korvane %f";
        // A blank forces the path into double quotes.
        QTest::newRow("blank") << "/opt/my games/korvane"
                               << R"(Exec="/opt/my games/korvane" %f)";
        // Inside the quotes, $ and " are each preceded by two backslash characters in the line, as
        // the raw string shows.
        QTest::newRow("dollar and quote") << R"(/home/a$b/"x"/korvane)"
                                          << R"(Exec="/home/a\\$b/\\"x\\"/korvane" %f)";
        // % is doubled to %%, because a single % begins a field code such as %f.
        QTest::newRow("percent") << "/opt/100%/korvane"
                                 << "Exec=/opt/100%%/korvane %f";
        // One backslash becomes four inside the quotes.
        QTest::newRow("backslash") << R"(/opt/a\b/korvane)"
                                   << R"(Exec="/opt/a\\\\b/korvane" %f)";
        // Non-ASCII letters alone need no quotes.
        QTest::newRow("japanese") << "/home/プレイヤー/korvane"
                                  << "Exec=/home/プレイヤー/korvane %f";
        // Paths no Exec line can hold: no entry at all.
        QTest::newRow("line break") << "/opt/x\nExec=/bin/evil %f\n/korvane" << QString();
        QTest::newRow("carriage return") << "/opt/x\r/korvane" << QString();
        QTest::newRow("tab") << "/opt/x\t/korvane" << QString();
        QTest::newRow("delete") << "/opt/x\x7f/korvane" << QString();
        // U+FFFD marks bytes that did not decode into the path.
        QTest::newRow("lost bytes") << "/opt/\uFFFD/korvane" << QString();
        QTest::newRow("empty") << "" << QString();
        // A path without a leading slash also gives no entry.
        QTest::newRow("relative") << "korvane" << QString();
    }
    void theProgramsPathIsQuotedWhereItMustBe() {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        const QString entry = desktopEntry(path);
        if (exec.isEmpty()) {
            QVERIFY2(entry.isEmpty(), qPrintable(entry));
            return;
        }
        const QStringList lines = entry.split(QLatin1Char('\n'));
        QVERIFY2(lines.contains(exec), qPrintable(entry));
        // Exactly one Exec line, so no second line can slip in through the path.
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^Exec="))).size(), 1);
    }

    void aProgramPathThatCannotBeWrittenAssociatesNothing() {
        // With a path that cannot be written, the data folder must not even be created.
        associateSaveFiles(QStringLiteral("/opt/x\nMimeType=text/plain;\n/korvane"));
        QVERIFY(!QFileInfo::exists(data()));
        associateSaveFiles(QString());
        QVERIFY(!QFileInfo::exists(data()));
    }

    void withoutAUsableHomeNothingIsWritten_data() {
        // Only "there", an existing folder inside the test's home, yields a data folder; unset,
        // empty, "/", relative, missing and plain-file values all yield none.
        QTest::addColumn<QByteArray>("homeValue");  // "-": unset; "@": a folder of the test
        QTest::addColumn<QString>("folder");        // where the files go, under the test's folder
        QTest::newRow("unset") << QByteArray("-") << QString();
        QTest::newRow("empty") << QByteArray("") << QString();
        QTest::newRow("root") << QByteArray("/") << QString();
        QTest::newRow("relative") << QByteArray("home") << QString();
        QTest::newRow("missing") << QByteArray("@/gone") << QString();
        QTest::newRow("a file") << QByteArray("@/file") << QString();
        QTest::newRow("there") << QByteArray("@/home") << "/home/.local/share";
    }
    void withoutAUsableHomeNothingIsWritten() {
        QFETCH(QByteArray, homeValue);
        QFETCH(QString, folder);
        const QByteArray savedHome = qgetenv("HOME");
        // Creates the folder and the plain file that the "@/home" and "@/file" rows point at.
        QDir(home->path()).mkdir(QStringLiteral("home"));
        QFile(home->filePath(QStringLiteral("file"))).open(QIODevice::WriteOnly);
        // With XDG_DATA_HOME unset, the folder can only come from HOME.
        qunsetenv("XDG_DATA_HOME");
        // "-" unsets HOME; otherwise '@' is replaced by the temporary path, so "@/home" becomes
        // that path followed by "/home".
        if (homeValue == "-")
            qunsetenv("HOME");
        else
            qputenv("HOME", homeValue.replace('@', QFile::encodeName(home->path())));
        // Read before associating, and HOME is restored before any check can leave the function
        // early.
        const QString found = associationDataFolder();
        associateSaveFiles(QStringLiteral("/opt/korvane/korvane"));
        qputenv("HOME", savedHome);

        QCOMPARE(found, folder.isEmpty() ? QString() : home->path() + folder);
        // A missing home is not created, and a home that is a file stays a file.
        QCOMPARE(QFileInfo::exists(home->filePath(QStringLiteral("gone"))), false);
        QCOMPARE(QFileInfo(home->filePath(QStringLiteral("file"))).isFile(), true);
        const QString entry =
            home->filePath(QStringLiteral("home/.local/share/applications/korvane.desktop"));
        // The entry exists only for the usable home; in every other row the "home" folder stays
        // completely empty.
        QCOMPARE(QFileInfo::exists(entry), !folder.isEmpty());
        if (folder.isEmpty())
            QCOMPARE(QDir(home->filePath(QStringLiteral("home")))
                         .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                     true);
    }

    // A program in PREFIX/games: installed system-wide when PREFIX/share
    // holds its entry and type and is one of the desktop's data folders.
    void anInstallationTheDesktopKnowsBringsItsOwnEntry_data() {
        // Whether the prefix holds the entry and type, whether XDG_DATA_DIRS lists the prefix, and
        // whether user files are expected.
        QTest::addColumn<bool>("installedFiles");
        QTest::addColumn<bool>("desktopReadsPrefix");
        QTest::addColumn<bool>("userFilesWritten");
        // Only when both hold is the user's data folder left untouched.
        QTest::newRow("package") << true << true << false;
        QTest::newRow("private prefix") << true << false << true;
        QTest::newRow("files missing") << false << true << true;
    }
    void anInstallationTheDesktopKnowsBringsItsOwnEntry() {
        QFETCH(bool, installedFiles);
        QFETCH(bool, desktopReadsPrefix);
        QFETCH(bool, userFilesWritten);
        const QString prefix = home->filePath(QStringLiteral("prefix"));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/games")));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/applications")));
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/mime/packages")));
        if (installedFiles) {
            for (const char* file :
                 {"/share/applications/korvane.desktop", "/share/mime/packages/korvane.xml"}) {
                QFile f(prefix + QLatin1String(file));
                QVERIFY(f.open(QIODevice::WriteOnly));
            }
        }
        const QByteArray saved = qgetenv("XDG_DATA_DIRS");
        // The prefix is listed as "prefix/./share", so the match must see through a "." component;
        // /usr/share is always listed after it.
        qputenv("XDG_DATA_DIRS",
                QFile::encodeName(
                    (desktopReadsPrefix ? prefix + QStringLiteral("/./share:") : QString()) +
                    QStringLiteral("/usr/share")));
        // The program sits in PREFIX/games, whose parent gives the share folder to check.
        associateSaveFiles(prefix + QStringLiteral("/games/korvane"));
        // Restored right after the call, before the checks can return early.
        qputenv("XDG_DATA_DIRS", saved);

        QCOMPARE(QFileInfo::exists(data() + QStringLiteral("/applications/korvane.desktop")),
                 userFilesWritten);
        QCOMPARE(QFileInfo::exists(data() + QStringLiteral("/mime/packages/korvane.xml")),
                 userFilesWritten);
        // The icons go with the entry and the type, so they are absent whenever those are.
        QCOMPARE(QFileInfo::exists(data() + QStringLiteral("/icons")), userFilesWritten);
    }

    // The tunes and the manual: beside the program in a build, in the data
    // folder of an installation.
    void theGameFindsItsDataFromItsOwnPlace() {
        // A bare programs folder is its own data folder, and a share/games/korvane folder takes
        // over. A tune beside the program makes the programs folder the choice again.
        const QString prefix = home->filePath(QStringLiteral("prefix"));
        const QString programs = prefix + QStringLiteral("/games");
        QVERIFY(QDir().mkpath(programs));
        QCOMPARE(dataFolder(programs), programs);
        QVERIFY(QDir().mkpath(prefix + QStringLiteral("/share/games/korvane")));
        QCOMPARE(dataFolder(programs), prefix + QStringLiteral("/share/games/korvane"));
        QFile tune(programs + QStringLiteral("/BGM1.MID"));
        QVERIFY(tune.open(QIODevice::WriteOnly));
        QCOMPARE(dataFolder(programs), programs);
    }
};

// A full application object is created, since the settings question is run as a dialog.
QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
