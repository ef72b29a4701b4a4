/*
 * A linear congruential generator whose only state is game.randomSeed; each result is bits 16 to
 * 30.
 */
#include "rules/random.h"

#include "core/state.h"

int nextRandom() {
    game.randomSeed = game.randomSeed * 1103515245u + 12345u;
    return int((game.randomSeed >> 16) & 32767u);
}

int randomBelow(int n) {
    return nextRandom() % n;
}

void setRandomSeed(uint32_t seed) {
    game.randomSeed = seed;
}
