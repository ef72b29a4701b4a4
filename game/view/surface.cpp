#include "view/surface.h"

#include <algorithm>

#include "layout/window_places.h"

namespace {

// More rectangles than this are joined into one around them all: a window
// that changed in many places is shown whole.
constexpr std::size_t kMostChangedRects = 8;

bool meet(const ScreenRect& a, const ScreenRect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

ScreenRect around(const ScreenRect& a, const ScreenRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// A tool window's surface, as large as its client.
Surface clientOf(WindowId window) {
    const WindowSize s = toolWindowSize(window);
    return Surface(s.width, s.height);
}

struct WindowSurfaces {
    Surface main{640, 442};
    Surface cityList{180, 300};
    Surface market = clientOf(WindowId::Market);
    Surface tenKey = clientOf(WindowId::TenKey);
    Surface date = clientOf(WindowId::Date);
    Surface report = clientOf(WindowId::Report);
    Surface titleDialog{1, 1};
};

WindowSurfaces& surfaces() {
    static WindowSurfaces s;
    return s;
}

}  // namespace

void Surface::markChanged(int x, int y, int w, int h) {
    ScreenRect r{std::max(x, 0), std::max(y, 0), std::min(x + w, width), std::min(y + h, height)};
    if (r.left >= r.right || r.top >= r.bottom) return;
    // Most drawing lands where something was drawn already (a city over
    // the map just drawn).
    for (const ScreenRect& c : changed)
        if (c.left <= r.left && c.top <= r.top && r.right <= c.right && r.bottom <= c.bottom)
            return;
    // A rectangle that touches one already noted grows it, and may then
    // touch others.
    for (auto it = changed.begin(); it != changed.end();) {
        if (meet(*it, r)) {
            r = around(*it, r);
            it = changed.erase(it);
        } else {
            ++it;
        }
    }
    if (changed.size() == kMostChangedRects) {
        for (const ScreenRect& c : changed) r = around(r, c);
        changed.clear();
    }
    changed.push_back(r);
}

Surface& windowSurface(WindowId window) {
    WindowSurfaces& s = surfaces();
    switch (window) {
        case WindowId::Main:
            return s.main;
        case WindowId::CityList:
            return s.cityList;
        case WindowId::Market:
            return s.market;
        case WindowId::TenKey:
            return s.tenKey;
        case WindowId::Date:
            return s.date;
        case WindowId::Report:
            return s.report;
        case WindowId::TitleDialog:
            return s.titleDialog;
    }
    return s.main;
}

void resizeWindowSurface(WindowId window, int width, int height) {
    Surface& s = windowSurface(window);
    if (s.width == width && s.height == height) return;
    s = Surface(width > 0 ? width : 1, height > 0 ? height : 1);
    s.markAllChanged();
}
