#include "shell/surface_view.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "phases/paint.h"
#include "view/surface.h"

SurfaceView::SurfaceView(WindowId window, const QList<QRgb>& palette, QWidget* parent)
    : QWidget(parent), window_(window), palette_(palette) {
    // Every pixel is ours: no background to erase, nothing to blend.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
}

void SurfaceView::invalidate() {
    needsPaint_ = true;
    update();
}

void SurfaceView::present() {
    // Inside our own paint the picture is shown when the paint ends.
    if (painting_ || !isVisible()) return;
    // The surface as it is now (an animation frame), not a new picture.
    const QRegion changed = takeChanges();
    if (!changed.isEmpty()) {
        presenting_ = true;
        repaint(changed);
        presenting_ = false;
    }
    // A picture asked for meanwhile still comes, later.
    if (needsPaint_) update();
}

void SurfaceView::showChanges() {
    if (!isVisible()) return;
    // A picture asked for while pictures were held comes now.
    if (needsPaint_) return update();
    const QRegion changed = takeChanges();
    if (!changed.isEmpty()) update(changed);
}

void SurfaceView::recolour() {
    frame_ = QImage();
    update();
}

QRegion SurfaceView::takeChanges() {
    Surface& s = windowSurface(window_);
    std::vector<ScreenRect> changed = s.takeChanged();
    if (frame_.size() != QSize(s.width, s.height)) {
        // A new frame (the first, a new size or new colours) is made whole.
        frame_ = QImage(s.width, s.height, QImage::Format_RGB32);
        changed.assign(1, ScreenRect{0, 0, s.width, s.height});
    }
    QRegion region;
    for (const ScreenRect& r : changed) {
        for (int y = r.top; y < r.bottom; ++y) {
            const uint8_t* src = s.row(y);
            auto* dst = reinterpret_cast<QRgb*>(frame_.scanLine(y));
            for (int x = r.left; x < r.right; ++x) dst[x] = palette_[src[x]];
        }
        region += QRect(r.left * scale_, r.top * scale_, (r.right - r.left) * scale_,
                        (r.bottom - r.top) * scale_);
    }
    return region;
}

void SurfaceView::setScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    fitListSurface();
    update();
}

void SurfaceView::fitListSurface() {
    // The city list's picture grows and shrinks with its window, covering
    // it in whole game pixels.
    if (window_ != WindowId::CityList) return;
    resizeWindowSurface(window_, (width() + scale_ - 1) / scale_, (height() + scale_ - 1) / scale_);
    invalidate();
}

QPoint SurfaceView::toGame(QPoint p) const {
    // Rounded down, so that the pixels left of and above the picture stay
    // outside it.
    auto down = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
    return {down(p.x()), down(p.y())};
}

void SurfaceView::paintEvent(QPaintEvent* event) {
    if (needsPaint_ && !presenting_ && !picturesOnHold) {
        needsPaint_ = false;
        painting_ = true;
        paintWindow(window_);
        painting_ = false;
    }
    // What the surface holds now is what is shown; a change outside the part
    // being painted comes with a paint of its own.
    const QRegion changed = takeChanges();
    if (!(changed - event->region()).isEmpty()) update(changed - event->region());
    QPainter painter(this);
    // Scaled for a high-density screen pixel by pixel: no smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QRect picture(0, 0, frame_.width() * scale_, frame_.height() * scale_);
    for (const QRect& r : event->region()) {
        // The game pixels under r, each drawn as a whole square.
        const QRect shown = r & picture;
        if (shown.isEmpty()) continue;
        // Clipped to one rectangle, a scaled image is drawn by Qt's plain
        // scaling loop; under a clip of several rectangles (the blink's) it
        // would go through the general transformed path, many times slower.
        painter.setClipRect(shown);
        const int left = shown.left() / scale_, top = shown.top() / scale_;
        const int right = (shown.right() + scale_) / scale_;
        const int bottom = (shown.bottom() + scale_) / scale_;
        const QRect source(left, top, right - left, bottom - top);
        painter.drawImage(
            QRect(left * scale_, top * scale_, source.width() * scale_, source.height() * scale_),
            frame_, source);
    }
    // Beyond the picture the view is black.
    painter.setClipping(false);
    for (const QRect& r : event->region() - QRegion(picture)) painter.fillRect(r, Qt::black);
}

void SurfaceView::resizeEvent(QResizeEvent*) {
    fitListSurface();
}

void SurfaceView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = toGame(event->position().toPoint());
    if (onMove) onMove(p.x(), p.y());
}

void SurfaceView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint p = toGame(event->position().toPoint());
    if (onPress) onPress(p.x(), p.y());
}
