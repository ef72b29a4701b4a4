// Questions about the world that both sides' rules ask: wealth, the reach of
// nuclear missiles on the wrapping map, neighbours, the torpedo search.
#pragma once

#include <cstdint>

// budget + goods x goodsPrice / 10 + nuclearMaterial x nuclearMaterialPrice / 10
int cityWealth(int city);

// How far a city's missiles (and its missile submarine's) reach, in map pixels.
int nuclearRange(int city);

// Map objects: 0..34 a city, 35 + c the missile submarine of c, 70 + c the
// attack submarine of c. A city's point is its marker's top-left corner, a
// submarine's the point (column x 16 + 4, row x 16 + 4).
constexpr int kMissileSubObject = 35;
constexpr int kAttackSubObject = 70;

// The distance from a shooting map object to a city, measured on the map as
// seen with the shooter in the middle fifth of the screen.
double mapDistance(int shooter, int targetCity);

// How many of the city's neighbours `nation` holds.
int countNeighborsOwnedBy(int city, int nation);

enum class TorpedoMode { Computer, Player };

// The acting city's attack submarine searches one random cell next to it. In
// computer mode only the player's submarines count, in player mode only the
// others'. On a find, sets selectedCity to the owner city and selectedCell to
// the kind (0 missile, 1 attack) and returns true.
bool findTorpedoTarget(TorpedoMode mode);
