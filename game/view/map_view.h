// The world map on the upper 640 x 240 pixels of the main window: a cylinder
// scrolled in 128-pixel columns so that the focus stands in the middle fifth,
// with the cities' squares and labels and the submarines on it.
#pragma once

#include "core/state.h"
#include "view/map_geometry.h"
#include "view/map_subs.h"
#include "view/surface.h"

// A city at mark level 0 (no label), 1 (white on black) or 2 (framed square,
// white on red).
void drawCity(Surface& dc, int city, int level);

// Scrolls the map to a new focus, sliding frame by frame, and draws the
// cities and the choice overlays on it.
void showMap(Surface& dc, int newFocus);
