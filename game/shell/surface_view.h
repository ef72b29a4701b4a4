// One game window's client area: shows the window's surface of palette
// indices through the game palette, at the screen's (integer) scale without
// smoothing.
#pragma once

#include <QImage>
#include <QList>
#include <QRegion>
#include <QWidget>
#include <functional>

#include "host/host.h"

class SurfaceView : public QWidget {
  public:
    SurfaceView(WindowId window, const QList<QRgb>& palette, QWidget* parent = nullptr);

    WindowId windowId() const { return window_; }
    // The game asks for the picture to be drawn anew (paintWindow) later.
    void invalidate();
    // Shows what changed on the surface now, as it is.
    void present();
    // Asks for what changed on the surface to be shown later (after a tick
    // or an input event); a surface that did not change costs nothing.
    void showChanges();
    // The palette changed: every pixel is shown anew.
    void recolour();
    // Every game pixel as a square of scale x scale screen pixels.
    void setScale(int scale);
    int scale() const { return scale_; }
    // A point of the view in game coordinates.
    QPoint toGame(QPoint viewPoint) const;

    // While set, paints show the surfaces as they stand and leave the
    // pictures asked for until later: the engine is in the middle of a step
    // and only took in pending input.
    static inline bool picturesOnHold = false;

    // Where mouse input on the view goes (game coordinates).
    std::function<void(int x, int y)> onMove, onPress;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    // Brings the frame up to date with what changed on the surface; returns
    // that part of the view.
    QRegion takeChanges();
    void fitListSurface();

    WindowId window_;
    const QList<QRgb>& palette_;
    QImage frame_;
    int scale_ = 1;
    bool needsPaint_ = true;
    bool painting_ = false;
    bool presenting_ = false;
};
