/*
 * Picks a computer city's moves from its neighbours in game.cities, their wealth and market
 * prices; none of these functions writes the cities, and only demandsInsteadOfAttacking draws a
 * random number.
 */
#include "rules/computer.h"

#include "rules/formulas.h"
#include "rules/random.h"
#include "rules/world.h"

bool threatenedByNeighbour(const CityRecord& city) {
    for (int k = 0; k < city.neighborCount; ++k) {
        const CityRecord& n = game.cities[city.neighbors[k]];
        if (n.owner != city.owner && n.troops >= 2 * city.troops) return true;
    }
    return false;
}

int attackTarget(const CityRecord& city) {
    int target = -1;
    for (int k = 0; k < city.neighborCount; ++k) {
        const int id = city.neighbors[k];
        const CityRecord& n = game.cities[id];
        // A city of 10 troops takes a neighbour of 4 (8 < 10) but not one of 5; on a tie the
        // earlier neighbour in the list stays.
        if (n.owner != city.owner && n.troops * 2 < city.troops &&
            (target < 0 || n.troops < game.cities[target].troops))
            target = id;
    }
    return target;
}

bool demandsInsteadOfAttacking(const CityRecord& target) {
    // Because of the &&, the random draw is made only for a target the player holds, so other
    // targets leave the seed untouched.
    return target.owner == kPlayerNation && randomBelow(3) == 0;
}

int troopsSentToAttack(int troops) {
    // Truncated: 10 troops send 6, and 1 troop sends none.
    return int(troops * 0.66);
}

bool allNeighboursOwn(const CityRecord& city) {
    for (int k = 0; k < city.neighborCount; ++k)
        if (game.cities[city.neighbors[k]].owner != city.owner) return false;
    return true;
}

int reinforcementTarget(const CityRecord& city) {
    int target = -1;
    for (int k = 0; k < city.neighborCount; ++k) {
        const int id = city.neighbors[k];
        const CityRecord& n = game.cities[id];
        // There is no owner check here; ties keep the earlier neighbour, as in attackTarget.
        if (n.troops * 2 < city.troops && (target < 0 || n.troops < game.cities[target].troops))
            target = id;
    }
    return target;
}

int aidTarget(const CityRecord& city, int wealth) {
    int target = -1, targetWealth = 0;
    for (int k = 0; k < city.neighborCount; ++k) {
        const int id = city.neighbors[k];
        const int w = cityWealth(id);
        if (w * 2 < wealth && (target < 0 || w < targetWealth)) {
            target = id;
            targetWealth = w;
        }
    }
    return target;
}

int soldiersHired(int wealth, int soldierPrice, int month) {
    // A soldier never costs less than 1, even in a tiny economy with a huge population.
    const int cost = soldierPrice < 1 ? 1 : soldierPrice;
    // Wealth 900 in month 1 gives a share of 300; times 10 over a cost of 5, that hires 600 before
    // clampValue.
    return clampValue(quarterShare(wealth, month) * 10 / cost);
}

int computerNuclearCost() {
    // prices[3] is the acting city's weapon cost, set by beginCityTurn.
    return marketUnitCost() * game.prices[3] / 10;
}

int marketUnitCost() {
    return game.goodsPrice() + game.nuclearMaterialPrice() + 10;
}

int developmentInvestment(int wealth, int month) {
    // A share of 300 at goods price 20 gives 3000 / 30 = 100, then 150.
    return (quarterShare(wealth, month) * 10 / (game.goodsPrice() + 10)) * 3 / 2;
}
