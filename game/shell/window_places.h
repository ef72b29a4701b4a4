// Where the tool windows stand in a window: at their places of the 640 x 480
// screen the game was laid out for, that screen's origin at the main
// window's top-left and its pixels at the window scale; the ten-key and the
// floating windows at their places of the game area; none over the main
// window's caption and menu bar. Every window is kept whole inside the
// screen's available area.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

#include "host/host.h"

// The top-left corner of the frame of `window` (its frame reaching `frame`
// beyond its client area, `size` in all) at its place beside a main window
// whose frame is `mainFrame` and whose game area is shown at `area`.
QPoint windowedPlace(WindowId window, QRect mainFrame, QRect area, QMargins frame, QSize size);

// A point (a tool window's client corner) at the same place in game pixels
// relative to the game area shown at `to` as to the one shown at `from`.
QPoint carriedPoint(QPoint point, QRect from, QRect to);

// A frame of `size` at `topLeft`, moved as little as needed to lie inside
// `available` (its top-left corner inside when it is larger).
QPoint keptInside(QRect available, QPoint topLeft, QSize size);

// The room between the main window and the city list and market beside it.
inline constexpr int kColumnGap = 8;
