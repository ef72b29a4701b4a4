#include "shell/surface_view.h"

#include <QMouseEvent>
#include <QPainter>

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
    presenting_ = true;
    repaint();
    presenting_ = false;
    // A picture asked for meanwhile still comes, later.
    if (needsPaint_) update();
}

void SurfaceView::setScale(int scale) {
    if (scale == scale_) return;
    scale_ = scale;
    update();
}

QPoint SurfaceView::toGame(QPoint p) const {
    // Rounded down, so that the pixels left of and above the picture stay
    // outside it.
    auto down = [this](int v) { return v >= 0 ? v / scale_ : -((-v + scale_ - 1) / scale_); };
    return {down(p.x()), down(p.y())};
}

void SurfaceView::paintEvent(QPaintEvent*) {
    if (needsPaint_ && !presenting_ && !picturesOnHold) {
        needsPaint_ = false;
        painting_ = true;
        paintWindow(window_);
        painting_ = false;
    }
    const Surface& s = windowSurface(window_);
    if (frame_.size() != QSize(s.width, s.height))
        frame_ = QImage(s.width, s.height, QImage::Format_RGB32);
    for (int y = 0; y < s.height; ++y) {
        const uint8_t* src = s.row(y);
        auto* dst = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = 0; x < s.width; ++x) dst[x] = palette_[src[x]];
    }
    QPainter painter(this);
    // Scaled for a high-density screen pixel by pixel: no smoothing.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.fillRect(rect(), Qt::black);
    painter.drawImage(QRect(0, 0, s.width * scale_, s.height * scale_), frame_);
}

void SurfaceView::resizeEvent(QResizeEvent*) {
    // The city list's picture grows and shrinks with its window.
    if (window_ == WindowId::CityList) {
        resizeWindowSurface(window_, width(), height());
        invalidate();
    }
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
