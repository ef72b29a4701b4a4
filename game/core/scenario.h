// The starting world and the conversion of city tables between the
// big-endian layout of the scenario and save files and native order.
#pragma once

#include "core/state.h"

// Copies the scenario into game.cities, converted to native byte order.
void loadScenario();

// Converts all 35 records in place between big-endian and native order;
// the same call converts in both directions.
void swapCityTable(CityTable& table);
