// The starting world and the conversion of city tables between the
// big-endian layout of the scenario and save files and native order.
#pragma once

#include "core/state.h"

// Puts every global to its value at program start (scenario loaded, names
// from the string table, options on). The random seed is left as it is.
void resetGameState();

// Copies the scenario into game.cities, converted to native byte order.
void loadScenario();

// Converts all 35 records in place between big-endian and native order;
// the same call converts in both directions.
void swapCityTable(CityTable& table);
