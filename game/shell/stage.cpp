/*
 * Keeps the game's picture inside a black client area whose size follows the mode. In a window the
 * stage and its SurfaceView are fixed at the picture's size times the window scale. In full screen
 * the parent layout and window bounds are loosened, and each resize centres the view at the
 * largest whole scale that fits, up to the limit. The free functions give that area and its scale,
 * and grow tool windows and fonts by whole scales.
 */
#include "shell/stage.h"

#include <QApplication>
#include <QLayout>
#include <QPainter>
#include <algorithm>

#include "shell/city_list_window.h"
#include "shell/surface_view.h"

// Until a scale is set, the stage is exactly one picture at scale 1 with the view at its origin.
Stage::Stage(SurfaceView* view, QWidget* parent) : QWidget(parent), view_(view) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    view_->setParent(this);
    view_->setFixedSize(kGameWidth, kGameHeight);
    view_->move(0, 0);
    setFixedSize(kGameWidth, kGameHeight);
}

void Stage::setFullScreen(bool on) {
    if (on == fullScreen_) return;
    fullScreen_ = on;
    // A parent layout left at SetFixedSize would pin the window to the stage's size hint, so it is
    // loosened before the window may grow.
    QLayout* frame = parentWidget() ? parentWidget()->layout() : nullptr;
    if (on) {
        // The room grows with the screen; the picture keeps whole pixels.
        if (frame) frame->setSizeConstraint(QLayout::SetDefaultConstraint);
        window()->setMinimumSize(0, 0);
        window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setMinimumSize(kGameWidth, kGameHeight);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
        // The stage takes its new fixed size first, so the layout's fixed constraint then sizes
        // the window from it.
        layOutWindowed();
        if (frame) frame->setSizeConstraint(QLayout::SetFixedSize);
    }
}

void Stage::setFullScreenScaleLimit(int scale) {
    fullScreenScaleLimit_ = scale;
    // The event argument is unused, so a null call places the view again at once without any size
    // change.
    if (fullScreen_) resizeEvent(nullptr);
}

void Stage::setWindowScale(int scale) {
    windowScale_ = scale;
    // In full screen it is taken up on leaving.
    if (!fullScreen_) layOutWindowed();
}

void Stage::layOutWindowed() {
    // At window scale 2 this is 1280 x 884.
    const QSize size(kGameWidth * windowScale_, kGameHeight * windowScale_);
    view_->setScale(windowScale_);
    view_->setFixedSize(size);
    view_->move(0, 0);
    setFixedSize(size);
}

QRect Stage::shownArea() const {
    return {view_->mapToGlobal(QPoint(0, 0)), view_->size()};
}

void Stage::resizeEvent(QResizeEvent*) {
    const QRect area = fullScreen_
                           ? gameAreaIn(size(), fullScreenScaleLimit_)
                           : QRect(0, 0, kGameWidth * windowScale_, kGameHeight * windowScale_);
    // The scale follows from the area's width alone; both kinds of area are whole multiples of the
    // picture.
    const int scale = scaleOf(area);
    view_->setScale(scale);
    view_->setFixedSize(area.size());
    view_->move(area.topLeft());
}

void Stage::paintEvent(QPaintEvent*) {
    QPainter(this).fillRect(rect(), Qt::black);
}

QRect gameAreaIn(QSize room, int limit) {
    // For a room of 1920 x 1080 and no real limit, 1920/640 = 3 and 1080/442 = 2, so the scale is
    // 2. The 1280 x 884 area then stands at (320, 98). A room smaller than the picture still gets
    // scale 1, with negative offsets.
    const int scale =
        std::max(1, std::min({room.width() / kGameWidth, room.height() / kGameHeight, limit}));
    const QSize size(kGameWidth * scale, kGameHeight * scale);
    return {QPoint((room.width() - size.width()) / 2, (room.height() - size.height()) / 2), size};
}

int scaleOf(QRect area) {
    return std::max(1, area.width() / kGameWidth);
}

void scaleToolWindow(QWidget* window, int scale) {
    // The city list keeps its size in table pixels, within its limits.
    if (auto* list = window->findChild<CityListWindow*>()) return list->setScale(scale);
    // Only a view directly under the window counts as its picture.
    auto* view = window->findChild<SurfaceView*>(QString(), Qt::FindDirectChildrenOnly);
    if (!view || view->scale() == scale) return;
    // The size at scale 1 is found by integer division: 300 x 200 at scale 2 gives 150 x 100, and
    // then 450 x 300 at scale 3.
    const QSize base = window->size() / view->scale();
    view->setScale(scale);
    window->setFixedSize(base * scale);
}

QFont scaledFont(int scale) {
    QFont font = QApplication::font();
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * scale);
    else
        font.setPixelSize(font.pixelSize() * scale);
    return font;
}
