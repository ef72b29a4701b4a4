// The main window during play: the whole picture.
#pragma once

#include "view/surface.h"

// Map, overlay, panel background, buttons, status or battle panel, messages.
void redrawMainWindow(Surface& dc);
