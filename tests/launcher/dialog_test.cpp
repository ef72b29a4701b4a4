/*
 * Qt Test checks of the launcher dialog: its layout and wording in Japanese and English, which
 * settings its buttons pass on, when buttons are greyed, how help is shown and how failures and
 * closing behave. Each test slot writes the settings file Zezeveva.ini into a temporary folder
 * that init makes the working directory, builds a LauncherDialog around a RecordingStarter and
 * clicks its buttons. It then compares the starter's recorded calls, or the message box or help
 * window the click brought up. All slots share that folder, so init has to clear what the previous
 * slot left behind.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QtTest>

#include <sys/stat.h>

#include "help_viewer.h"
#include "launcher_dialog.h"
#include "profile.h"
#include "starter.h"

namespace {

// Records what the buttons ask for instead of starting anything.
struct RecordingStarter final : Starter {
    // Each entry is "run " or "open " followed by the exact argument, in click order; tests
    // compare whole lists, so any extra or missing call fails them.
    QStringList calls;
    // Returned by both methods; tests set it false to drive the dialog into its failure path and
    // catch the resulting message box.
    bool succeeds = true;
    bool runCommandLine(const QString& commandLine) override {
        calls << "run " + commandLine;
        return succeeds;
    }
    bool openDocument(const QString& document) override {
        calls << "open " + document;
        return succeeds;
    }
};

// All five keys under [MAIN], with spaces, quotes and non-ASCII text, so the tests show values
// pass through as written: the GAME call keeps its quotes.
const QByteArray fullSettings =
    "[MAIN]\n"
    "GAME=\"/opt/My Games/korvane\" \"セーブ 1.kvd\"\n"
    "INST=./setup --lang ja\n"
    "HELP=ヘルプ/説明書.html\n"
    "CAT=https://www.example.com/catalog.html\n"
    "FAQ=https://www.example.com/faq.html\n";

}  // namespace

// QTest runs the private slots in declaration order, calling init before and cleanup after each; a
// slot with a _data partner runs once per row.
class DialogTest : public QObject {
    Q_OBJECT

  private slots:
    // Relative paths in settings resolve against the current folder, so it is set to the temporary
    // one; the settings name is removed both as a file and as an empty folder, whichever the
    // "folder" row or another test left.
    void init() {
        QVERIFY(directory_.isValid());
        QVERIFY(QDir::setCurrent(directory_.path()));
        QFile::remove(directory_.filePath("Zezeveva.ini"));
        QDir().rmdir(directory_.filePath("Zezeveva.ini"));
        QDir(directory_.filePath("help")).removeRecursively();
    }
    // Restores the folder captured when DialogTest was constructed, before any init changed it.
    void cleanup() { QDir::setCurrent(originalDirectory_); }

    void showsTheMenu() {
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PLAZORA起動メニュー"));
        const auto labels = dialog.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels[0]->text(), QStringLiteral("お好きなメニューをお選びください"));
        QVERIFY(labels[0]->alignment() & Qt::AlignHCenter);

        // Listed in screen order, not id order: 6 comes before 5, so the loop also checks the Help
        // button sits above the catalogue one.
        const QList<std::pair<int, QString>> expected = {
            {3, "ゲーム開始"},        {4, "ゲームインストール"},
            {6, "ヘルプ表示"},        {5, "カタログ表示(ブラウザ必須)"},
            {7, "FAQ(ブラウザ必須)"}, {2, "終  了"},
        };
        // Starting from the label's bottom, each button's top must lie strictly below the previous
        // bottom, which proves order and no overlap in one pass.
        int lastBottom = labels[0]->geometry().bottom();
        for (const auto& [id, text] : expected) {
            QAbstractButton* button = dialog.button(id);
            QVERIFY2(button, qPrintable(QString::number(id)));
            QCOMPARE(button->text(), text);
            QVERIFY2(button->y() > lastBottom, qPrintable(text));  // top to bottom, no overlap
            lastBottom = button->geometry().bottom();
        }
        // The last button must still end inside the dialog.
        QVERIFY(lastBottom < dialog.height());
    }

    // Every text must fit on one line of its control in the font the dialog is measured in, in
    // either language.
    void textsFitTheirControls_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::newRow("Japanese") << false;
        QTest::newRow("English") << true;
    }
    void textsFitTheirControls() {
        QFETCH(bool, inEnglish);
        RecordingStarter starter;
        LauncherDialog dialog(starter, nullptr, inEnglish);
        const QFontMetrics metrics(dialog.font());
        for (QWidget* control : dialog.findChildren<QWidget*>()) {
            QString text;
            int margin = 0;
            if (auto* label = qobject_cast<QLabel*>(control)) {
                text = label->text();
            } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
                text = button->text();
                // Buttons lose eight pixels of width to their frame; labels get none.
                margin = 8;  // bevel and focus frame on both sides
            } else {
                continue;
            }
            QVERIFY2(metrics.horizontalAdvance(text) + margin <= control->width(),
                     qPrintable(text));
            QVERIFY2(metrics.height() <= control->height(), qPrintable(text));
            // Every control must lie wholly inside the dialog's own rectangle.
            QVERIFY2(QRect(QPoint(), dialog.size()).contains(control->geometry()),
                     qPrintable(text));
        }
    }

    // The window manager sets the caption bold beside the icon and the title buttons: the
    // dialog is wide enough for the whole of it, with the template's controls centred.
    void captionIsShownWhole_data() { textsFitTheirControls_data(); }
    void captionIsShownWhole() {
        QFETCH(bool, inEnglish);
        RecordingStarter starter;
        LauncherDialog dialog(starter, nullptr, inEnglish);
        QFont caption(QStringLiteral("Sans Serif"));
        caption.setPointSize(10);
        caption.setBold(true);
        const QFontMetrics metrics(caption);
        // The icon and three title buttons are taken as squares one line high: with a 15-pixel
        // line, 60 pixels are reserved beside the caption.
        const int buttons = 4 * metrics.height();  // the icon, minimize, maximize and close
        QVERIFY2(metrics.horizontalAdvance(dialog.windowTitle()) + buttons <= dialog.width(),
                 qPrintable(QString::number(dialog.width())));
        // Right margin is width - 1 - right because right() is inclusive: width 300, left 20,
        // right 278 gives margins 20 and 21, a difference of 1, within 3.
        const QRect game = dialog.button(LauncherDialog::Game)->geometry();
        // As centred as the template itself, whose margins differ by one dialog unit.
        QVERIFY(std::abs(game.left() - (dialog.width() - 1 - game.right())) <= 3);
    }

    void buttonsStartTheirSettings_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("call");
        // The program path and file keep their quotes, so an argument with spaces reaches the
        // starter as one quoted word.
        QTest::newRow("game") << 3 << "run \"/opt/My Games/korvane\" \"セーブ 1.kvd\"";
        QTest::newRow("install") << 4 << "run ./setup --lang ja";
        QTest::newRow("help") << 6 << "open ヘルプ/説明書.html";
        QTest::newRow("catalogue") << 5 << "open https://www.example.com/catalog.html";
        QTest::newRow("faq") << 7 << "open https://www.example.com/faq.html";
    }

    void buttonsStartTheirSettings() {
        QFETCH(int, id);
        QFETCH(QString, call);
        writeSettings(fullSettings);
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        dialog.show();
        QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        QCOMPARE(starter.calls, QStringList{call});
        // A start leaves the menu open, and the second click repeats the same call instead of
        // being ignored.
        QVERIFY(dialog.isVisible());  // the menu stays open
        // Pressing again starts a second copy.
        QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        QCOMPARE(starter.calls, (QStringList{call, call}));
    }

    // The manual's pages are shown in the menu's own window, which needs no web browser; the
    // English menu shows the English pages, which stand in "en" beside the Japanese ones, and
    // the Japanese manual when they are missing.
    void helpShowsTheManualItself_data() {
        QTest::addColumn<bool>("inEnglish");
        QTest::addColumn<bool>("englishInstalled");
        QTest::addColumn<QString>("page");
        QTest::newRow("Japanese") << false << true << "help/index.html";
        QTest::newRow("English") << true << true << "help/en/index.html";
        QTest::newRow("English missing") << true << false << "help/index.html";
    }
    void helpShowsTheManualItself() {
        QFETCH(bool, inEnglish);
        QFETCH(bool, englishInstalled);
        QFETCH(QString, page);
        // The help/en folder is always made, so the "English missing" row has the folder but no
        // page: falling back depends on the page, not the folder.
        QDir(directory_.filePath("help")).removeRecursively();
        QVERIFY(QDir().mkpath(directory_.filePath("help/en")));
        writeSettings("[MAIN]\nHELP=help/index.html\n");
        QStringList pages{"help/index.html"};
        if (englishInstalled) pages << "help/en/index.html";
        for (const QString& name : pages) {
            QFile f(directory_.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Each page's title is its own path, so the viewer's title at 582 shows which page
            // opened, and the link text shows the page was rendered.
            f.write("<html><head><title>" + name.toUtf8() +
                    "</title></head><body><a href=\"next.html\">next</a></body></html>");
        }
        RecordingStarter starter;
        LauncherDialog dialog(starter, nullptr, inEnglish);
        dialog.show();
        QTest::mouseClick(dialog.button(LauncherDialog::Help), Qt::LeftButton);
        // No call at all: the manual never goes to the desktop when it can be shown here.
        QVERIFY(starter.calls.isEmpty());
        HelpViewer* viewer = dialog.helpViewer();
        QVERIFY(viewer);
        QVERIFY(viewer->isVisible());
        QCOMPARE(viewer->browser()->source(),
                 QUrl::fromLocalFile(QDir(directory_.path()).absoluteFilePath(page)));
        QCOMPARE(viewer->windowTitle(), page);
        QVERIFY(viewer->browser()->toPlainText().contains("next"));
        // Pressing again shows the same window, not a second one.
        viewer->close();
        QTest::mouseClick(dialog.button(LauncherDialog::Help), Qt::LeftButton);
        QCOMPARE(dialog.helpViewer(), viewer);
        QVERIFY(viewer->isVisible());
    }

    // A help address, or a document that is not an HTML page here, goes to the desktop.
    void helpThatIsNoLocalPageIsOpenedByTheDesktop_data() {
        QTest::addColumn<QByteArray>("help");
        QTest::newRow("address") << QByteArray("https://www.example.com/help.html");
        QTest::newRow("other document") << QByteArray("manual.pdf");
        // A name ending in .html whose file does not exist also goes to the desktop unchanged.
        QTest::newRow("missing page") << QByteArray("help/missing.html");
    }
    void helpThatIsNoLocalPageIsOpenedByTheDesktop() {
        QFETCH(QByteArray, help);
        // The PDF exists in every row, so "other document" is sent out because of its type, not
        // because it is missing.
        QFile pdf(directory_.filePath("manual.pdf"));
        QVERIFY(pdf.open(QIODevice::WriteOnly));
        pdf.close();
        writeSettings("[MAIN]\nHELP=" + help + "\n");
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        dialog.show();
        QTest::mouseClick(dialog.button(LauncherDialog::Help), Qt::LeftButton);
        QCOMPARE(starter.calls, QStringList{"open " + QString::fromUtf8(help)});
        QVERIFY(!dialog.helpViewer());
    }

    void settingsAreReadWhenTheDialogOpens() {
        writeSettings(fullSettings);
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        // Rewriting the file after construction must not change the call, since the dialog read
        // the settings when it was built.
        writeSettings("[MAIN]\nGAME=./changed\n");
        dialog.show();
        QTest::mouseClick(dialog.button(LauncherDialog::Game), Qt::LeftButton);
        QCOMPARE(starter.calls, QStringList{"run \"/opt/My Games/korvane\" \"セーブ 1.kvd\""});
    }

    void withoutSettingsFileEveryButtonIsGreyed_data() {
        // What stands under the settings file's name; none of it is read, and
        // none keeps the menu from showing.
        QTest::addColumn<QString>("kind");
        // Each row puts something other than a readable settings file under the name: nothing, a
        // folder, a FIFO, a link to a device, or an oversized file.
        for (const char* kind : {"missing", "folder", "pipe", "device", "too long"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void withoutSettingsFileEveryButtonIsGreyed() {
        QFETCH(QString, kind);
        const QString path = directory_.filePath("Zezeveva.ini");
        if (kind == "folder") QVERIFY(QDir().mkdir(path));
        // Opening a FIFO for reading blocks until a writer appears; the dialog must still come up.
        if (kind == "pipe") QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        // A link to /dev/zero offers endless bytes; the menu must still show.
        if (kind == "device") QVERIFY(QFile::link("/dev/zero", path));
        if (kind == "too long")
            writeSettings(fullSettings + QByteArray(kLongestProfile, ';') + "\n");
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        dialog.show();
        for (int id : {3, 4, 6, 5, 7}) {
            QVERIFY2(!dialog.button(id)->isEnabled(), qPrintable(QString::number(id)));
            // Clicks on disabled buttons deliver no signal, so calls stays empty.
            QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        }
        QVERIFY(starter.calls.isEmpty());
        // Quit stays usable so the menu can always be closed.
        QVERIFY(dialog.button(LauncherDialog::Quit)->isEnabled());
    }

    // The buttons whose setting is missing or empty are greyed, with a tip naming the setting;
    // the others work. The first row is the settings file the package installs.
    void greysTheButtonsWithoutSetting_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<QList<int>>("greyed");
        // Lines starting with ";" are comments even when they look like keys, and FAQ is absent,
        // so INST, CAT and FAQ are greyed.
        QTest::newRow("installed")
            << QByteArray(
                   "; comment\n[MAIN]\nGAME=/usr/games/korvane\nHELP=help/index.html\n"
                   ";INST=./setup\n;CAT=https://www.example.com/korvane/catalog.html\n")
            << QList<int>{4, 5, 7};
        // "HELP=  " counts as empty, so a value of only blanks is trimmed away before the test.
        QTest::newRow("empty values")
            << QByteArray("[MAIN]\nGAME=\nINST=./setup\nHELP=  \nCAT=c.html\nFAQ=f.html\n")
            << QList<int>{3, 6};
        // GAME under [OTHER] does not count; only FAQ in [MAIN] enables a button.
        QTest::newRow("other section")
            << QByteArray("[OTHER]\nGAME=./korvane\n[MAIN]\nFAQ=f\n") << QList<int>{3, 4, 6, 5};
        QTest::newRow("all there") << fullSettings << QList<int>{};
    }
    void greysTheButtonsWithoutSetting() {
        QFETCH(QByteArray, settings);
        QFETCH(QList<int>, greyed);
        writeSettings(settings);
        const QMap<int, QString> keys{
            {3, "GAME"}, {4, "INST"}, {6, "HELP"}, {5, "CAT"}, {7, "FAQ"}};
        for (bool inEnglish : {false, true}) {
            RecordingStarter starter;
            LauncherDialog dialog(starter, nullptr, inEnglish);
            dialog.show();
            for (int id : {3, 4, 6, 5, 7}) {
                QAbstractButton* button = dialog.button(id);
                const bool isGreyed = greyed.contains(id);
                QCOMPARE(button->isEnabled(), !isGreyed);
                // A key name in the tip appears only on a greyed button; on a working one it would
                // fail the comparison.
                QCOMPARE(button->toolTip().contains(keys[id]), isGreyed);
                if (isGreyed) QVERIFY(button->toolTip().contains("Zezeveva.ini"));
                QTest::mouseClick(button, Qt::LeftButton);
            }
            // Only the working buttons asked for anything.
            QCOMPARE(starter.calls.size(), 5 - greyed.size());
        }
    }

    void failureIsReported_data() {
        QTest::addColumn<QByteArray>("settings");
        QTest::addColumn<int>("id");
        QTest::addColumn<QStringList>("mentions");
        QTest::newRow("program") << fullSettings << 3
                                 << QStringList{"/opt/My Games/korvane", "GAME", "起動できません"};
        QTest::newRow("document") << fullSettings << 6
                                  << QStringList{"ヘルプ/説明書.html", "HELP", "開けません"};
    }

    void failureIsReported() {
        QFETCH(QByteArray, settings);
        QFETCH(int, id);
        QFETCH(QStringList, mentions);
        writeSettings(settings);
        RecordingStarter starter;
        starter.succeeds = false;
        LauncherDialog dialog(starter);
        dialog.show();
        QString shown;
        // The click blocks inside the message box's modal loop; this zero-delay timer fires within
        // that loop, copies the box's title and text and accepts it so the click returns. Without
        // a box, shown stays empty and the next check fails.
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->windowTitle() + "\n" + box->text();
                box->accept();
            }
        });
        QTest::mouseClick(dialog.button(id), Qt::LeftButton);
        // The box carries the dialog's own title, and its text names the value, the key and the
        // reason.
        QVERIFY2(shown.startsWith("PLAZORA起動メニュー\n"), qPrintable(shown));
        for (const QString& mention : mentions)
            QVERIFY2(shown.contains(mention), qPrintable(shown));
        QVERIFY(dialog.isVisible());
    }

    // In English the same menu, and a failure said in English.
    void speaksEnglish() {
        writeSettings("[MAIN]\nGAME=./missing-game\n");
        RecordingStarter starter;
        starter.succeeds = false;
        LauncherDialog dialog(starter, nullptr, true);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("PLAZORA Launcher"));
        QCOMPARE(dialog.findChildren<QLabel*>().value(0)->text(),
                 QStringLiteral("Please choose from the menu"));
        QCOMPARE(dialog.button(LauncherDialog::Game)->text(), QStringLiteral("Start Game"));
        QCOMPARE(dialog.button(LauncherDialog::Quit)->text(), QStringLiteral("Quit"));
        dialog.show();
        QString shown;
        QTimer::singleShot(0, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                shown = box->text();
                box->accept();
            }
        });
        QTest::mouseClick(dialog.button(LauncherDialog::Game), Qt::LeftButton);
        // The exact English text: the value in quotes, then the key and the settings file on a
        // second line.
        QCOMPARE(shown, QStringLiteral("\"./missing-game\" could not be started.\n"
                                       "(GAME in Zezeveva.ini)"));
    }

    void closes_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("escape") << "escape";
        QTest::newRow("quit button") << "quit";
        QTest::newRow("close box") << "close";
    }

    void closes() {
        QFETCH(QString, how);
        RecordingStarter starter;
        LauncherDialog dialog(starter);
        dialog.show();
        // Waits until the window is exposed so the Escape key reaches a mapped, focused dialog.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        if (how == "escape")
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else if (how == "quit")
            QTest::mouseClick(dialog.button(LauncherDialog::Quit), Qt::LeftButton);
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        // All three ways end the dialog as rejected and start nothing.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(starter.calls.isEmpty());
    }

  private:
    // Truncates the settings file and writes it afresh; the file is closed when the QFile goes out
    // of scope at the end of the call.
    void writeSettings(const QByteArray& contents) {
        QFile file(directory_.filePath("Zezeveva.ini"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(contents);
    }

    QTemporaryDir directory_;
    // Captured at construction, which happens before the first init changes the current folder.
    const QString originalDirectory_ = QDir::currentPath();
};

// Runs every slot with the command-line options QTest accepts and returns its result, which is
// zero only when no check failed.
int runDialogTests(int argc, char** argv) {
    DialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dialog_test.moc"
