#include <QAbstractEventDispatcher>
#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionMenuItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

#include "app/language.h"
#include "app/load_game.h"
#include "app/save_game.h"
#include "app/startup.h"
#include "core/savefile.h"
#include "core/state.h"
#include "core/text.h"
#include "host/menu_ids.h"
#include "input/selection.h"
#include "phases/engine_tick.h"
#include "shell/dialogs.h"
#include "shell/help_window.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/surface_view.h"
#include "shell/title_dialog.h"
#include "view/drawing.h"
#include "view/palette.h"
#include "view/status_panel.h"
#include "view/surface.h"

namespace {

// What the test does with the next modal dialog, and what it saw.
struct DialogScript {
    QStringList texts;  // message box texts shown
    QString title;      // of the last dialog
    std::function<int(QDialog&)> answer;
};

// The menu's own painting of an item, to read what it shows.
// Names QMenu's protected initStyleOption, to be called on a QMenu.
struct MenuPainting : QMenu {
    using QMenu::initStyleOption;
};

QAbstractButton* buttonWithText(QMessageBox& box, const QString& text) {
    for (QAbstractButton* b : box.buttons())
        if (b->text() == text) return b;
    return nullptr;
}

// Counts the button releases that reach one widget, seen before anything else
// sees them (installed on the application after the host's own filter).
class ReleaseCounter : public QObject {
  public:
    explicit ReleaseCounter(QObject* target) : target_(target) { qApp->installEventFilter(this); }
    int count = 0;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == target_ && event->type() == QEvent::MouseButtonRelease) ++count;
        return false;
    }

  private:
    QObject* target_;
};

}  // namespace

class ShellTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtHost> host;
    DialogScript script;
    QTemporaryDir dir;

    // Answers every message box with the button of this text.
    void answerWith(const QString& button) {
        script.answer = [this, button](QDialog& d) {
            auto* box = qobject_cast<QMessageBox*>(&d);
            if (!box) return int(QDialog::Rejected);
            script.texts << box->text();
            script.title = box->windowTitle();
            QAbstractButton* b = buttonWithText(*box, button);
            if (!b) return int(QDialog::Rejected);
            b->click();
            return box->result();
        };
    }
    // Answers a file dialog with `path` (empty: cancel); keeps the dialog's settings.
    QStringList fileFilters;
    QString fileSuffix, proposedFile;
    void chooseFile(const QString& path) {
        script.answer = [this, path](QDialog& d) {
            auto* fd = qobject_cast<QFileDialog*>(&d);
            if (!fd) return int(QDialog::Rejected);
            fileFilters = fd->nameFilters();
            fileSuffix = fd->defaultSuffix();
            proposedFile = fd->selectedFiles().value(0);
            if (path.isEmpty()) return int(QDialog::Rejected);
            fd->selectFile(path);
            static_cast<QDialog*>(fd)->accept();
            return fd->result();
        };
    }
    QAction* item(int id) { return host->mainWindow().menuItem(id); }
    // The player's city acting, its command menu waiting.
    void atCommandMenu() {
        game.cities[game.turnOrder[game.turnIndex]].owner = kPlayerNation;
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        game.dirty = 1;
    }

  private slots:
    void init() {
        languageSetting = Language::Japanese;
        host = std::make_unique<QtHost>();
        host->runModal = [this](QDialog& d) { return script.answer ? script.answer(d) : 0; };
        script = {};
        game.randomSeed = 1;
        onCreate();
    }
    void cleanup() {
        stopEngineTimer();
        host.reset();
    }

    void menuBarItemsAndIds() {
        const QList<QAction*> menus = host->mainWindow().menuBar()->actions();
        QCOMPARE(menus.size(), 3);
        QCOMPARE(menus[0]->text(), QStringLiteral("ファイル(&F)"));
        QCOMPARE(menus[1]->text(), QStringLiteral("オプション(&O)"));
        QCOMPARE(menus[2]->text(), QStringLiteral("ヘルプ(&H)"));
        // Each menu in order: an id, or 0 for a separator, or -1, -2, -3 for the Wait, Window
        // Size and Language submenus.
        const QList<QList<std::pair<int, QString>>> layout = {
            {{kMenuNewGame, "新規ゲーム(&N)"},
             {kMenuOpen, "開く(&O)..."},
             {0, ""},
             {kMenuSave, "保存(&S)"},
             {kMenuSaveAs, "別名で保存(&A)..."},
             {0, ""},
             {kMenuExit, "終了(&X)"}},
            {{kMenuMusic, "音楽(&M)"},
             {kMenuSound, "効果音(&S)"},
             {kMenuFullScreen, "フルスクリーン(&F)"},
             {-1, "ウエイト(&W)"},
             {-2, "ウィンドウの大きさ(&Z)"},
             {0, ""},
             {kMenuCityList, "都市リスト(&C)"},
             {kMenuMarket, "相場(&P)"},
             {kMenuTenKey, "テンキー(&T)"},
             {0, ""},
             {-3, "言語 / Language(&L)"}},
            {{kMenuHelp, "トピックの検索(&H)"}, {0, ""}, {kMenuAbout, "バージョン情報(&A)..."}},
        };
        for (int m = 0; m < 3; ++m) {
            const QList<QAction*> actions = menus[m]->menu()->actions();
            QCOMPARE(actions.size(), layout[m].size());
            for (int i = 0; i < actions.size(); ++i) {
                const auto& [id, text] = layout[m][i];
                if (id == 0) {
                    QVERIFY(actions[i]->isSeparator());
                    continue;
                }
                QCOMPARE(actions[i]->text(), text);
                if (id > 0) QCOMPARE(actions[i], item(id));
                if (id == -3) {
                    const QList<QAction*> languages = actions[i]->menu()->actions();
                    QCOMPARE(languages.size(), 2);
                    QCOMPARE(languages[0]->text(), QStringLiteral("日本語"));
                    QCOMPARE(languages[0], item(kMenuJapanese));
                    QCOMPARE(languages[1]->text(), QStringLiteral("English"));
                    QCOMPARE(languages[1], item(kMenuEnglish));
                }
                if (id == -1) {
                    const QList<QAction*> waits = actions[i]->menu()->actions();
                    QCOMPARE(waits.size(), 5);
                    for (int w = 0; w < 5; ++w) {
                        QCOMPARE(waits[w]->text(), QString::number(w + 1));
                        QCOMPARE(waits[w], item(kMenuWaitFirst + w));
                    }
                }
                if (id == -2) {
                    const QList<QAction*> scales = actions[i]->menu()->actions();
                    QCOMPARE(scales.size(), 3);
                    for (int s = 0; s < 3; ++s) {
                        QCOMPARE(scales[s]->text(), QStringLiteral("×%1(&%1)").arg(s + 1));
                        QCOMPARE(scales[s], item(windowScaleMenuItem(s + 1)));
                    }
                }
            }
        }
    }

    // The choice is marked at once and taken at the next start, which the player is told in
    // the language chosen; the game in progress goes on in the language it started in.
    void languageMenu() {
        QVERIFY(item(kMenuJapanese)->isChecked());
        QVERIFY(!item(kMenuEnglish)->isChecked());
        answerWith(QStringLiteral("OK"));
        item(kMenuEnglish)->trigger();
        QCOMPARE(script.texts, QStringList{QString::fromUtf8(
                                   loadString(Language::English, StringId::LanguageAtNextStart))});
        QCOMPARE(languageSetting, Language::English);
        QCOMPARE(currentLanguage(), Language::Japanese);
        QVERIFY(item(kMenuEnglish)->isChecked());
        QVERIFY(!item(kMenuJapanese)->isChecked());
        item(kMenuEnglish)->trigger();  // no change, nothing to say
        QCOMPARE(script.texts.size(), 1);
        QVERIFY(item(kMenuEnglish)->isChecked());
        item(kMenuJapanese)->trigger();
        QCOMPARE(script.texts.last(), QStringLiteral("次回の起動から日本語で表示します。"));
        QCOMPARE(languageSetting, Language::Japanese);
        QVERIFY(item(kMenuJapanese)->isChecked());
        QVERIFY(!item(kMenuEnglish)->isChecked());
    }

    // Started in English, the menus, the title dialog and the questions speak English.
    void englishWindows() {
        cleanup();
        setLanguage(Language::English);
        languageSetting = Language::English;
        host = std::make_unique<QtHost>();
        host->runModal = [this](QDialog& d) { return script.answer ? script.answer(d) : 0; };
        onCreate();
        const QList<QAction*> menus = host->mainWindow().menuBar()->actions();
        QCOMPARE(menus[0]->text(), QStringLiteral("&File"));
        QCOMPARE(item(kMenuSaveAs)->text(), QStringLiteral("Save &As..."));
        // English mnemonics: the digit itself, not a Japanese-style "(&1)" after the text.
        for (int s = 1; s <= 3; ++s)
            QCOMPARE(item(kMenuWindowScale1 - 1 + s)->text(), QStringLiteral("×&%1").arg(s));
        QVERIFY(item(kMenuEnglish)->isChecked());
        atCommandMenu();
        answerWith(QStringLiteral("Cancel"));
        item(kMenuNewGame)->trigger();
        QCOMPARE(script.texts,
                 QStringList{QStringLiteral("Save the current game before leaving it?")});
        setLanguage(Language::Japanese);
        languageSetting = Language::Japanese;
    }

    void checkMarksAndGreyingMirrorTheFlags() {
        QVERIFY(!item(kMenuSave)->isEnabled());
        QVERIFY(!item(kMenuSaveAs)->isEnabled());
        for (int id :
             {kMenuMusic, kMenuSound, kMenuCityList, kMenuMarket, kMenuTenKey, waitMenuItem(3)})
            QVERIFY2(item(id)->isChecked(), qPrintable(QString::number(id)));
        QVERIFY(!item(kMenuFullScreen)->isChecked());

        // Triggering items runs the commands; the marks follow the flags,
        // also for the Wait item that already has the mark.
        item(kMenuMusic)->trigger();
        QCOMPARE(game.musicOn, uint8_t(0));
        QVERIFY(!item(kMenuMusic)->isChecked());
        item(waitMenuItem(5))->trigger();
        item(waitMenuItem(5))->trigger();
        QCOMPARE(game.waitSetting, int16_t(5));
        QVERIFY(item(waitMenuItem(5))->isChecked());
        QVERIFY(!item(waitMenuItem(3))->isChecked());
        // Full screen and back: the mark follows the mode.
        for (bool on : {true, false}) {
            item(kMenuFullScreen)->trigger();
            QCOMPARE(host->fullScreen(), on);
            QCOMPARE(item(kMenuFullScreen)->isChecked(), on);
        }
        // The engine runs again after every command.
        QVERIFY(game.engineTimer != 0);
    }

    void abandonQuestionsByPhase() {
        struct Case {
            Phase phase;
            int step, dirty;
            QString button;
            QString asked;  // the question's text, empty when none is asked
            bool goesOn;
        };
        const QString save = QStringLiteral("終了する前に現在の状態を保存しますか？");
        const QString lose = QStringLiteral("現在の状態は保存されませんがよろしいですか？");
        const Case cases[] = {
            {Phase::Title, 1, 1, "キャンセル", "", true},
            {Phase::Opening, 3, 1, "キャンセル", "", true},
            {Phase::Destruction, 0, 1, "キャンセル", "", true},
            {Phase::PlayerTurn, 2, 0, "キャンセル", "", true},
            {Phase::PlayerTurn, 2, 1, "いいえ(&N)", save, true},
            {Phase::PlayerTurn, 2, 1, "キャンセル", save, false},
            {Phase::PlayerTurn, 1, 0, "OK", lose, true},
            {Phase::Battle, 3, 0, "キャンセル", lose, false},
            {Phase::ComputerTurn, 1, 0, "OK", lose, true},
            {Phase::Month, 0, 0, "キャンセル", lose, false},
        };
        for (const Case& c : cases) {
            game.phase = c.phase;
            game.phaseStep = int16_t(c.step);
            game.dirty = uint8_t(c.dirty);
            script.texts.clear();
            answerWith(c.button);
            item(kMenuNewGame)->trigger();
            const QString what =
                QStringLiteral("phase %1 step %2").arg(phaseIndex(c.phase)).arg(c.step);
            QCOMPARE(script.texts, c.asked.isEmpty() ? QStringList() : QStringList{c.asked});
            if (!c.asked.isEmpty()) QCOMPARE(script.title, QStringLiteral("KORVANE"));
            QVERIFY2((game.phase == Phase::Opening) == c.goesOn, qPrintable(what));
            QVERIFY2(host->window(WindowId::CityList)->isEnabled(), qPrintable(what));
        }
    }

    void abandonQuestionsHaveTheirButtons() {
        QStringList seen;
        script.answer = [&](QDialog& d) {
            auto& box = static_cast<QMessageBox&>(d);
            if (box.icon() != QMessageBox::Question) seen << "not a question!";
            for (QAbstractButton* b : box.buttons()) seen << b->text();
            // The tool windows and the title dialog are disabled meanwhile.
            if (host->window(WindowId::TitleDialog)->isEnabled()) seen << "enabled!";
            QTest::keyClick(&box, Qt::Key_Escape);  // Escape is Cancel
            return box.result();
        };
        atCommandMenu();
        item(kMenuExit)->trigger();
        game.phase = Phase::Battle;
        item(kMenuExit)->trigger();
        seen.sort();
        QCOMPARE(seen, QStringList({"OK", "いいえ(&N)", "はい(&Y)", "キャンセル", "キャンセル"}));
        QCOMPARE(game.phase, Phase::Battle);
        QVERIFY(!host->quitting());
    }

    // The positions a save records are those of the windows' client areas,
    // and loading puts the windows back there.
    void windowRecordsRoundTrip() {
        // Framed by the window system, as in play.
        host->showMainWindow();
        for (WindowId id : {WindowId::CityList, WindowId::Market, WindowId::TenKey})
            host->showWindow(id, true);
        QWidget* list = host->window(WindowId::CityList);
        host->mainWindow().move(150, 90);
        host->window(WindowId::TenKey)->move(700, 40);
        host->window(WindowId::Market)->move(320, 410);
        list->move(12, 30);
        list->resize(list->width() + 37,
                     list->height() + 30);  // 1 column and 2 rows more, and some
        auto clientOf = [&](WindowId id) { return host->window(id)->geometry().topLeft(); };
        const QPoint mainClient = host->mainWindow().geometry().topLeft() +
                                  host->mainWindow().view().mapTo(&host->mainWindow(), QPoint());
        const QPoint tenKey = clientOf(WindowId::TenKey), market = clientOf(WindowId::Market),
                     listClient = clientOf(WindowId::CityList);
        const QSize listSize = list->size();

        atCommandMenu();
        const QString file = dir.filePath("places.kvd");
        QVERIFY(saveGame(file.toUtf8().constData()));
        QFile saved(file);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray bytes = saved.readAll();
        auto at = [&](int offset) {
            return int16_t(uint8_t(bytes[offset]) << 8 | uint8_t(bytes[offset + 1]));
        };
        QCOMPARE(at(3010), int16_t(mainClient.y()));
        QCOMPARE(at(3012), int16_t(mainClient.x()));
        QCOMPARE(at(3014), int16_t(tenKey.y()));
        QCOMPARE(at(3016), int16_t(tenKey.x()));
        QCOMPARE(at(3018), int16_t(listClient.y() + 19));
        QCOMPARE(at(3020), int16_t(listClient.x()));
        QCOMPARE(at(3235), int16_t(market.y()));
        QCOMPARE(at(3237), int16_t(market.x()));

        for (QWidget* w : {static_cast<QWidget*>(&host->mainWindow()),
                           host->window(WindowId::TenKey), host->window(WindowId::Market), list})
            w->move(0, 0);
        list->resize(100, 100);
        QCOMPARE(loadGame(file.toUtf8().constData()), LoadResult::Loaded);
        QCOMPARE(host->mainWindow().geometry().topLeft() +
                     host->mainWindow().view().mapTo(&host->mainWindow(), QPoint()),
                 mainClient);
        QCOMPARE(clientOf(WindowId::TenKey), tenKey);
        QCOMPARE(clientOf(WindowId::Market), market);
        QCOMPARE(clientOf(WindowId::CityList), listClient);
        // The list comes back in whole columns of 30 and rows of 12 pixels.
        const FrameMetrics m = host->frameMetrics();
        QCOMPARE(list->size(), QSize(listWidthValue(listSize.width(), m) + m.cxVScroll - 11,
                                     listHeightValue(listSize.height(), m) + m.cyHScroll - 12));
        QVERIFY(list->size() != listSize);
        // And a second round leaves everything where the first one put it.
        const QSize snapped = list->size();
        QVERIFY(saveGame(file.toUtf8().constData()));
        QCOMPARE(loadGame(file.toUtf8().constData()), LoadResult::Loaded);
        QCOMPARE(list->size(), snapped);
        QCOMPARE(clientOf(WindowId::CityList), listClient);
        QVERIFY(!host->titleDialog().isVisible());
    }

    // The tool windows at start: captions, owners, client places and sizes,
    // all beside the main window (the 640 x 480 screen's origin at its
    // top-left) and owned by it.
    void toolWindowsAtStart() {
        host->showMainWindow();
        const QPoint client = host->mainWindow().view().mapToGlobal(QPoint());
        const QPoint frame = host->mainWindow().frameGeometry().topLeft();
        const int scroll = host->mainWindow().style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // Framed like the main window once shown; no frame higher than the
        // game area, clear of the caption and the menu bar.
        const int caption = host->mainWindow().geometry().top() - frame.y();
        auto clear = [&](QPoint at) {
            return QPoint(at.x(), std::max(at.y(), client.y() + caption));
        };
        const struct {
            WindowId id;
            QString caption;
            bool owned;
            QRect clientArea;
        } windows[] = {
            {WindowId::CityList,
             "都市リスト",
             true,
             {clear(frame + QPoint(6, 26)), QSize(224 + scroll, 191 + scroll)}},
            {WindowId::Market, "相場", true, {clear(frame + QPoint(26, 46)), QSize(232, 165)}},
            {WindowId::TenKey, "", true, {clear(client + QPoint(541, 4)), QSize(91, 91)}},
            {WindowId::Date, "", true, {clear(client + QPoint(232, 30)), QSize(176, 48)}},
            {WindowId::Report, "", true, {clear(client + QPoint(160, 24)), QSize(320, 112)}},
        };
        QCOMPARE(host->mainWindow().windowTitle(), QStringLiteral("KORVANE"));
        QCOMPARE(host->mainWindow().view().size(), QSize(640, 442));
        for (const auto& w : windows) {
            QWidget* window = host->window(w.id);
            QVERIFY(!window->isVisible());
            QCOMPARE(window->windowTitle().trimmed(), w.caption);
            QCOMPARE(window->parentWidget() == &host->mainWindow(), w.owned);
            QCOMPARE(window->geometry(), w.clientArea);
        }
    }

    // A tool window's close box switches its option off, as the menu does;
    // the floating windows cannot be closed.
    void toolWindowCloseBoxes() {
        host->showMainWindow();
        game.phase = Phase::PlayerTurn;
        const struct {
            WindowId id;
            int item;
            uint8_t GameState::*flag;
        } switches[] = {{WindowId::CityList, kMenuCityList, &GameState::cityListShown},
                        {WindowId::Market, kMenuMarket, &GameState::marketShown},
                        {WindowId::TenKey, kMenuTenKey, &GameState::tenKeyShown}};
        for (const auto& w : switches) {
            host->showWindow(w.id, true);
            QVERIFY(!host->window(w.id)->close());
            QVERIFY(!host->window(w.id)->isVisible());
            QCOMPARE(game.*w.flag, uint8_t(0));
            QVERIFY(!item(w.item)->isChecked());
        }
        host->showWindow(WindowId::Report, true);
        QVERIFY(!host->window(WindowId::Report)->close());
        QVERIFY(host->window(WindowId::Report)->isVisible());
    }

    // The tool and report windows and the game's modal dialogs have no minimize or maximize
    // boxes: not in their flags, and by the window type X11 window managers read for the boxes
    // (openbox offers minimize and maximize on utility and dialog windows whatever the flags
    // say). The dialogs stay dialogs of the main window.
    void toolWindowsAndDialogsHaveNoMinimizeOrMaximize() {
        host->showMainWindow();
        auto toolFramed = [](QWidget& w) {
            return !(w.windowFlags() &
                     (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) &&
                   w.testAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
        };
        for (WindowId id : {WindowId::CityList, WindowId::Market, WindowId::TenKey, WindowId::Date,
                            WindowId::Report}) {
            host->showWindow(id, true);
            QVERIFY2(toolFramed(*host->window(id)), qPrintable(host->window(id)->windowTitle()));
        }
        QVERIFY(!host->mainWindow().testAttribute(Qt::WA_X11NetWmWindowTypeToolBar));

        struct Case {
            const char* dialog;
            std::function<void()> run;
        };
        const std::vector<Case> cases = {
            {"name", [&] { host->nationNameDialog(); }},
            {"message",
             [&] {
                 host->messageBox("KORVANE", "?", MessageIcon::Question, MessageButtons::YesNo);
             }},
            {"save before leaving", [&] { host->askAbandon(AbandonQuestion::SaveBeforeLeaving); }},
            {"lose the game", [&] { host->askAbandon(AbandonQuestion::LoseTheGame); }},
            {"about", [&] { host->aboutDialog(); }},
            {"open", [&] { host->openFileDialog(); }},
            {"save as", [&] { host->saveFileDialog(dir.filePath("a.kvd").toStdString()); }},
        };
        for (const Case& c : cases) {
            int shown = 0;
            bool framed = false, owned = false;
            script.answer = [&](QDialog& d) {
                d.show();  // as the dialog's run shows it
                ++shown;
                framed = toolFramed(d);
                owned = d.windowType() == Qt::Dialog && d.parentWidget() == &host->mainWindow();
                if (auto* name = dynamic_cast<NationNameDialog*>(&d)) {
                    name->edit()->setText(QStringLiteral("Albion"));
                    d.accept();
                } else {
                    d.reject();
                }
                return d.result();
            };
            c.run();
            QVERIFY2(shown == 1, c.dialog);
            QVERIFY2(framed, c.dialog);
            QVERIFY2(owned, c.dialog);
        }
    }

    // Records of zero (a file written without windows) or off every screen
    // put the windows at their places beside the main window; records that
    // reach past the screen's edge still leave every window whole on it, and
    // an absurd city list size ends within the list's own limits.
    void windowsFromAFileStayOnScreen() {
        host->showMainWindow();
        const QRect screen = host->mainWindow().screen()->availableGeometry();
        const WindowId tools[] = {WindowId::TenKey, WindowId::CityList, WindowId::Market,
                                  WindowId::Date, WindowId::Report};
        std::map<WindowId, QRect> defaults;
        for (WindowId id : tools) defaults[id] = host->window(id)->geometry();
        const QRect mainAt = host->mainWindow().geometry();

        WindowRecords far;
        far.mainLeft = 30000;
        far.tenKeyLeft = 30000;
        far.listTop = -3000;
        far.marketLeft = far.marketTop = 20000;
        for (const WindowRecords& r : {WindowRecords{}, far}) {
            for (WindowId id : tools) host->window(id)->move(1, 1);
            host->applyWindowRecords(r, true);
            QCOMPARE(host->mainWindow().geometry(), mainAt);
            for (WindowId id : tools) QCOMPARE(host->window(id)->geometry(), defaults[id]);
        }

        // On the screen but reaching past its edges, with a list of absurd size.
        const QPoint client = host->mainWindow().view().mapToGlobal(QPoint());
        WindowRecords edge;
        edge.mainLeft = int16_t(screen.right() - 100), edge.mainTop = int16_t(client.y());
        edge.tenKeyLeft = int16_t(screen.right() - 10), edge.tenKeyTop = int16_t(client.y());
        edge.listLeft = 10, edge.listTop = int16_t(screen.bottom() - 5);
        edge.listWidthValue = edge.listHeightValue = 32000;
        edge.marketLeft = int16_t(screen.right() - 20), edge.marketTop = 30;
        host->applyWindowRecords(edge, true);
        for (WindowId id : {WindowId::Main, WindowId::TenKey, WindowId::CityList, WindowId::Market})
            QVERIFY2(screen.contains(host->window(id)->frameGeometry()),
                     qPrintable(QString::number(int(id))));
        QWidget* list = host->window(WindowId::CityList);
        QCOMPARE(list->size(), list->maximumSize());
    }

    // Keys typed on the main window reach the game's key routing.
    void keysOnTheMainWindow() {
        host->showMainWindow();
        const struct {
            InputMode mode;
            Qt::Key key;
            int advance;
            int answer;
        } cases[] = {
            {kInputCity, Qt::Key_Escape, 1, 7},  {kInputCity, Qt::Key_Return, 0, 7},
            {kInputYesNo, Qt::Key_Return, 1, 1}, {kInputYesNo, Qt::Key_Enter, 1, 1},
            {kInputYesNo, Qt::Key_Escape, 1, 0}, {kInputYesNo, Qt::Key_Space, 0, 7},
            {kInputIdle, Qt::Key_Escape, 0, 7},
        };
        for (const auto& c : cases) {
            game.inputMode = c.mode;
            game.phaseStep = 2;
            game.confirmAnswer = 7;
            game.selectedCity = 4;
            QTest::keyClick(&host->mainWindow().view(), c.key);
            const QString what = QStringLiteral("mode %1 key %2").arg(c.mode).arg(c.key);
            QVERIFY2(game.phaseStep == 2 + c.advance, qPrintable(what));
            QVERIFY2(game.confirmAnswer == c.answer, qPrintable(what));
            QVERIFY2((game.selectedCity == -1) == (c.mode == kInputCity && c.advance),
                     qPrintable(what));
        }
    }

    // The pad works during an amount entry: clicks on its keys, and keys
    // typed on its window, which it passes to the main window.
    void tenKeyPad() {
        host->showMainWindow();
        stopEngineTimer();  // no title phase meanwhile: the test sets the input mode
        host->showWindow(WindowId::TenKey, true);
        SurfaceView* pad = host->view(WindowId::TenKey);
        auto post = [pad](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
            QCoreApplication::postEvent(
                pad, new QMouseEvent(type, at, pad->mapToGlobal(at), Qt::LeftButton, buttons,
                                     Qt::NoModifier));
        };
        // The button comes up a moment later, while the pad tracks it; the
        // click is over when the release has reached the pad and the press
        // that tracked it has returned.
        ReleaseCounter releases(pad);
        auto click = [&](QPoint at) {
            const int before = releases.count;
            post(QEvent::MouseButtonPress, at, Qt::LeftButton);
            QTimer::singleShot(30, [&, at] { post(QEvent::MouseButtonRelease, at, Qt::NoButton); });
            return QTest::qWaitFor([&] { return releases.count == before + 1; });
        };
        game.inputMode = kInputIdle;
        QVERIFY(click(QPoint(10, 10)));  // "7", but no amount is asked for
        QCOMPARE(game.enteredAmount, int16_t(0));

        beginAmountEntry(500);
        QVERIFY(click(QPoint(10, 10)));            // 7
        QVERIFY(click(QPoint(34, 80)));            // 00
        QCOMPARE(game.enteredAmount, int16_t(7));  // 700 is beyond the range
        QVERIFY(click(QPoint(57, 57)));            // 3
        QCOMPARE(game.enteredAmount, int16_t(73));
        QTest::keyClick(host->window(WindowId::TenKey), Qt::Key_Backspace);
        QCOMPARE(game.enteredAmount, int16_t(7));
        const int16_t step = game.phaseStep;
        QVERIFY(click(QPoint(70, 80)));  // enter
        QCOMPARE(game.phaseStep, int16_t(step + 1));
        // Over a live pad the pointer is the program's own.
        QCoreApplication::postEvent(
            pad, new QMouseEvent(QEvent::MouseMove, QPointF(5, 5), pad->mapToGlobal(QPointF(5, 5)),
                                 Qt::NoButton, Qt::NoButton, Qt::NoModifier));
        QCoreApplication::processEvents();
        QCOMPARE(pad->cursor().shape(), Qt::BitmapCursor);
    }

    // The first tick shows the title dialog, centred on the main window and
    // 110 pixels below its middle; its buttons run New game, Open and Exit.
    void titleDialogButtons() {
        host->showMainWindow();
        TitleDialog& title = host->titleDialog();
        QTRY_VERIFY(title.isVisible());
        const QRect main = host->mainWindow().frameGeometry(), t = title.frameGeometry();
        QVERIFY(qAbs(t.center().x() - main.center().x()) <= 1);
        QVERIFY(qAbs(t.center().y() - (main.center().y() + 110)) <= 1);
        QCOMPARE(title.newGameButton()->text(), QStringLiteral("新規ゲーム(&N)"));
        QCOMPARE(title.openButton()->text(), QStringLiteral("開く(&O)"));
        QCOMPARE(title.exitButton()->text(), QStringLiteral("終了(&X)"));
        QTest::keyClick(&title, Qt::Key_Escape);
        QVERIFY(title.isVisible());

        chooseFile({});  // cancelled
        title.openButton()->click();
        QCOMPARE(fileFilters, QStringList{QStringLiteral("KORVANE ﾃﾞｰﾀ ﾌｧｲﾙ (*.kvd)")});
        QCOMPARE(fileSuffix, QStringLiteral("kvd"));
        QCOMPARE(game.phase, Phase::Title);
        QVERIFY(title.isVisible());

        atCommandMenu();
        const QString file = dir.filePath("title.kvd");
        QVERIFY(saveGame(file.toUtf8().constData()));
        game.phase = Phase::Title;
        chooseFile(file);
        title.openButton()->click();
        QCOMPARE(game.phase, Phase::PlayerTurn);
        QVERIFY(!title.isVisible());

        game.phase = Phase::Title;
        QTest::keyClick(&title, Qt::Key_N);  // the letter alone presses its button
        QTRY_COMPARE(game.phase, Phase::Opening);
        QCOMPARE(game.phaseStep, int16_t(0));

        game.phase = Phase::Title;
        script.answer = [](QDialog&) -> int { throw "the title asks nothing"; };
        title.exitButton()->click();
        QVERIFY(host->quitting());
        QCOMPARE(game.phase, Phase::Quit);
    }

    // An idle game sleeps: while the title waits the host holds no timer at
    // all, so no tick can come before input (each tick makes the engine
    // timer anew), and input brings the ticks back at once.
    void idleTitleSleepsUntilInput() {
        host->showMainWindow();
        QTRY_VERIFY(host->titleDialog().isVisible());
        auto* dispatcher = QAbstractEventDispatcher::instance();
        QTRY_VERIFY(dispatcher->registeredTimers(host.get()).isEmpty());
        const uint32_t timer = game.engineTimer;
        QCoreApplication::processEvents();
        QCOMPARE(game.engineTimer, timer);
        QVERIFY(dispatcher->registeredTimers(host.get()).isEmpty());
        QTest::mouseMove(&host->mainWindow().view(), QPoint(20, 20));
        QTRY_VERIFY(game.engineTimer != timer);
        QCOMPARE(game.phase, Phase::Title);
    }

    void firstSaveProposesTheNationsName() {
        atCommandMenu();
        copyText(game.playerNationName(), "北/南国", kNameSize);
        const QString chosen = dir.filePath("first.kvd");
        chooseFile(chosen);
        item(kMenuSaveAs)->setEnabled(true);
        item(kMenuSaveAs)->trigger();
        QCOMPARE(QFileInfo(proposedFile).fileName(), QStringLiteral("北_南国.kvd"));
        QCOMPARE(QFileInfo(proposedFile).absolutePath(),
                 QFileInfo(QString::fromStdString(host->saveDirectory())).absoluteFilePath());
        QVERIFY(QFileInfo::exists(chosen));
        QCOMPARE(QString::fromUtf8(game.currentFilePath), chosen);
    }

    // The window shows its surface through the game palette, pixel for pixel.
    void caretBlinkTimeFollowsTheDesktop_data() {
        QTest::addColumn<int>("flashTime");  // the desktop's whole on-and-off cycle
        QTest::addColumn<uint32_t>("blinkTime");
        QTest::newRow("usual") << 1060 << uint32_t(530);
        QTest::newRow("fast") << 2 << uint32_t(1);
        QTest::newRow("switched off") << 0 << uint32_t(UINT32_MAX);
    }
    void caretBlinkTimeFollowsTheDesktop() {
        QFETCH(int, flashTime);
        QFETCH(uint32_t, blinkTime);
        QStyleHints* hints = QGuiApplication::styleHints();
        const int saved = hints->cursorFlashTime();
        hints->setCursorFlashTime(flashTime);
        const uint32_t got = host->caretBlinkTime();
        hints->setCursorFlashTime(saved);
        QCOMPARE(got, blinkTime);
    }

    void presentsTheSurfaceThroughThePalette() {
        host->showMainWindow();
        QTRY_VERIFY(host->titleDialog().isVisible());
        const QImage shown = host->view(WindowId::Main)->grab().toImage();
        const Surface& s = windowSurface(WindowId::Main);
        QCOMPARE(shown.size(), QSize(640, 442));
        const auto& colours = gamePaletteColours();
        int differing = 0;
        for (int y = 0; y < s.height; ++y)
            for (int x = 0; x < s.width; ++x)
                differing += (shown.pixel(x, y) & 0xffffff) != colours[s.at(x, y)];
        QCOMPARE(differing, 0);
        // The title: black above the map beside the title picture, the map below.
        QCOMPARE(shown.pixel(10, 10) & 0xffffff, 0u);
        QVERIFY((shown.pixel(320, 300) & 0xffffff) != 0u);
    }

    // Presenting shows the surface as it stands (an animation frame); a
    // picture asked for by invalidating is drawn later, from the event loop.
    void presentShowsTheFrameInvalidateRedrawsLater() {
        host->showMainWindow();
        QTRY_VERIFY(host->titleDialog().isVisible());
        QCoreApplication::processEvents();
        Surface& s = windowSurface(WindowId::Main);
        host->invalidateWindow(WindowId::Main);
        s.row(0)[0] = kWhite;  // a frame drawn by the game
        host->present(WindowId::Main);
        QCOMPARE(s.at(0, 0), kWhite);
        QTRY_COMPARE(s.at(0, 0), kBlack);  // the title picture again

        // Nor does a step that takes in pending input (a choice beginning)
        // get its picture drawn halfway: it comes once the step is over.
        host->invalidateWindow(WindowId::Main);
        s.row(0)[0] = kWhite;
        host->discardMessages(kFirstMouseMessage, kLastMouseMessage);
        QCOMPARE(s.at(0, 0), kWhite);
        host->refreshWindows();
        QTRY_COMPARE(s.at(0, 0), kBlack);
    }

    // A tracking loop sees the button and the pointer, and nothing else gets the input.
    void trackingSwallowsInput() {
        host->showMainWindow();
        SurfaceView* view = host->view(WindowId::Main);
        int presses = 0;
        view->onPress = [&](int, int) { ++presses; };
        auto post = [&](QEvent::Type type, Qt::MouseButtons buttons) {
            const QPointF local(100, 200);
            QCoreApplication::postEvent(
                view, new QMouseEvent(type, local, view->mapToGlobal(local), Qt::LeftButton,
                                      buttons, Qt::NoModifier));
        };
        post(QEvent::MouseButtonPress, Qt::LeftButton);
        PointerState p = host->pollPointer(WindowId::Main);
        QVERIFY(p.leftDown);
        QCOMPARE(p.x, 100);
        QCOMPARE(p.y, 200);
        post(QEvent::MouseButtonRelease, Qt::NoButton);
        p = host->pollPointer(WindowId::Main);
        QVERIFY(!p.leftDown);
        QCOMPARE(presses, 0);
        // Outside a tracking loop the press reaches the window.
        post(QEvent::MouseButtonPress, Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(presses, 1);
    }

    void helpWindowShowsTopicsAndPages() {
        item(kMenuHelp)->trigger();
        HelpWindow* help = host->helpWindow();
        QVERIFY(help && help->isVisible());
        QStringList topics;
        for (int i = 0; i < help->topics()->count(); ++i) topics << help->topics()->item(i)->text();
        QCOMPARE(topics.value(0), QStringLiteral("目次"));
        QVERIFY(topics.contains(QStringLiteral("戦闘")));
        QCOMPARE(help->page()->source().fileName(), QStringLiteral("index.html"));
        const int battle = int(topics.indexOf(QStringLiteral("戦闘")));
        emit help->topics()->itemClicked(help->topics()->item(battle));
        QCOMPARE(help->page()->source().fileName(), QStringLiteral("battle.html"));
        QVERIFY(help->page()->toPlainText().contains(QStringLiteral("戦闘")));
        // F1 brings the same window.
        help->hide();
        host->showMainWindow();
        host->mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host->mainWindow()));
        QTest::keyClick(&host->mainWindow(), Qt::Key_F1);
        QVERIFY(help->isVisible());
        // Escape puts it away again, wherever the focus is in it.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QTest::keyClick(help->page(), Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // The platform's usual keys stand beside their items in the menus.
    void menuKeysAreShown() {
        const std::pair<int, QKeySequence::StandardKey> keys[] = {
            {kMenuNewGame, QKeySequence::New}, {kMenuOpen, QKeySequence::Open},
            {kMenuSave, QKeySequence::Save},   {kMenuSaveAs, QKeySequence::SaveAs},
            {kMenuExit, QKeySequence::Quit},   {kMenuHelp, QKeySequence::HelpContents}};
        for (const auto& [id, key] : keys) {
            const QList<QKeySequence> platform = QKeySequence::keyBindings(key);
            QCOMPARE(item(id)->shortcuts(), platform);
            // As the menu paints the item: its text, a tab, the key.
            QStyleOptionMenuItem option;
            auto* menu = qobject_cast<QMenu*>(item(id)->parent());
            QVERIFY(menu);
            // QMenu's protected step, named through MenuPainting but called on
            // the QMenu itself (the menu is no MenuPainting).
            void (QMenu::*initStyleOption)(QStyleOptionMenuItem*, const QAction*) const =
                &MenuPainting::initStyleOption;
            (menu->*initStyleOption)(&option, item(id));
            const QString shown =
                platform.isEmpty() ? QString() : platform[0].toString(QKeySequence::NativeText);
            QCOMPARE(option.text.section(QLatin1Char('\t'), 1), shown);
        }
        // No other item has one, down to the submenus.
        QList<QAction*> pending = host->mainWindow().menuBar()->actions();
        while (!pending.isEmpty()) {
            QAction* a = pending.takeFirst();
            if (a->menu()) pending += a->menu()->actions();
            if (a->isSeparator() || a->menu() ||
                std::any_of(std::begin(keys), std::end(keys),
                            [a, this](const auto& k) { return item(k.first) == a; }))
                continue;
            QVERIFY2(a->shortcuts().isEmpty(), qPrintable(a->text()));
        }
        // The keys every desktop has.
        QCOMPARE(item(kMenuNewGame)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(item(kMenuOpen)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
        QCOMPARE(item(kMenuSave)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
        QCOMPARE(item(kMenuHelp)->shortcut(), QKeySequence(Qt::Key_F1));
    }

    // A key is its item: it runs the command, not while the item is greyed, and not while a
    // command's dialog is open.
    void menuKeysRunTheirCommands() {
        host->showMainWindow();
        host->mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host->mainWindow()));
        QStringList dialogs;  // what each dialog was: "open", "save" or another title
        std::function<void()> during;
        script.answer = [&](QDialog& d) {
            auto* fd = qobject_cast<QFileDialog*>(&d);
            dialogs << (fd ? fd->acceptMode() == QFileDialog::AcceptSave ? QStringLiteral("save")
                                                                         : QStringLiteral("open")
                           : d.windowTitle());
            if (during) during();
            return int(QDialog::Rejected);
        };
        auto press = [this](int key, Qt::KeyboardModifiers modifiers) {
            QTest::keyClick(&host->mainWindow(), Qt::Key(key), modifiers);
        };
        // Save is greyed on the title screen: its key does nothing.
        QVERIFY(!item(kMenuSave)->isEnabled());
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs, QStringList());
        press(Qt::Key_O, Qt::ControlModifier);
        QCOMPARE(dialogs, QStringList{QStringLiteral("open")});
        // While the About box is open, no key starts another command.
        during = [&] {
            press(Qt::Key_O, Qt::ControlModifier);
            press(Qt::Key_N, Qt::ControlModifier);
            press(Qt::Key_Q, Qt::ControlModifier);
        };
        item(kMenuAbout)->trigger();
        during = nullptr;
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(game.phase, Phase::Title);
        QVERIFY(!host->quitting());
        // At a command prompt Save takes its key.
        atCommandMenu();
        game.dirty = 0;
        game.currentFilePath[0] = '\0';  // a game not saved yet: Save asks where
        host->setMenuEnabled(kMenuSave, true);
        press(Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(dialogs.mid(2), QStringList{QStringLiteral("save")});
        QCOMPARE(game.phase, Phase::PlayerTurn);
        press(Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(game.phase, Phase::Opening);
        press(Qt::Key_F1, Qt::NoModifier);
        QVERIFY(host->helpWindow() && host->helpWindow()->isVisible());
        host->helpWindow()->hide();
        // The quit key, where the platform has one, is Exit.
        const QList<QKeySequence> quit = QKeySequence::keyBindings(QKeySequence::Quit);
        if (quit.isEmpty()) return;
        host->mainWindow().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&host->mainWindow()));
        QTest::keySequence(&host->mainWindow(), quit[0]);
        QVERIFY(host->quitting());
    }

    // The nation name: no way out but OK, and only what the panel shows, with the room said
    // under the field and a word for what is refused.
    void nationNameDialog() {
        bool refusalShown = false, refusalShownAfterEdit = true, refusalShownForLength = false;
        QString refusalText, lengthRefusalText, limitText;
        bool limitShown = false;
        script.answer = [&](QDialog& d) {
            QSignalSpy finished(&d, &QDialog::finished);
            QTest::keyClick(&d, Qt::Key_Escape);
            if (!finished.isEmpty()) return -1;
            auto* edit = d.findChild<QLineEdit*>();
            auto* refusal = d.findChild<QLabel*>(QStringLiteral("refusal"));
            auto* limit = d.findChild<QLabel*>(QStringLiteral("limit"));
            limitShown = !limit->isHidden();
            limitText = limit->text();
            // Typed through the input method, as Japanese is: a character a save file
            // cannot hold is refused with the reason, which the next edit takes away; so is
            // a name too long for the battle panel.
            auto type = [edit](const QString& text) {
                QInputMethodEvent commit;
                commit.setCommitString(text);
                QCoreApplication::sendEvent(edit, &commit);
            };
            type(QStringLiteral("😀"));
            refusalShown = !refusal->isHidden();
            refusalText = refusal->text();
            type(QStringLiteral("ヤマト"));
            refusalShownAfterEdit = !refusal->isHidden();
            for (int i = 0; i < 200; ++i) type(QStringLiteral("あ"));
            refusalShownForLength = !refusal->isHidden();
            lengthRefusalText = refusal->text();
            for (QPushButton* b : d.findChildren<QPushButton*>())
                if (b->text() == QStringLiteral("OK")) b->click();
            return d.result();
        };
        const QString name = QString::fromStdString(host->nationNameDialog());
        // As much as the battle panel shows whole with "国" still to come.
        QCOMPARE(name, QStringLiteral("ヤマトあああああ"));
        QCOMPARE(script.title, QString());
        QVERIFY(limitShown);
        QCOMPARE(limitText, QStringLiteral("全角8文字（半角16文字）まで入力できます。"));
        QVERIFY(refusalShown);
        QCOMPARE(refusalText, QString::fromUtf8(loadString(StringId::NameNotStorable)));
        QVERIFY(!refusalShownAfterEdit);
        QVERIFY(refusalShownForLength);
        QCOMPARE(lengthRefusalText, QString::fromUtf8(loadString(StringId::NameTooLong)));
    }

    // Typed letter by letter in English: wide letters stop where the battle panel's name box
    // is full, with the word why; taking one back takes the word away, and narrower letters
    // fill the room that is left.
    void nationNameOfWideLetters() {
        setLanguage(Language::English);
        QString refusedAt, afterBackspace;
        bool refusedAtLimit = false, refusalGoneAfterEdit = false;
        script.answer = [&](QDialog& d) {
            auto* edit = d.findChild<QLineEdit*>();
            auto* refusal = d.findChild<QLabel*>(QStringLiteral("refusal"));
            QTest::keyClicks(edit, QStringLiteral("WWWWWWWWWWWWWWWW"));
            refusedAt = edit->text();
            refusedAtLimit =
                !refusal->isHidden() &&
                refusal->text() == QStringLiteral("A longer name would not fit the battle panel.");
            QTest::keyClick(edit, Qt::Key_Backspace);
            refusalGoneAfterEdit = refusal->isHidden();
            QTest::keyClicks(edit, QStringLiteral("iiiiiiiiiiiiiiii"));
            afterBackspace = edit->text();
            static_cast<QDialog&>(d).accept();
            return d.result();
        };
        const std::string name = host->nationNameDialog();
        const bool fits = textWidth(name) <= kNationNameWidth;
        const bool full = textWidth(name + "i") > kNationNameWidth;
        const std::string firstStop = refusedAt.toStdString();
        const bool wideStopFull = textWidth(firstStop + "W") > kNationNameWidth &&
                                  textWidth(firstStop) <= kNationNameWidth;
        setLanguage(Language::Japanese);
        QVERIFY(refusedAt.size() < 16);
        QCOMPARE(refusedAt, QString(refusedAt.size(), QLatin1Char('W')));
        QVERIFY(wideStopFull);
        QVERIFY(refusedAtLimit);
        QVERIFY(refusalGoneAfterEdit);
        QVERIFY(QString::fromStdString(name).startsWith(refusedAt.chopped(1) + QLatin1Char('i')));
        QCOMPARE(QString::fromStdString(name), afterBackspace);
        QVERIFY(fits);
        QVERIFY(full);
    }

    // Help asked for inside a command's dialog (F1) opens the manual but lets
    // no engine tick run.
    void helpDuringACommandKeepsTheEngineStopped() {
        uint32_t timerDuringDialog = 1;
        script.answer = [&](QDialog&) {
            host->runCommand(kMenuHelp);
            timerDuringDialog = game.engineTimer;
            return int(QDialog::Rejected);
        };
        item(kMenuAbout)->trigger();
        QCOMPARE(timerDuringDialog, 0u);
        QVERIFY(host->helpWindow() && host->helpWindow()->isVisible());
        QVERIFY(game.engineTimer != 0);
    }

    // The close box used while a command's dialog is open exits after it.
    void closeBoxDuringADialogExitsAfterwards() {
        bool quitDuringDialog = true;
        script.answer = [&](QDialog&) {
            host->mainWindow().close();
            quitDuringDialog = host->quitting();
            return int(QDialog::Rejected);
        };
        item(kMenuAbout)->trigger();
        QVERIFY(!quitDuringDialog);
        QVERIFY(host->quitting());
        QCOMPARE(game.phase, Phase::Quit);
    }

    // The program's version (the one --version and the package give), with the letter of
    // each language's edition.
    void versionDialog_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("version");
        QTest::newRow("Japanese") << Language::Japanese
                                  << QStringLiteral("KORVANE のバージョン情報")
                                  << QStringLiteral("バージョン : %1J").arg(KORVANE_VERSION);
        QTest::newRow("English") << Language::English << QStringLiteral("About KORVANE")
                                 << QStringLiteral("Version : %1E").arg(KORVANE_VERSION);
    }
    void versionDialog() {
        QFETCH(Language, language);
        QFETCH(QString, caption);
        QFETCH(QString, version);
        setLanguage(language);
        QString text;
        QSize picture;
        script.answer = [&](QDialog& d) {
            script.title = d.windowTitle();
            for (QLabel* l : d.findChildren<QLabel*>()) {
                if (!l->text().isEmpty()) text = l->text();
                if (!l->pixmap().isNull()) picture = l->pixmap().size();
            }
            QTest::keyClick(&d, Qt::Key_Escape);
            return d.result();
        };
        item(kMenuAbout)->trigger();
        setLanguage(Language::Japanese);
        QCOMPARE(script.title, caption);
        QCOMPARE(text, version);
        QCOMPARE(picture, QSize(288, 140));
        QVERIFY(host->window(WindowId::Market)->isEnabled());
    }
};

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
