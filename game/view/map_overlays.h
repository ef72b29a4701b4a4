// What the map shows on top of the cities: the hatching of the sea-cell and
// nuclear-target choices, and the four information overlays.
#pragma once

#include "view/surface.h"

// While a sea cell is chosen: land darkened, every sea cell in a dotted frame.
void drawSeaCellOverlay(Surface& dc, int focus);
// While a nuclear target is chosen: everything outside the missiles' reach
// (a circle of `radius` around the launcher) darkened.
void drawRangeOverlay(Surface& dc, int focus, int radius);
// The information overlay `mode` (infoMode 1..4) over every city.
void drawInfoOverlay(Surface& dc, int mode);
