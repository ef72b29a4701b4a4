// Where the tool windows stand beside the main window, as the game was laid
// out on a 640 x 480 screen: one table for the windowed game, korvane-sim's
// screenshots and the tests.
#pragma once

#include "layout/window_id.h"

// What a place is measured from: the top-left corner of the main window's
// frame, or the top-left corner of its game area (below the menu bar).
enum class PlaceOrigin { MainFrame, GameArea };

// The top-left corner of a window's client area, in game pixels from its origin.
struct WindowPlace {
    WindowId window;
    PlaceOrigin origin;
    int x, y;
};

inline constexpr WindowPlace kWindowPlaces[] = {
    {WindowId::CityList, PlaceOrigin::MainFrame, 6, 26},
    {WindowId::Market, PlaceOrigin::MainFrame, 26, 46},
    {WindowId::TenKey, PlaceOrigin::GameArea, 541, 4},
    {WindowId::Date, PlaceOrigin::GameArea, 232, 30},
    {WindowId::Report, PlaceOrigin::GameArea, 160, 24},
};

// The place of a tool window of the table (the main window's own corner,
// {Main, MainFrame, 0, 0}, for any other).
constexpr WindowPlace windowPlace(WindowId window) {
    for (const WindowPlace& p : kWindowPlaces)
        if (p.window == window) return p;
    return {window, PlaceOrigin::MainFrame, 0, 0};
}

// The client sizes the tool windows come up with, in game pixels. The city
// list's is that of its panes: the scroll bars it has on two sides add the
// platform's thickness to it.
struct WindowSize {
    WindowId window;
    int width, height;
};

inline constexpr WindowSize kToolWindowSizes[] = {
    {WindowId::CityList, 224, 191}, {WindowId::Market, 232, 165}, {WindowId::TenKey, 91, 91},
    {WindowId::Date, 176, 48},      {WindowId::Report, 320, 112},
};

// The size of a tool window of the table (nothing for any other).
constexpr WindowSize toolWindowSize(WindowId window) {
    for (const WindowSize& s : kToolWindowSizes)
        if (s.window == window) return s;
    return {window, 0, 0};
}

// The title dialog stands centred on the main window, its middle this many
// game pixels below the main window's.
inline constexpr int kTitleDialogDrop = 110;
