// The blink of the focused city's label, its submarines and the amount
// cursor, at the caret blink rate.
#pragma once

#include "view/surface.h"

// One blink step, called by the engine at every tick that is not paused.
void blinkStep(Surface& dc);
