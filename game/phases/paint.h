// Painting a game window: its picture for the current phase, drawn into its
// surface and presented. The host calls this when a window needs painting.
#pragma once

#include "host/host.h"

void paintWindow(WindowId window);
