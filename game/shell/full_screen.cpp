#include "shell/full_screen.h"

#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "app/window_size.h"
#include "shell/main_window.h"
#include "shell/stage.h"
#include "shell/surface_view.h"
#include "shell/title_dialog.h"

namespace {

// On the 640 x 480 screen the game area filled its lower part.
constexpr int kScreenTopAboveGame = 480 - kGameHeight;

// Where each tool window stands on that screen: a point of the window and
// which point of it (0 left or top, 1 right or bottom, 2 the middle).
struct Place {
    WindowId window;
    QPoint at;
    int alignX, alignY;
};
constexpr Place kPlaces[] = {
    {WindowId::CityList, {20, 20}, 0, 0},      {WindowId::Market, {40, 40}, 0, 0},
    {WindowId::TitleDialog, {320, 350}, 2, 2}, {WindowId::TenKey, {636, 24}, 1, 0},
    {WindowId::Date, {320, 48}, 2, 0},         {WindowId::Report, {320, 48}, 2, 0},
};

const Place& placeOf(WindowId window) {
    return *std::find_if(std::begin(kPlaces), std::end(kPlaces),
                         [window](const Place& p) { return p.window == window; });
}

// The offset of the aligned point within a frame.
QPoint alignment(const Place& p, QSize frame) {
    auto part = [](int align, int length) {
        return align == 0 ? 0 : align == 1 ? length : length / 2;
    };
    return {part(p.alignX, frame.width()), part(p.alignY, frame.height())};
}

// Floor division, so that points left of or above the area map consistently.
int divDown(int v, int d) {
    return v >= 0 ? v / d : -((-v + d - 1) / d);
}

constexpr WindowId kToolWindows[] = {WindowId::CityList, WindowId::Market, WindowId::TitleDialog,
                                     WindowId::TenKey,   WindowId::Date,   WindowId::Report};

QSize frameSize(const QWidget* w) {
    return w->frameGeometry().size();
}

QRect wholeScreen(MainWindow& main) {
    QScreen* screen = main.screen();
    return screen ? screen->geometry() : QRect(0, 0, kGameWidth, 480);
}

// The game area of the main window on the screen in full screen: the room
// under the menu bar of the whole screen.
QRect fullScreenArea(MainWindow& main) {
    const QRect whole = wholeScreen(main);
    const int menu = main.menuBar()->sizeHint().height();
    const QRect room(whole.left(), whole.top() + menu, whole.width(), whole.height() - menu);
    return gameAreaIn(room.size(), main.stage().fullScreenScaleLimit()).translated(room.topLeft());
}

// The menu bar goes with the picture: the largest scale at which the
// picture fits under the menu bar at the same scale is both's.
void takeFullScreenScale(MainWindow& main) {
    const QSize whole = wholeScreen(main).size();
    int scale = scaleOf(gameAreaIn(whole));
    for (; scale > 1; --scale) {
        main.setMenuScale(scale);
        const QSize room = whole - QSize(0, main.menuBar()->sizeHint().height());
        if (scaleOf(gameAreaIn(room)) >= scale) break;
    }
    main.setMenuScale(scale);
    main.stage().setFullScreenScaleLimit(scale);
    // The window takes the menu bar's new size now, not when the layout
    // gets round to it (by then it may be full screen).
    main.layout()->activate();
}

// Where the window's client area stood before full screen: the window
// comes back there.
QRect windowedClient;

void rememberWindowedPlace(MainWindow& main) {
    windowedClient =
        main.windowState() == Qt::WindowNoState ? main.geometry() : main.normalGeometry();
}

// The windows whose pictures are shown at the game area's scale.
constexpr WindowId kScaledWindows[] = {WindowId::CityList, WindowId::Market, WindowId::TenKey,
                                       WindowId::Date, WindowId::Report};

void scaleToolWindows(const ToolWindows& windows, int scale) {
    for (WindowId id : kScaledWindows) scaleToolWindow(windows.at(id), scale);
    if (auto* title = dynamic_cast<TitleDialog*>(windows.at(WindowId::TitleDialog)))
        title->setScale(scale);
}

// Where the game area was shown when full screen began.
QRect shownArea;

void enterFullScreen(const ToolWindows& windows, MainWindow& main) {
    takeFullScreenScale(main);
    shownArea = fullScreenArea(main);
    // The title dialog takes its size when first shown; it needs it now.
    windows.at(WindowId::TitleDialog)->adjustSize();
    scaleToolWindows(windows, scaleOf(shownArea));
    for (WindowId id : kToolWindows) {
        QWidget* w = windows.at(id);
        w->move(fullScreenPlace(id, shownArea, frameSize(w)));
    }
}

void leaveFullScreen(const ToolWindows& windows, MainWindow& main) {
    main.stage().setFullScreen(false);
    main.setMenuScale(main.stage().windowScale());
    // The window comes back exactly where it was, whatever the window
    // system would make of it.
    const QRect client = windowedClient;
    main.setGeometry(QRect(client.topLeft(), main.sizeHint()));
    QTimer::singleShot(0, &main, [&main, client] {
        if (main.windowState() == Qt::WindowNoState &&
            main.geometry().topLeft() != client.topLeft())
            main.move(main.pos() + client.topLeft() - main.geometry().topLeft());
    });
    const QRect to = windowedArea(main);
    std::map<WindowId, std::pair<QPoint, QSize>> before;
    for (WindowId id : kToolWindows)
        before[id] = {windows.at(id)->frameGeometry().topLeft(), frameSize(windows.at(id))};
    scaleToolWindows(windows, main.stage().windowScale());
    // The host puts the other tool windows back at their places in the
    // window; the title dialog keeps its place on the game area.
    const WindowId id = WindowId::TitleDialog;
    QWidget* w = windows.at(id);
    w->move(carryPlace(id, before[id].first, before[id].second, shownArea, to, frameSize(w)));
}

}  // namespace

QRect windowedArea(MainWindow& main) {
    const int scale = main.stage().windowScale();
    return {windowedClient.topLeft() + QPoint(0, main.menuBar()->sizeHint().height()),
            QSize(kGameWidth * scale, kGameHeight * scale)};
}

QRect windowedClientArea() {
    return windowedClient;
}

QPoint fullScreenPlace(WindowId window, QRect area, QSize frame) {
    const Place& p = placeOf(window);
    const QPoint onScreen =
        area.topLeft() + (p.at - QPoint(0, kScreenTopAboveGame)) * scaleOf(area);
    return onScreen - alignment(p, frame);
}

QPoint carryPlace(WindowId window, QPoint frameTopLeft, QSize frame, QRect from, QRect to,
                  QSize newFrame) {
    const Place& p = placeOf(window);
    const QPoint anchor = frameTopLeft + alignment(p, frame) - from.topLeft();
    const int f = scaleOf(from), t = scaleOf(to);
    const QPoint game(divDown(anchor.x(), f), divDown(anchor.y(), f));
    return to.topLeft() + game * t - alignment(p, newFrame.isValid() ? newFrame : frame);
}

void followWindowState(const ToolWindows& windows, MainWindow& main, Qt::WindowStates old) {
    const Qt::WindowStates now = main.windowState();
    if (now & Qt::WindowMinimized) {
        if (!(old & Qt::WindowMinimized)) onSize(SizeChange::Minimized);
        return;
    }
    if (now & Qt::WindowMaximized) {
        // The maximize box: full screen, once this change is over.
        if (!(old & (Qt::WindowMinimized | Qt::WindowFullScreen))) rememberWindowedPlace(main);
        QTimer::singleShot(0, &main, [&main] { switchFullScreen(main, true); });
        return;
    }
    if (now & Qt::WindowFullScreen) {
        if (!main.stage().fullScreen() || !(old & Qt::WindowFullScreen) ||
            (old & Qt::WindowMinimized)) {
            main.stage().setFullScreen(true);
            enterFullScreen(windows, main);
            onSize(SizeChange::Maximized);
        }
        return;
    }
    if (old & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        if (main.stage().fullScreen()) leaveFullScreen(windows, main);
        onSize(SizeChange::Restored);
    }
}

void switchFullScreen(MainWindow& main, bool on) {
    if (on) {
        if (main.windowState() == Qt::WindowNoState) rememberWindowedPlace(main);
        // The menu bar takes its size before the window system makes the
        // window full screen: a change of size while it does so undoes it.
        takeFullScreenScale(main);
        // The window may grow only once its client area may.
        main.stage().setFullScreen(true);
        main.setWindowState((main.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized)) |
                            Qt::WindowFullScreen);
    } else {
        main.setWindowState(Qt::WindowNoState);
    }
}
