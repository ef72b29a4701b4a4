// Where things of the world map appear in the main window: the map is a
// cylinder scrolled in 128-pixel columns so that the focus stands in the
// middle fifth.
#pragma once

#include "core/state.h"

// The scroll offset that shows `focus` (-1 none, a city, 35 + c or 70 + c a
// submarine of city c) in the middle fifth.
int mapOffset(int focus);
// A map rectangle as seen in the view of `focus`.
ScreenRect toScreenRect(int focus, const ScreenRect& mapRect);

struct CityRects {
    ScreenRect marker, label;
};
// A city's label on the map: its label rectangle, or in English a label as
// wide as its name, growing away from the marker beside it, or from the edge
// it shares with the marker above it (both ways from a label centred there).
ScreenRect labelMapRect(int city);
// A city's marker and label as drawn in the view of `focus`.
CityRects cityScreenRects(int focus, int city);
// The map squares of a city's submarines.
ScreenRect missileSubSquare(int city);
ScreenRect attackSubSquare(int city);
