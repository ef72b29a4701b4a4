// The main window's client area: black, holding the game's 640 x 442 picture,
// exactly the picture at the window scale in a window and the whole room
// below the menu bar in full screen, where the picture takes the largest
// whole scale that fits.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QWidget>

class SurfaceView;

constexpr int kGameWidth = 640, kGameHeight = 442;

class Stage : public QWidget {
  public:
    Stage(SurfaceView* view, QWidget* parent);
    void setFullScreen(bool on);
    bool fullScreen() const { return fullScreen_; }
    // The largest scale of the picture in full screen (that of its menu bar).
    void setFullScreenScaleLimit(int scale);
    int fullScreenScaleLimit() const { return fullScreenScaleLimit_; }
    // Every game pixel as scale x scale screen pixels in a window.
    void setWindowScale(int scale);
    int windowScale() const { return windowScale_; }
    // The game area on the screen as shown now.
    QRect shownArea() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    void layOutWindowed();

    SurfaceView* view_;
    bool fullScreen_ = false;
    int windowScale_ = 1;
    int fullScreenScaleLimit_ = 1 << 16;
};

// Where the game area stands in a room of `room` pixels: at the largest
// whole scale that fits (at least 1, at most `limit`), centred.
QRect gameAreaIn(QSize room, int limit = 1 << 16);
// The scale of a game area.
int scaleOf(QRect area);

// The picture of a tool window (the ten-key, the floating windows, the
// market, the city list) at a whole scale: its window grows with it.
void scaleToolWindow(QWidget* window, int scale);

// The application's font at a whole scale, for the menus and dialogs that
// grow with the picture.
QFont scaledFont(int scale);
