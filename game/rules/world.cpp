/*
 * Answers questions about game.cities: wealth, missile range, distances on a map that wraps every
 * 640 pixels, and the torpedo search. objectPoint turns object numbers into points for
 * mapDistance; findTorpedoTarget reports a find through game.selectedCity and selectedCell.
 */
#include "rules/world.h"

#include <cmath>

#include "core/state.h"
#include "rules/formulas.h"
#include "rules/random.h"

int cityWealth(int city) {
    const CityRecord& c = game.cities[city];
    return c.budget + c.goods * game.goodsPrice() / 10 +
           c.nuclearMaterial * game.nuclearMaterialPrice() / 10;
}

int nuclearRange(int city) {
    // Zero up to tech 250, then 5 x sqrt(tech - 250): tech 350 reaches 50 pixels.
    return excessRoot(game.cities[city].nuclearTech);
}

namespace {

struct MapPoint {
    int x, y, segment;
};

MapPoint objectPoint(int object) {
    // Tested first, since attack numbers (70 and up) would also pass the missile test.
    if (object >= kAttackSubObject) {
        const CityRecord& c = game.cities[object - kAttackSubObject];
        return {c.attackSubCol * 16 + 4, c.attackSubRow * 16 + 4, c.attackSubCol / 8};
    }
    if (object >= kMissileSubObject) {
        const CityRecord& c = game.cities[object - kMissileSubObject];
        return {c.missileSubCol * 16 + 4, c.missileSubRow * 16 + 4, c.missileSubCol / 8};
    }
    const MapRect& m = game.cities[object].markerRect;
    // Its 128-pixel fifth, as col / 8 is a submarine's (8 cells of 16 pixels).
    return {m.left, m.top, m.left / 128};
}

}  // namespace

double mapDistance(int shooter, int targetCity) {
    const MapPoint from = objectPoint(shooter);
    const MapPoint to = objectPoint(targetCity);
    // Shift so that the shooter's fifth of the map is the middle one.
    const int shift = ((from.segment + 3) % 5) * 128;
    // Segment 0 gives shift 384, so x = 0 becomes (-384 % 640 + 640) % 640 = 256, inside the
    // middle fifth; y is not wrapped.
    const int fx = ((from.x - shift) % 640 + 640) % 640;
    const int tx = ((to.x - shift) % 640 + 640) % 640;
    const double dx = fx - tx, dy = from.y - to.y;
    return std::sqrt(dx * dx + dy * dy);
}

int countNeighborsOwnedBy(int city, int nation) {
    const CityRecord& c = game.cities[city];
    int n = 0;
    for (int k = 0; k < c.neighborCount; ++k) n += game.cities[c.neighbors[k]].owner == nation;
    return n;
}

bool findTorpedoTarget(TorpedoMode mode) {
    const CityRecord& hunter = game.cities[game.actingCity];
    // Each coordinate moves by -1, 0 or +1; the column wraps over 40 columns, the row does not.
    const int row = hunter.attackSubRow + randomBelow(3) - 1;
    const int col = (hunter.attackSubCol + randomBelow(3) + 39) % 40;
    // Cities go in id order, the missile submarine before the attack one; the first winning coin
    // ends the search.
    for (int c = 0; c < kCityCount; ++c) {
        const CityRecord& city = game.cities[c];
        // The coin is tossed for every submarine on the cell, friend or foe.
        const bool ownerRule = mode == TorpedoMode::Computer ? city.owner == kPlayerNation
                                                             : city.owner != kPlayerNation;
        if (city.hasMissileSub && city.missileSubRow == row && city.missileSubCol == col) {
            if (randomBelow(2) == 0 && ownerRule) {
                game.selectedCity = int16_t(c);
                game.selectedCell = 0;
                return true;
            }
        }
        if (city.hasAttackSub && city.attackSubRow == row && city.attackSubCol == col) {
            if (randomBelow(2) == 0 && ownerRule) {
                game.selectedCity = int16_t(c);
                game.selectedCell = 1;
                return true;
            }
        }
    }
    return false;
}
