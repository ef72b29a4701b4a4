// The city list and market windows on Qt: the panes' layout and size
// limits, scrolling by lines and pages with the partner panes following,
// selection and the double click, and the windows' places, sizes and
// visibility through a save file.
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "app/load_game.h"
#include "app/save_game.h"
#include "app/startup.h"
#include "core/savefile.h"
#include "core/state.h"
#include "host/menu_ids.h"
#include "phases/engine_tick.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/surface_view.h"
#include "view/city_list.h"
#include "view/palette.h"

class CityListTest : public QObject {
    Q_OBJECT

  private:
    std::unique_ptr<QtHost> host;
    QTemporaryDir dir;

    QWidget* window() { return host->window(WindowId::CityList); }
    QAbstractScrollArea* grid() { return window()->findChild<QAbstractScrollArea*>("listGrid"); }
    QWidget* names() { return window()->findChild<QWidget*>("listNames"); }
    QWidget* header() { return window()->findChild<QWidget*>("listHeader"); }
    QScrollBar* across() { return grid()->horizontalScrollBar(); }
    QScrollBar* down() { return grid()->verticalScrollBar(); }
    int bar() { return grid()->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid()); }
    int edge() { return grid()->frameWidth(); }

    // Shows the list at a client size and lets the panes paint.
    void showListAt(QSize client) {
        window()->show();
        window()->resize(client);
        settle();
    }
    void settle() {
        QApplication::processEvents();
        QApplication::processEvents();
    }
    // A row's middle in the grid's pane, as it scrolls.
    QPoint rowInGrid(int row) {
        return {20, row * kListRowHeight + kListRowHeight / 2 - down()->value()};
    }
    QRgb colourOf(uint8_t index) { return 0xff000000u | gamePaletteColours()[index]; }

  private slots:
    void init() {
        host = std::make_unique<QtHost>();
        game.randomSeed = 1;
        onCreate();
        stopEngineTimer();  // the test drives everything itself
    }
    void cleanup() { host.reset(); }

    // The window can be made as small as two columns and six rows, and
    // just large enough to show the whole table; the panes stand where the
    // names line up with the figures' rows.
    void sizeLimitsAndLayout() {
        const QSize smallest(160 + 2 * edge() + bar(), 91 + 2 * edge() + bar());
        QCOMPARE(window()->minimumSize(), smallest);
        QCOMPARE(window()->maximumSize(), smallest + QSize(330, 348));

        const QSize sizes[] = {smallest, QSize(260, 230), smallest + QSize(330, 348)};
        for (QSize size : sizes) {
            showListAt(size);
            const QSize page = grid()->viewport()->size();
            QCOMPARE(header()->geometry(), QRect(100, 0, size.width() - 100, 18));
            QCOMPARE(grid()->geometry(), QRect(100, 19, size.width() - 100, size.height() - 19));
            QCOMPARE(page, QSize(size.width() - 100 - 2 * edge() - bar(),
                                 size.height() - 19 - 2 * edge() - bar()));
            // The names show exactly the rows the figures show.
            QCOMPARE(names()->height(), page.height());
            QCOMPARE(names()->mapTo(window(), QPoint()).y(),
                     grid()->viewport()->mapTo(window(), QPoint()).y());
        }
        // At the largest size the whole table shows and nothing scrolls.
        QCOMPARE(grid()->viewport()->size(), QSize(kListTableWidth, kListTableHeight));
        QVERIFY(!across()->isEnabled());
        QVERIFY(!down()->isEnabled());
        QCOMPARE(across()->value(), 0);
        QCOMPARE(down()->value(), 0);
        // A size outside the limits is not taken.
        window()->resize(2000, 2000);
        QCOMPARE(window()->size(), smallest + QSize(330, 348));
        window()->resize(10, 10);
        QCOMPARE(window()->size(), smallest);
        QVERIFY(across()->isEnabled());
        QVERIFY(down()->isEnabled());
    }

    // Lines are a row or a column, pages the pane less one line, the end
    // stops at the table's last pixel, and the partner panes show the same
    // part of the table as the figures.
    void scrollingByLinesAndPages() {
        showListAt(QSize(260, 230));
        const QSize page = grid()->viewport()->size();
        const QImage namesBefore = names()->grab().toImage();
        const QImage headerBefore = header()->grab().toImage();

        struct Step {
            QScrollBar* bar;
            QAbstractSlider::SliderAction action;
            int expected;
        };
        const Step steps[] = {
            {down(), QAbstractSlider::SliderSingleStepAdd, 12},
            {down(), QAbstractSlider::SliderPageStepAdd, 12 + page.height() - 12},
            {down(), QAbstractSlider::SliderSingleStepSub, page.height() - 12},
            {down(), QAbstractSlider::SliderToMaximum, kListTableHeight - page.height()},
            {down(), QAbstractSlider::SliderPageStepAdd, kListTableHeight - page.height()},
            {down(), QAbstractSlider::SliderToMinimum, 0},
            {across(), QAbstractSlider::SliderSingleStepAdd, 30},
            {across(), QAbstractSlider::SliderPageStepAdd, 30 + page.width() - 30},
            {across(), QAbstractSlider::SliderPageStepSub, 30},
            {across(), QAbstractSlider::SliderPageStepSub, 0},
        };
        for (const Step& s : steps) {
            s.bar->triggerAction(s.action);
            QCOMPARE(s.bar->value(), s.expected);
        }

        // Partners: after a line down the names show what lay a row lower;
        // after a column across the headings what lay a column further.
        down()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        across()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        settle();
        const QImage namesAfter = names()->grab().toImage();
        const QImage headerAfter = header()->grab().toImage();
        QCOMPARE(namesAfter.copy(0, 0, namesAfter.width(), 100),
                 namesBefore.copy(0, 12, namesBefore.width(), 100));
        QVERIFY(namesAfter != namesBefore);
        const int seen = header()->width() - 30;
        QCOMPARE(headerAfter.copy(0, 0, seen, 18), headerBefore.copy(30, 0, seen, 18));
        QVERIFY(headerAfter != headerBefore);

        // Growing the window at the end of the table brings the start of the
        // table nearer, and the names follow.
        down()->triggerAction(QAbstractSlider::SliderToMaximum);
        window()->resize(window()->width(), window()->height() + 48);
        settle();
        QCOMPARE(down()->value(), kListTableHeight - grid()->viewport()->height());
        const QImage grown = names()->grab().toImage();
        const QImage top = [&] {
            down()->triggerAction(QAbstractSlider::SliderToMinimum);
            settle();
            return names()->grab().toImage();
        }();
        const int shift = kListTableHeight - grid()->viewport()->height();
        QCOMPARE(grown.copy(0, 0, grown.width(), 60), top.copy(0, shift, top.width(), 60));
    }

    // A click selects its row, in either pane and wherever the table is
    // scrolled; the row shows in the platform's selection colour.
    void clicksSelectRows() {
        showListAt(QSize(260, 230));
        down()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        down()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        QTest::mouseClick(grid()->viewport(), Qt::LeftButton, {}, rowInGrid(5));
        QCOMPARE(game.selectedListRow, 5);
        QTest::mouseClick(names(), Qt::LeftButton, {}, rowInGrid(7));
        QCOMPARE(game.selectedListRow, 7);
        settle();
        const QRgb highlight =
            colourOf(nearestPaletteIndex(QApplication::palette().color(QPalette::Highlight).rgb()));
        const QImage shown = grid()->viewport()->grab().toImage();
        QCOMPARE(shown.pixel(QPoint(2, rowInGrid(7).y())), highlight);
        QVERIFY(shown.pixel(QPoint(2, rowInGrid(6).y())) != highlight);
        // Both panes repaint with the new selection.
        const QImage namesShown = names()->grab().toImage();
        QCOMPARE(namesShown.pixel(QPoint(2, rowInGrid(7).y())), highlight);
        QCOMPARE(namesShown.pixel(QPoint(2, rowInGrid(5).y())), colourOf(kWhite));
    }

    // The double click shows the city on the map only while the command
    // menu waits; at any other moment it only selects.
    void doubleClickShowsTheCityOnlyAtTheCommandMenu() {
        host->showMainWindow();
        showListAt(window()->maximumSize());
        const struct {
            Phase phase;
            int step;
            bool shows;
        } cases[] = {{Phase::PlayerTurn, 2, true},
                     {Phase::ComputerTurn, 1, false}};  // the rule by phase: tests/view
        for (const auto& c : cases) {
            game.phase = c.phase;
            game.phaseStep = int16_t(c.step);
            game.actingCity = game.focusCity = 12;
            QTest::mouseDClick(grid()->viewport(), Qt::LeftButton, {}, rowInGrid(29));
            const QString what =
                QStringLiteral("phase %1 step %2").arg(phaseIndex(c.phase)).arg(c.step);
            QVERIFY2(game.selectedListRow == 29, qPrintable(what));
            QVERIFY2((game.focusCity == 29) == c.shows, qPrintable(what));
        }
        // In the names pane too.
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        QTest::mouseDClick(names(), Qt::LeftButton, {}, rowInGrid(3));
        QCOMPARE(game.focusCity, int16_t(3));
        QCOMPARE(game.selectedListRow, 3);
    }

    // Where the windows stood, how large the list was and which were shown
    // come back with the game.
    void saveAndLoadKeepPlacesSizesAndVisibility() {
        host->showMainWindow();
        QWidget* market = host->window(WindowId::Market);
        showListAt(window()->maximumSize());
        window()->move(40, 60);
        market->move(500, 300);
        game.cityListShown = 1;
        game.marketShown = 0;
        market->hide();
        settle();
        const QRect list = window()->geometry(), marketPlace = market->geometry();

        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        const QString file = dir.filePath("windows.kvd");
        QVERIFY(saveGame(file.toUtf8().constData()));

        window()->hide();
        window()->setGeometry(300, 300, 200, 150);
        market->move(0, 0);
        market->show();
        game.cityListShown = 0;
        game.marketShown = 1;
        QCOMPARE(loadGame(file.toUtf8().constData()), LoadResult::Loaded);
        settle();
        QCOMPARE(window()->geometry(), list);  // the largest size comes back exactly
        QCOMPARE(market->geometry(), marketPlace);
        QVERIFY(window()->isVisible());
        QVERIFY(!market->isVisible());
        QVERIFY(host->mainWindow().menuItem(kMenuCityList)->isChecked());
        QVERIFY(!host->mainWindow().menuItem(kMenuMarket)->isChecked());
        QVERIFY(!grid()->verticalScrollBar()->isEnabled());
    }
};

QTEST_MAIN(CityListTest)
#include "city_list_test.moc"
