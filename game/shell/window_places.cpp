#include "shell/window_places.h"

#include <algorithm>

#include "layout/window_places.h"
#include "shell/stage.h"

namespace {

// The place as the game's layout gives it.
QPoint layoutPlace(WindowId window, QRect mainFrame, QRect area, QMargins frame, QSize size) {
    const int s = scaleOf(area);
    if (window == WindowId::TitleDialog)
        return {mainFrame.center().x() - size.width() / 2,
                mainFrame.center().y() + kTitleDialogDrop * s - size.height() / 2};
    if (window == WindowId::Main) return mainFrame.topLeft();
    const WindowPlace place = windowPlace(window);
    const QPoint origin =
        place.origin == PlaceOrigin::GameArea ? area.topLeft() : mainFrame.topLeft();
    return origin + QPoint(place.x, place.y) * s - QPoint(frame.left(), frame.top());
}

}  // namespace

QPoint windowedPlace(WindowId window, QRect mainFrame, QRect area, QMargins frame, QSize size) {
    // Never over the main window's caption or menu bar, where the owned
    // windows would stand between the player and the menus: no frame goes
    // higher than the game area's top.
    const QPoint at = layoutPlace(window, mainFrame, area, frame, size);
    return {at.x(), std::max(at.y(), area.top())};
}

QPoint carriedPoint(QPoint point, QRect from, QRect to) {
    const int f = scaleOf(from), t = scaleOf(to);
    auto down = [f](int v) { return v >= 0 ? v / f : -((-v + f - 1) / f); };
    const QPoint d = point - from.topLeft();
    return to.topLeft() + QPoint(down(d.x()), down(d.y())) * t;
}

QPoint keptInside(QRect available, QPoint topLeft, QSize size) {
    if (available.isEmpty()) return topLeft;
    return {
        std::max(available.left(), std::min(topLeft.x(), available.right() + 1 - size.width())),
        std::max(available.top(), std::min(topLeft.y(), available.bottom() + 1 - size.height()))};
}
