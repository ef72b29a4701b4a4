// The formulas the game's rules share. All arguments are city figures or
// amounts; results are stored back as int16.
#pragma once

#include <cstdint>

int clampValue(int v);
int minValue(int a, int b);

void swapValues(int16_t& a, int16_t& b);

int soldierCost(int economy, int population);
int nuclearWeaponCost(int nuclearTech);
int cityRating(int economy, int population, int troops, int ore, int uranium);
int decayPollution(int pollution);
int pollutionPopulationLoss(int population, int pollution);
int pollutionTroopLoss(int troops, int pollution);
int growPopulationYearly(int population);
int investmentGain(int value, int investment);
int armamentGain(int troops, int armament, int investment);
// The armament of a troops of armament b joined by c troops of armament d;
// b itself when there is nobody on either side.
int weightedAverage(int a, int b, int c, int d);
int quarterShare(int total, int month);
int randomRatioTest(int a, int b);
int excessRoot(int v);
