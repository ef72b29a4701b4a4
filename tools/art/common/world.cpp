/*
 * Holds the scenario's city table, loading the scenario once, on first call.
 */
#include "world.h"

namespace art {

const CityTable& scenarioCities() {
    static const CityTable table = [] {
        loadScenario();
        return game.cities;
    }();
    return table;
}

}  // namespace art
