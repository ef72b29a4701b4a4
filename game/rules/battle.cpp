/*
 * Decides when defenders lose a city and hands it to the conquerors, who bring their home city's
 * armament.
 */
#include "rules/battle.h"

bool cityFalls(int round, int lastRound, const CityRecord& defenders) {
    return round <= lastRound && defenders.troops == 0;
}

void captureCity(CityRecord& city, const CityRecord& conquerorsHome, int troops) {
    city.owner = conquerorsHome.owner;
    city.troops = int16_t(troops);
    city.armament = conquerorsHome.armament;
    city.spied = 0;
}
