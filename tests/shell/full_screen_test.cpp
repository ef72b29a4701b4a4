// Full screen: the game area at a whole scale, the tool windows at their
// places on the 640 x 480 screen scaled to it, and back in a window.
#include <QMainWindow>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <map>
#include <memory>

#include "app/startup.h"
#include "app/window_size.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "phases/engine_tick.h"
#include "shell/full_screen.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/settings.h"
#include "shell/stage.h"
#include "shell/surface_view.h"
#include "shell/window_places.h"

Q_DECLARE_METATYPE(WindowId)

namespace {

constexpr WindowId kPlaced[] = {WindowId::CityList, WindowId::Market, WindowId::TenKey,
                                WindowId::Date, WindowId::Report};

}  // namespace

class FullScreenTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QtHost> host;
    QTemporaryDir home;

    MainWindow& main() { return host->mainWindow(); }
    QWidget* window(WindowId id) { return host->window(id); }
    // The game area on the screen, as shown now.
    QRect shownArea() {
        SurfaceView& v = main().view();
        return {v.mapToGlobal(QPoint(0, 0)), v.size()};
    }
    bool menuChecked() { return main().menuItem(kMenuFullScreen)->isChecked(); }

  private slots:
    void initTestCase() {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(home.filePath(QStringLiteral("data"))));
        qputenv("PATH", QFile::encodeName(home.path()));
    }
    void init() {
        host = std::make_unique<QtHost>();
        host->runModal = [](QDialog&) { return 0; };
        game.randomSeed = 1;
        fullScreenSetting = 0;
        onCreate();
        host->showMainWindow();
    }
    void cleanup() {
        stopEngineTimer();
        host.reset();
    }

    void theGameAreaTakesTheLargestWholeScale_data() {
        QTest::addColumn<QSize>("room");
        QTest::addColumn<QRect>("area");
        QTest::newRow("exactly") << QSize(640, 442) << QRect(0, 0, 640, 442);
        QTest::newRow("800 x 600") << QSize(800, 581) << QRect(80, 69, 640, 442);
        QTest::newRow("full HD") << QSize(1920, 1059) << QRect(320, 87, 1280, 884);
        QTest::newRow("4K") << QSize(3840, 2139) << QRect(640, 185, 2560, 1768);
        QTest::newRow("wide but low") << QSize(2560, 900) << QRect(640, 8, 1280, 884);
        QTest::newRow("too small") << QSize(600, 400) << QRect(-20, -21, 640, 442);
    }
    void theGameAreaTakesTheLargestWholeScale() {
        QFETCH(QSize, room);
        QFETCH(QRect, area);
        QCOMPARE(gameAreaIn(room), area);
    }

    void toolWindowPlacesScaleWithTheGameArea_data() {
        QTest::addColumn<WindowId>("window");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QPoint>("atScale1");
        QTest::addColumn<QPoint>("atScale2");
        // Scale 1 with the game area at (0, 38): the 640 x 480 screen itself.
        QTest::newRow("city list") << WindowId::CityList << QSize(250, 230) << QPoint(20, 20)
                                   << QPoint(100 + 40, 50 - 76 + 40);
        QTest::newRow("market") << WindowId::Market << QSize(240, 190) << QPoint(40, 40)
                                << QPoint(100 + 80, 50 - 76 + 80);
        QTest::newRow("title dialog") << WindowId::TitleDialog << QSize(200, 100)
                                      << QPoint(220, 300) << QPoint(100 + 540, 50 - 76 + 650);
        QTest::newRow("ten-key") << WindowId::TenKey << QSize(97, 113) << QPoint(539, 24)
                                 << QPoint(100 + 1272 - 97, 50 - 76 + 48);
        QTest::newRow("date") << WindowId::Date << QSize(182, 70) << QPoint(229, 48)
                              << QPoint(100 + 640 - 91, 50 - 76 + 96);
        QTest::newRow("report") << WindowId::Report << QSize(326, 134) << QPoint(157, 48)
                                << QPoint(100 + 640 - 163, 50 - 76 + 96);
    }
    void toolWindowPlacesScaleWithTheGameArea() {
        QFETCH(WindowId, window);
        QFETCH(QSize, frame);
        QFETCH(QPoint, atScale1);
        QFETCH(QPoint, atScale2);
        const QRect small(0, 38, 640, 442), large(100, 50, 1280, 884);
        QCOMPARE(fullScreenPlace(window, small, frame), atScale1);
        QCOMPARE(fullScreenPlace(window, large, frame), atScale2);
        // Carried between the two, and to a window's game area, a window
        // keeps its place relative to the game area.
        QCOMPARE(carryPlace(window, atScale2, frame, large, small), atScale1);
        const QRect windowed(300, 200, 640, 442);
        QCOMPARE(carryPlace(window, atScale1, frame, small, windowed),
                 atScale1 + windowed.topLeft() - small.topLeft());
    }

    void clicksMapBackToGamePixels() {
        SurfaceView& v = main().view();
        v.setScale(3);
        QCOMPARE(v.toGame(QPoint(0, 0)), QPoint(0, 0));
        QCOMPARE(v.toGame(QPoint(2, 5)), QPoint(0, 1));
        QCOMPARE(v.toGame(QPoint(1919, 1325)), QPoint(639, 441));
        QCOMPARE(v.toGame(QPoint(-1, -3)), QPoint(-1, -1));  // outside stays outside
        v.setScale(1);
    }

    void theMenuItemSwitchesFullScreenAndBack() {
        const QRect windowedArea = shownArea();
        // A window the player moved, and the others at their default places.
        QWidget* pad = window(WindowId::TenKey);
        host->showWindow(WindowId::TenKey, true);
        pad->move(pad->pos() + QPoint(-37, 23));
        std::map<WindowId, QRect> windowed;
        for (WindowId id : kPlaced) windowed[id] = window(id)->geometry();
        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(main().isFullScreen());
        QVERIFY(host->fullScreen());
        QVERIFY(menuChecked());
        QCOMPARE(int(fullScreenSetting), 1);
        // The whole screen; the menu bar on top, the game area centred below.
        QTRY_COMPARE(main().geometry(), main().screen()->geometry());
        QCOMPARE(main().menuBar()->mapToGlobal(QPoint(0, 0)).y(), main().screen()->geometry().y());
        const QRect area = shownArea();
        QTRY_COMPARE(area.size(), QSize(640, 442));
        for (WindowId id : {WindowId::CityList, WindowId::Market, WindowId::TitleDialog,
                            WindowId::TenKey, WindowId::Date, WindowId::Report}) {
            const QWidget* w = window(id);
            QCOMPARE(w->frameGeometry().topLeft(),
                     fullScreenPlace(id, shownArea(), w->frameGeometry().size()));
        }

        // Back in a window the tool windows stand where they stood, each
        // time.
        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(!main().isFullScreen());
        QVERIFY(!host->fullScreen());
        QVERIFY(!menuChecked());
        QCOMPARE(int(fullScreenSetting), 0);
        QTRY_COMPARE(shownArea(), windowedArea);
        for (auto [id, before] : windowed) QCOMPARE(window(id)->geometry(), before);
        QCOMPARE(main().view().scale(), 1);
        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(main().isFullScreen());
        host->runCommand(kMenuFullScreen);
        QTRY_VERIFY(!main().isFullScreen());
        QTRY_COMPARE(shownArea(), windowedArea);
        for (auto [id, before] : windowed) QCOMPARE(window(id)->geometry(), before);

        // Left before the exit: the next start is in a window.
        writeSettings();
        readSettings(host->runModal);
        QCOMPARE(int(fullScreenSetting), 0);
    }

    // A screen too small to hold the game at twice its size: the city list
    // and the market cascade over the map from the main window's corner.
    void withoutRoomBesideTheListAndMarketCascade() {
        QVERIFY(host->largestFittingScale() == 1);
        const QRect area = shownArea();
        for (WindowId id : {WindowId::CityList, WindowId::Market}) {
            const QWidget* w = window(id);
            const QMargins frame(w->geometry().left() - w->frameGeometry().left(),
                                 w->geometry().top() - w->frameGeometry().top(),
                                 w->frameGeometry().right() - w->geometry().right(),
                                 w->frameGeometry().bottom() - w->geometry().bottom());
            QCOMPARE(w->frameGeometry().topLeft(), windowedPlace(id, main().frameGeometry(), area,
                                                                 frame, w->frameGeometry().size()));
            QVERIFY(w->frameGeometry().intersects(area));
        }
    }

    void theMaximizeBoxMeansFullScreenAndMinimizingKeepsIt() {
        main().setWindowState(Qt::WindowMaximized);
        QTRY_VERIFY(main().isFullScreen());
        QVERIFY(menuChecked());
        main().setWindowState(Qt::WindowMinimized | Qt::WindowFullScreen);
        QCOMPARE(int(fullScreenSetting), 1);
        QVERIFY(menuChecked());
        // Back from the task bar: full screen, the windows at their places.
        window(WindowId::TenKey)->move(5, 5);
        main().setWindowState(Qt::WindowFullScreen);
        QCOMPARE(int(fullScreenSetting), 1);
        const QWidget* pad = window(WindowId::TenKey);
        QCOMPARE(pad->frameGeometry().topLeft(),
                 fullScreenPlace(WindowId::TenKey, shownArea(), pad->frameGeometry().size()));

        // Exit in full screen: the next start is full screen again.
        writeSettings();
        fullScreenSetting = 0;
        readSettings(host->runModal);
        QCOMPARE(int(fullScreenSetting), 1);
    }
};

QTEST_MAIN(FullScreenTest)
#include "full_screen_test.moc"
