#include "view/surface.h"

namespace {

struct WindowSurfaces {
    Surface main{640, 442};
    Surface cityList{180, 300};
    Surface market{232, 165};
    Surface tenKey{91, 91};
    Surface date{176, 48};
    Surface report{320, 112};
    Surface titleDialog{1, 1};
};

WindowSurfaces& surfaces() {
    static WindowSurfaces s;
    return s;
}

}  // namespace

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
}
