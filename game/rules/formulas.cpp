#include "rules/formulas.h"

#include <cmath>

#include "core/state.h"
#include "rules/random.h"

namespace {
// Pollution is at most kMaxPollution, so pollution * kPollutedShare is the
// polluted share of a city, 0..1.
constexpr double kPollutedShare = 1.0 / kMaxPollution;
}  // namespace

int clampValue(int v) {
    return v > kMaxFigure ? kMaxFigure : v;
}

int minValue(int a, int b) {
    return a > b ? b : a;
}

void swapValues(int16_t& a, int16_t& b) {
    int16_t t = a;
    a = b;
    b = t;
}

int soldierCost(int economy, int population) {
    return (economy * 500 + 5000) / (population + 500);
}

int nuclearWeaponCost(int nuclearTech) {
    return int(570.0 * std::exp(-nuclearTech * 0.001) + 30.0);
}

int cityRating(int economy, int population, int troops, int ore, int uranium) {
    double s = economy * 0.65;
    s = s + uranium * 2.5;
    s = s + ore;
    s = s * 40.0;
    int cost = soldierCost(economy, population);
    int strength = cost == 0 ? 0 : int(s / cost + troops);
    if (strength >= 180) return 0;
    if (strength < 100) return 2;
    return 1;
}

int decayPollution(int pollution) {
    return int(pollution * 0.944);
}

int pollutionPopulationLoss(int population, int pollution) {
    return population - int(((pollution * kPollutedShare) * population) * 0.02);
}

int pollutionTroopLoss(int troops, int pollution) {
    return troops - int(((pollution * kPollutedShare) * troops) * 0.1);
}

int growPopulationYearly(int population) {
    return clampValue(int(population * 1.01 + 0.99));
}

int investmentGain(int value, int investment) {
    if (investment < 0) investment = 0;  // nothing invested, nothing gained
    return clampValue(value + 2 * int(std::sqrt(double(investment))));
}

int armamentGain(int troops, int armament, int investment) {
    // A force without troops cannot spread the investment over anyone: it
    // keeps its armament.
    if (troops == 0) return armament;
    return clampValue(armament + (investment * 20) / troops);
}

int weightedAverage(int a, int b, int c, int d) {
    // Two empty contingents have no mean: the first armament stands. Callers
    // pass the force being joined first, so it keeps its own armament.
    if (a + c == 0) return b;
    return (a * b + c * d) / (a + c);
}

int quarterShare(int total, int month) {
    int k = 3 - ((month - 1) % 3);
    return minValue(total / k, 32767);
}

int randomRatioTest(int a, int b) {
    int r = randomBelow(200);
    if (a <= 0) return 0;  // nothing to measure against: the test fails
    return (b * 100) / a < r ? 1 : 0;
}

int excessRoot(int v) {
    if (v <= 250) return 0;
    return int(std::sqrt(double(v - 250)) * 5.0);
}
