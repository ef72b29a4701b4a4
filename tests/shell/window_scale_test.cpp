// The window scale on a 1920 x 1080 screen: the main window and its tool
// windows at every scale, their places beside the main window, clicks, the
// records a save file keeps, full screen and back.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/startup.h"
#include "app/window_size.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "layout/window_places.h"
#include "phases/engine_tick.h"
#include "shell/full_screen.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/settings.h"
#include "shell/stage.h"
#include "shell/surface_view.h"
#include "shell/window_places.h"
#include "view/city_list.h"

namespace {

constexpr WindowId kToolWindows[] = {WindowId::TenKey, WindowId::Date, WindowId::Report,
                                     WindowId::CityList, WindowId::Market};

// The client sizes at the first scale (the city list's as it was made).
QSize baseSize(WindowId id, QSize listSize) {
    switch (id) {
        case WindowId::TenKey:
            return {91, 91};
        case WindowId::Date:
            return {176, 48};
        case WindowId::Report:
            return {320, 112};
        case WindowId::Market:
            return {232, 165};
        default:
            return listSize;
    }
}

}  // namespace

class WindowScaleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtHost> host;

    MainWindow& main() { return host->mainWindow(); }
    QWidget* window(WindowId id) { return host->window(id); }
    QRect shownArea() { return main().stage().shownArea(); }
    QSize listSize;

    // Every tool window at its place for the scale, clear of the main
    // window's caption and menu bar, whole on the screen; on this screen,
    // which holds the game at twice its size, the city list and the market
    // in a column beside the main window, off the map.
    void expectToolWindowsInPlace(int scale) {
        const QRect area = shownArea();
        const QRect mainFrame = main().frameGeometry();
        const int caption = main().geometry().top() - mainFrame.top();
        // The tool windows are framed as the main window is.
        const QMargins frames(main().geometry().left() - mainFrame.left(), caption,
                              mainFrame.right() - main().geometry().right(),
                              mainFrame.bottom() - main().geometry().bottom());
        for (WindowId id : kToolWindows) {
            const QRect client = window(id)->geometry();
            const QRect frame = client.marginsAdded(frames);
            QCOMPARE(client.size(), baseSize(id, listSize) * scale);
            QVERIFY(main().screen()->availableGeometry().contains(frame));
            QVERIFY(main().screen()->availableGeometry().contains(window(id)->frameGeometry()));
            QCOMPARE(window(id)->parentWidget(), &main());
            if (id == WindowId::CityList) {
                // On the right of the main window, or on its left where the
                // right has no room.
                QCOMPARE(frame.top(), area.top());
                if (frame.left() != mainFrame.right() + 1 + kColumnGap)
                    QCOMPARE(frame.right() + 1 + kColumnGap, mainFrame.left());
                continue;
            }
            if (id == WindowId::Market) {
                const QRect list = window(WindowId::CityList)->geometry().marginsAdded(frames);
                QCOMPARE(frame.topLeft(), QPoint(list.left(), list.bottom() + 1 + kColumnGap));
                QVERIFY(!frame.intersects(mainFrame));
                continue;
            }
            const WindowPlace place = windowPlace(id);
            const QPoint at = area.topLeft() + QPoint(place.x, place.y) * scale;
            QCOMPARE(client.topLeft(), QPoint(at.x(), std::max(at.y(), area.top() + caption)));
        }
    }

    std::map<WindowId, QRect> places() {
        std::map<WindowId, QRect> at;
        for (WindowId id : kToolWindows) at[id] = window(id)->geometry();
        return at;
    }

  private slots:
    void init() {
        host = std::make_unique<QtHost>();
        host->runModal = [](QDialog&) { return 0; };
        game.randomSeed = 1;
        fullScreenSetting = 0;
        onCreate();
        listSize = window(WindowId::CityList)->size();
    }
    void cleanup() {
        stopEngineTimer();
        host.reset();
    }

    // Never chosen: the largest scale whose whole window fits, and only the
    // scales that fit in the menu.
    void startsAtTheLargestScaleThatFits() {
        storeWindowScale(0);
        host->showMainWindow();
        QCOMPARE(main().stage().windowScale(), 2);
        QCOMPARE(main().view().size(), QSize(1280, 884));
        QVERIFY(main().screen()->availableGeometry().contains(main().frameGeometry()));
        QVERIFY(main().menuItem(kMenuWindowScale1)->isVisible());
        QVERIFY(main().menuItem(kMenuWindowScale1 + 1)->isChecked());
        QVERIFY(!main().menuItem(kMenuWindowScale3)->isVisible());
        expectToolWindowsInPlace(2);
    }

    // Chosen once, kept: the next start takes it.
    void theChosenScaleIsKept() {
        storeWindowScale(0);
        host->showMainWindow();
        host->runCommand(kMenuWindowScale1);
        QCOMPARE(storedWindowScale(), 1);
        cleanup();
        init();
        host->showMainWindow();
        QCOMPARE(main().stage().windowScale(), 1);
        QCOMPARE(main().view().size(), QSize(640, 442));
        expectToolWindowsInPlace(1);
    }

    // Between scales the tool windows keep their places in game pixels from
    // the game area, clicks land on the same game pixel, and the records a
    // save file keeps stay those of the first scale.
    void everyScaleKeepsPlacesClicksAndRecords() {
        storeWindowScale(1);
        host->showMainWindow();
        // Framed by the window system, as in play.
        for (WindowId id : {WindowId::TenKey, WindowId::CityList, WindowId::Market})
            host->showWindow(id, true);
        window(WindowId::TenKey)->move(window(WindowId::TenKey)->pos() + QPoint(-30, 20));
        const WindowRecords atOne = host->measureWindowRecords();
        const QPoint padInGame =
            window(WindowId::TenKey)->geometry().topLeft() - shownArea().topLeft();
        auto relative = [](const WindowRecords& r) {
            return std::tuple(r.tenKeyLeft - r.mainLeft, r.tenKeyTop - r.mainTop,
                              r.listLeft - r.mainLeft, r.listTop - r.mainTop,
                              r.marketLeft - r.mainLeft, r.marketTop - r.mainTop, r.listWidthValue,
                              r.listHeightValue);
        };
        for (int scale : {2, 1, 2}) {
            host->runCommand(kMenuWindowScale1 - 1 + scale);
            QCOMPARE(main().view().scale(), scale);
            QCOMPARE(main().view().size(), QSize(640, 442) * scale);
            QCOMPARE(window(WindowId::TenKey)->geometry().topLeft() - shownArea().topLeft(),
                     padInGame * scale);
            QCOMPARE(relative(host->measureWindowRecords()), relative(atOne));
            for (WindowId id : {WindowId::Main, WindowId::TenKey}) {
                SurfaceView* v = host->view(id);
                QCOMPARE(v->scale(), scale);
                QCOMPARE(v->toGame(QPoint(37 * scale, 12 * scale)), QPoint(37, 12));
                QCOMPARE(v->toGame(QPoint(37 * scale + scale - 1, 12 * scale + scale - 1)),
                         QPoint(37, 12));
            }
        }
        // A file with places from the first scale loads at this one.
        host->applyWindowRecords(atOne, true);
        QCOMPARE(window(WindowId::TenKey)->geometry().topLeft() - shownArea().topLeft(),
                 padInGame * 2);
        // And a file without places puts everything beside the main window.
        host->applyWindowRecords(WindowRecords{}, true);
        expectToolWindowsInPlace(2);
    }

    // The tool windows stand at the same places after any round trip of
    // scales and of full screen: at their default places, where the player
    // moved them (also over the menus), and after the player moved the main
    // window away from them.
    void roundTripsKeepThePlaces_data() {
        QTest::addColumn<QPoint>("padMove");
        QTest::addColumn<QPoint>("listMove");
        QTest::addColumn<QPoint>("mainMove");
        QTest::newRow("default places") << QPoint() << QPoint() << QPoint();
        QTest::newRow("moved by the player") << QPoint(-41, 27) << QPoint(-700, 3) << QPoint();
        QTest::newRow("main window moved away") << QPoint() << QPoint() << QPoint(-31, -17);
        QTest::newRow("moved over the menus") << QPoint(0, -60) << QPoint(5, -50) << QPoint();
        QTest::newRow("main window moved under") << QPoint() << QPoint() << QPoint(31, 17);
    }
    void roundTripsKeepThePlaces() {
        QFETCH(QPoint, padMove);
        QFETCH(QPoint, listMove);
        QFETCH(QPoint, mainMove);
        storeWindowScale(2);
        host->showMainWindow();
        for (WindowId id : {WindowId::TenKey, WindowId::CityList, WindowId::Market})
            host->showWindow(id, true);
        for (auto [id, by] :
             {std::pair{WindowId::TenKey, padMove}, std::pair{WindowId::CityList, listMove}})
            window(id)->move(window(id)->pos() + by);
        main().move(main().pos() + mainMove);
        QApplication::processEvents();
        const std::map<WindowId, QRect> before = places();
        const QRect windowed = main().geometry();
        const WindowRecords records = host->measureWindowRecords();
        for (int round = 0; round < 3; ++round) {
            host->runCommand(kMenuWindowScale1);
            QVERIFY2(main().view().scale() == 1, qPrintable(QString::number(round)));
            host->runCommand(kMenuWindowScale1 + 1);
            QVERIFY2(main().view().scale() == 2, qPrintable(QString::number(round)));
            QCOMPARE(places(), before);
            QCOMPARE(host->measureWindowRecords(), records);
            host->runCommand(kMenuFullScreen);
            QTRY_VERIFY(main().isFullScreen());
            // The window system has made it so.
            QTRY_COMPARE(main().geometry(), main().screen()->geometry());
            QCOMPARE(host->measureWindowRecords(), records);
            host->runCommand(kMenuFullScreen);
            QTRY_VERIFY(!main().isFullScreen());
            QTRY_COMPARE(main().geometry(), windowed);
            QCOMPARE(places(), before);
            QCOMPARE(host->measureWindowRecords(), records);
        }
    }

    // The city list at the second scale: its window, limits and panes twice
    // as large, the same table pixels in sight, each shown as a 2 x 2
    // square, and clicks in either pane selecting the row under them.
    void theCityListFollowsTheScale() {
        storeWindowScale(1);
        host->showMainWindow();
        QWidget* list = window(WindowId::CityList);
        host->showWindow(WindowId::CityList, true);
        auto* grid = list->findChild<QAbstractScrollArea*>(QStringLiteral("listGrid"));
        QWidget* names = list->findChild<QWidget*>(QStringLiteral("listNames"));
        QWidget* header = list->findChild<QWidget*>(QStringLiteral("listHeader"));
        grid->verticalScrollBar()->setValue(kListRowHeight * 2);
        QApplication::processEvents();
        const QSize page = grid->viewport()->size();
        const QSize least = list->minimumSize(), most = list->maximumSize();
        const QRect headerAt = header->geometry(), namesAt = names->geometry();
        const QImage gridAtOne = grid->viewport()->grab().toImage();
        const QImage namesAtOne = names->grab().toImage();

        host->runCommand(kMenuWindowScale1 + 1);
        QApplication::processEvents();
        QCOMPARE(list->size(), listSize * 2);
        QCOMPARE(list->minimumSize(), least * 2);
        QCOMPARE(list->maximumSize(), most * 2);
        QCOMPARE(grid->viewport()->size(), page * 2);
        QCOMPARE(header->geometry(), QRect(headerAt.topLeft() * 2, headerAt.size() * 2));
        QCOMPARE(names->size(), namesAt.size() * 2);
        QCOMPARE(grid->verticalScrollBar()->value(), kListRowHeight * 2);
        // Every pixel of the first scale as a square, nearest neighbour.
        const auto twice = [](const QImage& i) {
            return i.scaled(i.size() * 2).convertToFormat(QImage::Format_RGB32);
        };
        QCOMPARE(grid->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32),
                 twice(gridAtOne));
        QCOMPARE(names->grab().toImage().convertToFormat(QImage::Format_RGB32), twice(namesAtOne));

        // Row r shows at table height 12 r less the scroll, twice as low;
        // the first and the last screen pixel of the row both select it.
        const struct {
            QWidget* pane;
            int row, pixel;
        } clicks[] = {
            {grid->viewport(), 5, 0}, {grid->viewport(), 6, 23}, {names, 7, 0}, {names, 3, 23}};
        for (const auto& c : clicks) {
            const int y = (c.row - 2) * kListRowHeight * 2 + c.pixel;
            QTest::mouseClick(c.pane, Qt::LeftButton, {}, QPoint(20, y));
            QCOMPARE(game.selectedListRow, c.row);
        }
        // A double click at the command menu shows the city under it.
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        game.actingCity = game.focusCity = 12;
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                           QPoint(20, (9 - 2) * kListRowHeight * 2 + 23));
        QCOMPARE(game.focusCity, int16_t(9));
        QCOMPARE(game.selectedListRow, 9);

        // The records stay those of the first scale.
        host->runCommand(kMenuWindowScale1);
        const WindowRecords atOne = host->measureWindowRecords();
        host->runCommand(kMenuWindowScale1 + 1);
        const WindowRecords atTwo = host->measureWindowRecords();
        QCOMPARE(std::pair(atTwo.listWidthValue, atTwo.listHeightValue),
                 std::pair(atOne.listWidthValue, atOne.listHeightValue));
    }

    // Full screen shows the tool windows' pictures at the game area's
    // scale; leaving it gives back the window exactly, at its scale.
    void fullScreenScalesTheToolWindowsAndComesBack() {
        storeWindowScale(1);
        host->showMainWindow();
        const QRect windowed = main().geometry();
        const QPoint windowedArea = shownArea().topLeft();
        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(main().isFullScreen());
        QTRY_COMPARE(shownArea().size(), QSize(1280, 884));
        for (WindowId id : {WindowId::TenKey, WindowId::Date, WindowId::Report, WindowId::Market,
                            WindowId::CityList}) {
            QCOMPARE(window(id)->size(), baseSize(id, listSize) * 2);
            QCOMPARE(host->view(id)->scale(), 2);
            const QWidget* w = window(id);
            QCOMPARE(w->frameGeometry().topLeft(),
                     fullScreenPlace(id, shownArea(), w->frameGeometry().size()));
        }
        // The menu bar goes with the picture, not with the window.
        const QFont font = QApplication::font();
        const QFont menuFont = main().menuBar()->font();
        if (font.pointSizeF() > 0)
            QCOMPARE(menuFont.pointSizeF(), font.pointSizeF() * 2);
        else
            QCOMPARE(menuFont.pixelSize(), font.pixelSize() * 2);
        QVERIFY(shownArea().top() >=
                main().menuBar()->mapToGlobal(QPoint(0, 0)).y() + main().menuBar()->height());
        // Saved in full screen, the places are those of the window to come back.
        const WindowRecords r = host->measureWindowRecords();
        QCOMPARE(QPoint(r.mainLeft, r.mainTop), windowedArea);

        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(!main().isFullScreen());
        QTRY_COMPARE(main().geometry(), windowed);
        for (WindowId id : {WindowId::TenKey, WindowId::Date, WindowId::Report, WindowId::Market,
                            WindowId::CityList}) {
            QCOMPARE(window(id)->size(), baseSize(id, listSize));
            QCOMPARE(host->view(id)->scale(), 1);
        }
        QCOMPARE(main().view().scale(), 1);
        QCOMPARE(main().menuBar()->font(), font);
    }
};

int main(int argc, char** argv) {
    // One screen of 1920 x 1080, and settings of the test's own.
    QTemporaryDir home;
    QFile config(home.filePath(QStringLiteral("screens.json")));
    if (!config.open(QIODevice::WriteOnly)) return 1;
    config.write(R"({"screens": [{"name": "full-hd", "x": 0, "y": 0, "width": 1920,)"
                 R"( "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    config.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
    QApplication app(argc, argv);
    WindowScaleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_scale_test.moc"
