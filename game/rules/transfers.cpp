/*
 * Moves troops and stocks between city figures; growing figures are clamped at kMaxFigure except
 * in joinTroops.
 */
#include "rules/transfers.h"

#include "rules/formulas.h"

int roomBelowLimit(int figure) {
    return kMaxFigure - figure;
}

void joinTroops(int16_t& from, CityRecord& to, int amount, int armament) {
    from = int16_t(from - amount);
    // Averaged before the troops grow, so that to.troops still weighs the force as it was.
    to.armament = int16_t(weightedAverage(to.troops, to.armament, amount, armament));
    to.troops = int16_t(to.troops + amount);
}

void giveHalf(int16_t& from, int16_t& to) {
    const int half = from / 2;
    from = int16_t(from - half);
    to = int16_t(clampValue(to + half));
}

void yieldHalf(int16_t& from, int16_t& to) {
    to = int16_t(clampValue(to + from / 2));
    from = int16_t(from / 2);
}
