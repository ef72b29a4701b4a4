// Where the windows stand: the main window at its window scale, the tool
// windows at their places beside it, and the records a save file keeps of
// them.
#include <QApplication>
#include <QElapsedTimer>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QWindow>
#include <algorithm>
#include <tuple>

#include "app/window_size.h"
#include "host/menu_ids.h"
#include "shell/full_screen.h"
#include "shell/main_window.h"
#include "shell/qt_host.h"
#include "shell/settings.h"
#include "shell/stage.h"
#include "shell/surface_view.h"
#include "shell/title_dialog.h"
#include "shell/window_places.h"

namespace {

// Before the window system has framed the main window: a usual frame.
const QMargins kUsualFrame(4, 30, 4, 4);

// The windows kept at their places beside the main window.
constexpr WindowId kPlacedWindows[] = {WindowId::CityList, WindowId::Market, WindowId::TenKey,
                                       WindowId::Date, WindowId::Report};

// How far a window's frame reaches beyond its client area on each side
// (nothing while the window system has not framed it yet).
QMargins frameOf(const QWidget* w) {
    const QRect f = w->frameGeometry(), c = w->geometry();
    return {c.left() - f.left(), c.top() - f.top(), f.right() - c.right(), f.bottom() - c.bottom()};
}

}  // namespace

void QtHost::showMainWindow() {
    const int chosen = storedWindowScale();
    const int fitting = largestFittingScale();
    setWindowScale(chosen ? std::min(chosen, fitting) : fitting);
    main_->adjustSize();
    const QRect area = availableArea();
    const QSize size = main_->size().grownBy(expectedFrame(main_));
    // With the city list and the market beside it, the three stand in the
    // middle of the screen together.
    int width = size.width();
    if (roomBeside()) width += kColumnGap + columnWidth();
    main_->move(area.x() + std::max(0, (area.width() - width) / 2),
                area.y() + (area.height() - size.height()) / 2);
    main_->show();
    // Let the window system frame the window, so that places measured
    // from now on (a game opened from the command line) know its frame.
    QElapsedTimer waited;
    waited.start();
    while (!main_->windowHandle()->isExposed() && waited.elapsed() < 1000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    placeOwnedWindows();
}

void QtHost::placeOwnedWindows() {
    for (WindowId id : kPlacedWindows) placeAtDefault(id);
    placesArea_ = main_->stage().shownArea();
}

void QtHost::placeAtDefault(WindowId id) {
    // Worked out once for the game area as it stands; from then on the
    // place is kept in game pixels, whatever the frames or the scale.
    if (!fullScreen() && main_->windowState() == Qt::WindowNoState)
        windowFrame_ = expectedFrame(main_);
    // In full screen: for the window to come back.
    const QRect area = fullScreen() ? windowedArea(*main_) : main_->stage().shownArea();
    QWidget* w = windows_.at(id);
    const QMargins frame = expectedFrame(w);
    const QSize size = w->size().grownBy(frame);
    const auto beside =
        id == WindowId::CityList || id == WindowId::Market ? besidePlace(id, area) : std::nullopt;
    const QPoint at = keptInside(
        availableArea(), beside ? *beside : windowedPlace(id, mainFrameAt(area), area, frame, size),
        size);
    places_[id] = QPointF(at + QPoint(frame.left(), frame.top()) - area.topLeft()) / scaleOf(area);
    if (!fullScreen()) showPlace(id, area);
}

bool QtHost::roomBeside() {
    // A screen that holds the game at twice its size has room beside it; a
    // smaller one is the kind the cascade over the map was made for.
    return largestFittingScale() >= 2;
}

int QtHost::columnWidth() {
    int width = 0;
    for (WindowId id : {WindowId::CityList, WindowId::Market}) {
        QWidget* w = windows_.at(id);
        width = std::max(width, w->size().grownBy(expectedFrame(w)).width());
    }
    return width;
}

QRect QtHost::mainFrameAt(QRect area) {
    const int scale = scaleOf(area);
    const QRect client(area.topLeft() - QPoint(0, main_->menuBarHeight(scale)),
                       QSize(area.width(), area.height() + main_->menuBarHeight(scale)));
    return client.marginsAdded(windowFrame_);
}

std::optional<QPoint> QtHost::besidePlace(WindowId id, QRect area) {
    if (!roomBeside()) return std::nullopt;
    QWidget* list = windows_.at(WindowId::CityList);
    QWidget* market = windows_.at(WindowId::Market);
    const QMargins listFrame = expectedFrame(list), marketFrame = expectedFrame(market);
    const QSize listSize = list->size().grownBy(listFrame);
    const QRect available = availableArea(), mainFrame = mainFrameAt(area);
    // A column on the right of the main window, else on its left: the list
    // level with the game area's top, the market under it.
    const int width = columnWidth();
    int left = mainFrame.right() + 1 + kColumnGap;
    if (left + width > available.right() + 1) left = mainFrame.left() - kColumnGap - width;
    const int marketTop = area.top() + listSize.height() + kColumnGap;
    if (left < available.left() ||
        marketTop + market->size().grownBy(marketFrame).height() > available.bottom() + 1)
        return std::nullopt;
    return id == WindowId::CityList ? QPoint(left, area.top()) : QPoint(left, marketTop);
}

void QtHost::showPlace(WindowId id, QRect area) {
    QWidget* w = windows_.at(id);
    const QMargins frame = expectedFrame(w);
    const QPoint border(frame.left(), frame.top());
    // Whole on the screen; the place itself stays as it is. (A place on the
    // game area is clear of the menus at every scale; one above it is where
    // the player or the file put it.)
    const QPoint at = area.topLeft() + (places_[id] * scaleOf(area)).toPoint() - border;
    const QPoint client = keptInside(availableArea(), at, w->size().grownBy(frame)) + border;
    putAt_[id] = client;
    // Placed by its client area, which is where the place is exact.
    w->setGeometry(QRect(client, w->size()));
}

void QtHost::showPlaces(QRect area) {
    for (WindowId id : kPlacedWindows) showPlace(id, area);
    placesArea_ = area;
}

void QtHost::syncPlaces() {
    if (fullScreen() || !placesArea_.isValid() || main_->windowState() != Qt::WindowNoState) return;
    const QRect area = main_->stage().shownArea();
    if (area.size() != placesArea_.size()) return;
    // When the player moved the main window, the tool windows stayed where
    // they stood on the screen; one the player moved has its new place.
    const bool mainMoved = area.topLeft() != placesArea_.topLeft();
    const int scale = scaleOf(area);
    for (auto& [id, at] : putAt_) {
        const QPoint client = windows_.at(id)->geometry().topLeft();
        if (!mainMoved && client == at) continue;
        places_[id] = QPointF(client - area.topLeft()) / scale;
        at = client;
    }
    placesArea_ = area;
}

QRect QtHost::availableArea() {
    QScreen* screen = main_->screen();
    if (!screen) screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins QtHost::expectedFrame(QWidget* w) {
    // A window the window system has framed keeps its frame when hidden; one
    // never shown is taken to get a frame like the main window's.
    if (w->windowHandle()) return frameOf(w);
    if (main_->windowHandle()) return frameOf(main_);
    return kUsualFrame;
}

int QtHost::largestFittingScale() {
    const QRect area = availableArea();
    const QMargins frame = expectedFrame(main_);
    // The menu bar grows with the scale too.
    const int menu = main_->menuBar()->sizeHint().height() / main_->menuScale();
    for (int s = kWindowScaleLargest; s > 1; --s)
        if (kGameWidth * s + frame.left() + frame.right() <= area.width() &&
            (kGameHeight + menu) * s + frame.top() + frame.bottom() <= area.height())
            return s;
    return 1;
}

void QtHost::updateWindowScaleItems() {
    const int current = main_->stage().windowScale();
    const int shown = std::max(current, largestFittingScale());
    for (int s = 1; s <= kWindowScaleLargest; ++s) {
        QAction* item = main_->menuItem(windowScaleMenuItem(s));
        item->setVisible(s <= shown);
        item->setChecked(s == current);
    }
}

void QtHost::setWindowScale(int scale) {
    scale = std::clamp(scale, 1, kWindowScaleLargest);
    Stage& stage = main_->stage();
    if (stage.fullScreen()) {
        // Taken up on leaving full screen; the menu bar goes with the
        // picture till then.
        stage.setWindowScale(scale);
        updateWindowScaleItems();
        return;
    }
    syncPlaces();
    main_->setMenuScale(scale);
    const QRect from = stage.shownArea();
    const QPoint titleAt = title_->geometry().topLeft();
    stage.setWindowScale(scale);
    for (WindowId id : kPlacedWindows) scaleToolWindow(windows_.at(id), scale);
    title_->setScale(scale);
    // The new size now, not when the layout gets round to it.
    main_->layout()->activate();
    main_->adjustSize();
    updateWindowScaleItems();
    if (!main_->isVisible()) return;
    // The window grows from its top-left corner, as far as the screen allows;
    // the tool windows stand at their places in game pixels from the game
    // area, whatever the screen made of them at the scale before.
    const QPoint frameTopLeft = main_->frameGeometry().topLeft();
    const QSize frameSize = main_->size().grownBy(expectedFrame(main_));
    main_->move(keptInside(availableArea(), frameTopLeft, frameSize));
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const QRect to = stage.shownArea();
    showPlaces(to);
    const QPoint border = title_->geometry().topLeft() - title_->frameGeometry().topLeft();
    title_->move(carriedPoint(titleAt, from, to) - border);
}

void QtHost::followMainWindow() {
    if (!title_) return;  // still being built
    // Full screen places the windows itself, and they keep those places.
    if (fullScreen()) {
        ownedWindowsSettled_ = true;
        return;
    }
    if (title_->isVisible()) placeTitleDialog();
    if (!ownedWindowsSettled_) placeOwnedWindows();
}

FrameMetrics QtHost::frameMetrics() {
    FrameMetrics m;
    const QMargins mainFrame = frameOf(main_);
    m.border = mainFrame.left();
    m.cyCaption = mainFrame.top() - mainFrame.left();
    m.cyMenu = main_->view().mapTo(main_, QPoint(0, 0)).y();
    const QMargins tenKey = frameOf(windows_[WindowId::TenKey]);
    m.cySmCaption = tenKey.isNull() ? m.cyCaption : tenKey.top() - tenKey.left();
    const QMargins list = frameOf(windows_[WindowId::CityList]);
    m.cxFrame = list.isNull() ? m.border : list.left();
    m.cyFrame = list.isNull() ? m.border : list.bottom();
    m.cxVScroll = m.cyHScroll = main_->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return m;
}

void QtHost::placeTitleDialog() {
    title_->adjustSize();
    const QSize size = title_->frameGeometry().size();
    title_->move(windowedPlace(WindowId::TitleDialog, main_->frameGeometry(),
                               main_->stage().shownArea(), frameOf(title_), size));
}

QPoint QtHost::recordedMainClient() {
    const QRect shown = main_->stage().shownArea();
    if (!fullScreen()) return shown.topLeft();
    // Where the window comes back to: its frame, then the menu bar above
    // the game area.
    return windowedClientArea().topLeft() +
           QPoint(0, main_->menuBarHeight(main_->stage().windowScale()));
}

WindowRecords QtHost::measureWindowRecords() {
    auto box = [](QPoint origin, QSize size) {
        return ScreenBox{origin.x(), origin.y(), size.width(), size.height()};
    };
    syncPlaces();
    // The file keeps places as at the first window scale: the tool windows
    // stand as many game pixels from the game area as they do in a window
    // (in full screen, as they will on leaving it).
    const QRect shown = main_->stage().shownArea();
    const int scale = scaleOf(shown);
    const QPoint main = recordedMainClient();
    const QRect recorded(main, QSize(kGameWidth, kGameHeight));
    auto oneX = [&](QPoint p) { return carriedPoint(p, shown, recorded); };
    // Hidden windows are measured all the same.
    ClientBoxes c;
    c.main = box(main, QSize(kGameWidth, kGameHeight));
    for (auto [id, target] :
         {std::pair{WindowId::TenKey, &c.tenKey}, std::pair{WindowId::CityList, &c.cityList},
          std::pair{WindowId::Market, &c.market}}) {
        const QRect client = windows_[id]->geometry();
        const auto place = places_.find(id);
        const QPoint at =
            place != places_.end() ? main + place->second.toPoint() : oneX(client.topLeft());
        *target = box(at, client.size() / scale);
    }
    return recordsFromClients(c, frameMetrics());
}

void QtHost::applyWindowRecords(const WindowRecords& records, bool withMarket) {
    ownedWindowsSettled_ = true;
    std::vector<ScreenBox> screens;
    for (const QScreen* s : QGuiApplication::screens()) {
        const QRect g = s->geometry();
        screens.push_back({g.x(), g.y(), g.width(), g.height()});
    }
    const UsableRecords usable = usableRecords(records, withMarket, screens);
    const FrameMetrics m = frameMetrics();
    if (usable.main) {
        const WindowPlacements p = placementsFromRecords(records, withMarket, m);
        moveOnScreen(main_, {p.main.x, p.main.y});
    }
    // The tool windows' records are game pixels from the main window's:
    // their places, shown at the game area as it stands now, at its scale.
    const QRect area = main_->stage().shownArea();
    const int scale = scaleOf(area);
    QWidget* list = windows_[WindowId::CityList];
    // The list keeps within the sizes its window allows, whatever the file
    // says; its size is kept in table pixels.
    if (usable.cityList) {
        const WindowPlacements p = placementsFromRecords(records, withMarket, m);
        list->resize(QSize(p.cityList.width - 2 * m.cxFrame,
                           p.cityList.height - m.cyCaption - 2 * m.cyFrame) *
                     scale);
    }
    const QPoint mainRecord(records.mainLeft, records.mainTop);
    for (auto [id, use, at] :
         {std::tuple{WindowId::TenKey, usable.tenKey,
                     QPoint(records.tenKeyLeft, records.tenKeyTop)},
          std::tuple{WindowId::Market, usable.market,
                     QPoint(records.marketLeft, records.marketTop)},
          std::tuple{WindowId::CityList, usable.cityList,
                     QPoint(records.listLeft, records.listTop - kListTopShift)}}) {
        if (use)
            places_[id] = QPointF(at - mainRecord);
        else
            placeAtDefault(id);
    }
    // The floating windows have no record: they stand on the game area.
    placeAtDefault(WindowId::Date);
    placeAtDefault(WindowId::Report);
    // In full screen they are shown there on leaving it.
    if (!fullScreen()) showPlaces(area);
}

void QtHost::moveOnScreen(QWidget* window, QPoint framePosition) {
    // A file from another desktop (or one written without windows) may name
    // places off this screen: the window is kept whole on the screen nearest
    // to its place, so that its caption can always be taken hold of.
    QScreen* screen = QGuiApplication::screenAt(framePosition);
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (screen) {
        const QRect area = screen->availableGeometry();
        const QSize size = window->frameGeometry().size();
        framePosition.setX(
            std::max(area.left(), std::min(framePosition.x(), area.right() + 1 - size.width())));
        framePosition.setY(
            std::max(area.top(), std::min(framePosition.y(), area.bottom() + 1 - size.height())));
    }
    window->move(framePosition);
}

bool QtHost::fullScreen() {
    return main_->stage().fullScreen();
}
