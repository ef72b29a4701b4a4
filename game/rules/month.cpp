#include "rules/month.h"

#include "core/state.h"
#include "rules/formulas.h"
#include "rules/random.h"

void openMonthRules() {
    for (CityRecord& c : game.cities) {
        c.pollution = int16_t(decayPollution(c.pollution));
        c.population = int16_t(pollutionPopulationLoss(c.population, c.pollution));
        c.troops = int16_t(pollutionTroopLoss(c.troops, c.pollution));
    }
    for (int series = 0; series < 2; ++series) {
        PricePoint* points = game.priceHistory[series];
        for (int k = 0; k < kHistoryPoints - 1; ++k) points[k] = points[k + 1];
        const int16_t price = game.prices[series];
        points[kHistoryPoints - 1] = {price, price, price, price};
    }
}

void shuffleTurnOrder() {
    for (int n = 0; n < 100; ++n) {
        int i = randomBelow(kCityCount);
        int j = randomBelow(kCityCount);
        swapValues(game.turnOrder[i], game.turnOrder[j]);
    }
}

void closeMonthRules() {
    // The calendar stops at its last month, December of the last year a
    // save file may hold: no month follows it, so it neither leaves that
    // range nor runs back to January of the same year, and no new year or
    // quarter begins. No game played from the start comes near it.
    if (game.year >= kLastYear && game.month >= 12) return;
    game.month = int16_t(game.month + 1);
    if (game.month == 13) {
        game.year = int16_t(game.year + 1);
        game.month = 1;
        for (CityRecord& c : game.cities)
            c.population = int16_t(growPopulationYearly(c.population));
    }
    if (game.month % 3 == 1) {
        // Quarterly income, whoever holds the city: 40 % to 89.5 % of its economy.
        for (CityRecord& c : game.cities) {
            int r = randomBelow(100);
            c.budget = int16_t(clampValue(c.budget + (c.economy * (r + 80)) / 200));
            c.goods = int16_t(clampValue(c.goods + c.ore));
            c.nuclearMaterial = int16_t(clampValue(c.nuclearMaterial + c.uranium));
        }
    }
}

void beginCityTurn() {
    game.actingCity = game.turnOrder[game.turnIndex];
    const CityRecord& c = game.cities[game.actingCity];
    game.prices[2] = int16_t(soldierCost(c.economy, c.population));
    game.prices[3] = int16_t(nuclearWeaponCost(c.nuclearTech));
}
