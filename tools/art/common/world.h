// The starting world as the game loads it: the cities' map geometry (marker,
// label, port) and the sea grid, for pictures that must agree with them.
#pragma once

#include "core/scenario.h"
#include "core/state.h"

namespace art {

// The scenario's city table, in native byte order.
const CityTable& scenarioCities();

}  // namespace art
