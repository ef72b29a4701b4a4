// The blink of the focused city's label, its submarines and the amount
// cursor, at the caret blink rate.
#pragma once

#include <cstdint>
#include <optional>

#include "view/surface.h"

// One blink step, called by the engine at every tick that is not paused.
void blinkStep(Surface& dc);

// When the next blink step has something to show (the count `now` if it is
// due already), or nothing while nothing blinks: a game that waits for the
// player need not be woken before then.
std::optional<uint32_t> nextBlink(uint32_t now);
