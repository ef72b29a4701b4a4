// The submarines on the world map.
#pragma once

#include "view/surface.h"

// The submarines of a city: drawn (show) or taken away again (the screen
// under them comes back from what saveSubBackground kept).
void drawCitySubs(Surface& dc, int city, bool show);
void saveSubBackground(Surface& dc, int city);
