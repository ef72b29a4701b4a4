/*
 * Runs the month cycle as a three-step machine on game.phaseStep, one step per call of monthPhase.
 * Step 0 ages the cities and the price history and shows the date; step 1 hides it and shuffles
 * the turn order. Step 2 gives the city at turnIndex its turn, switching the phase to the player's
 * or the computer's. Once turnIndex passes the last city, the month closes and the cycle returns
 * to step 0.
 */
#include "core/month.h"

#include "core/engine.h"
#include "core/rules.h"
#include "core/state.h"
#include "host/host.h"
#include "sound/music.h"

namespace {

void openMonth() {
    // Music restarts in the first month of 2010 and in months 3, 6, 9 and 12.
    if ((game.year == 2010 && game.month == 1) || game.month % 3 == 0) {
        stopMusic();
        playMusic();
    }
    for (CityRecord& c : game.cities) {
        c.pollution = int16_t(decayPollution(c.pollution));
        c.population = int16_t(pollutionPopulationLoss(c.population, c.pollution));
        c.troops = int16_t(pollutionTroopLoss(c.troops, c.pollution));
    }
    for (int series = 0; series < 2; ++series) {
        PricePoint* points = game.priceHistory[series];
        // The history shifts one month left, dropping the oldest point, and the new month starts
        // as a flat point at the current price.
        for (int k = 0; k < kHistoryPoints - 1; ++k) points[k] = points[k + 1];
        const int16_t price = game.prices[series];
        points[kHistoryPoints - 1] = {price, price, price, price};
    }
    host().invalidateWindow(WindowId::Market);
    host().showWindow(WindowId::Date, true);
    armStepDelay();
    game.phaseStep = 1;
}

void shuffleTurnOrder() {
    host().showWindow(WindowId::Date, false);
    // A hundred swaps of two random slots; a slot swapped with itself changes nothing, and the
    // order stays a permutation.
    for (int n = 0; n < 100; ++n) {
        int i = nextRandom() % kCityCount;
        int j = nextRandom() % kCityCount;
        swapValues(game.turnOrder[i], game.turnOrder[j]);
    }
    game.phaseStep = 2;
    game.turnIndex = 0;
}

void closeMonth() {
    game.month = int16_t(game.month + 1);
    if (game.month == 13) {
        // The calendar holds at its last year rather than leave the range
        // a save file may hold.
        if (game.year < kLastYear) game.year = int16_t(game.year + 1);
        game.month = 1;
        for (CityRecord& c : game.cities)
            c.population = int16_t(growPopulationYearly(c.population));
    }
    if (game.month % 3 == 1) {
        // Quarterly income, whoever holds the city: 40 % to 89.5 % of its economy.
        for (CityRecord& c : game.cities) {
            int r = nextRandom() % 100;
            // r runs from 0 to 99, so a city with economy 1000 and r = 20 gains 1000 × 100 / 200 =
            // 500.
            c.budget = int16_t(clampValue(c.budget + (c.economy * (r + 80)) / 200));
            c.goods = int16_t(clampValue(c.goods + c.ore));
            c.nuclearMaterial = int16_t(clampValue(c.nuclearMaterial + c.uranium));
        }
    }
    game.phaseStep = 0;
    game.turnIndex = 0;
}

void nextCity() {
    // Past the last slot of the turn order, every city has had its turn.
    if (game.turnIndex > kCityCount - 1) {
        closeMonth();
        return;
    }
    game.actingCity = game.turnOrder[game.turnIndex];
    const CityRecord& c = game.cities[game.actingCity];
    // Soldier and weapon prices are recomputed from the acting city's own figures.
    game.prices[2] = int16_t(soldierCost(c.economy, c.population));
    game.prices[3] = int16_t(nuclearWeaponCost(c.nuclearTech));
    game.phaseStep = 0;
    game.phase = c.owner == kPlayerNation ? Phase::PlayerTurn : Phase::ComputerTurn;
}

}  // namespace

void monthPhase() {
    switch (game.phaseStep) {
        case 0:
            openMonth();
            break;
        case 1:
            shuffleTurnOrder();
            break;
        case 2:
            nextCity();
            break;
        default:
            break;
    }
}
