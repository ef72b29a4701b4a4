// Full screen without any change of display mode: the main window borderless
// over the whole screen, its menu bar at the top, the 640 x 442 game area at
// the largest whole scale that fits, centred on black. The tool windows go
// to their places on the 640 x 480 screen the game was laid out for, that
// screen scaled and moved to where the game area is shown, and come back to
// the same places relative to the game area when the window is restored.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <map>

#include "host/host.h"

class MainWindow;

// The top-level windows other than the main window, by id.
using ToolWindows = std::map<WindowId, QWidget*>;

// The top-left corner of a tool window's frame of size `frame` at its
// full-screen place, with the game area shown at `area` (its width is 640
// times the scale).
QPoint fullScreenPlace(WindowId window, QRect area, QSize frame);
// A tool window at `frameTopLeft` with the game area at `from`, carried to
// the same place relative to the game area shown at `to` (its frame then
// `newFrame` in size, when that changes with the scale).
QPoint carryPlace(WindowId window, QPoint frameTopLeft, QSize frame, QRect from, QRect to,
                  QSize newFrame = QSize());

// In full screen: where the main window's client area (its menu bar and
// game area) comes back to.
QRect windowedClientArea();
// The game area of the main window restored from full screen.
QRect windowedArea(MainWindow& main);

// The main window's state changed from `old` (the size handling of the
// game): the maximize box means full screen; minimizing, restoring.
void followWindowState(const ToolWindows& windows, MainWindow& main, Qt::WindowStates old);
// The Full screen menu item: full screen on or off.
void switchFullScreen(MainWindow& main, bool on);
