// The world map on the upper 640 x 240 pixels of the main window: a cylinder
// scrolled in 128-pixel columns so that the focus stands in the middle fifth,
// with the cities' squares and labels and the submarines on it.
#pragma once

#include "core/state.h"
#include "view/surface.h"

// The scroll offset that shows `focus` (-1 none, a city, 35 + c or 70 + c a
// submarine of city c) in the middle fifth.
int mapOffset(int focus);
// A map rectangle as seen in the view of `focus`.
ScreenRect toScreenRect(int focus, const ScreenRect& mapRect);

struct CityRects {
    ScreenRect marker, label;
};
// A city's marker and label as drawn in the view of `focus`.
CityRects cityScreenRects(int focus, int city);
// The map squares of a city's submarines.
ScreenRect missileSubSquare(int city);
ScreenRect attackSubSquare(int city);

// A city at mark level 0 (no label), 1 (white on black) or 2 (framed square,
// white on red).
void drawCity(Surface& dc, int city, int level);

// Scrolls the map to a new focus, sliding frame by frame, and draws the
// cities and the choice overlays on it.
void showMap(Surface& dc, int newFocus);

// The submarines of a city: drawn (show) or taken away again (the screen
// under them comes back from what saveSubBackground kept).
void drawCitySubs(Surface& dc, int city, bool show);
void saveSubBackground(Surface& dc, int city);
