// The game's random generator, seeded where the main window comes up, so
// that the same seed gives the same game.
#pragma once

#include <cstdint>

// The next number of the generator: 0..32767.
int nextRandom();
// A random number from 0 to n - 1.
int randomBelow(int n);
void setRandomSeed(uint32_t seed);
