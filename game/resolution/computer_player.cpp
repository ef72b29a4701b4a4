/*
 * Plays one computer power's turn for the city at actingCity as a step machine on game.phaseStep.
 * The first step moves the two market prices and the city's submarines, and may fire the missile
 * submarine; the decide step takes the first action that applies, in the order defensive hiring,
 * attack or demand, help to a neighbour, weapons and submarines, random development. The decided
 * step may start a torpedo attack, and the last step advances turnIndex and hands back to the
 * month phase. Actions that start another phase (nuclear strike, battle, demand) leave through
 * game.phase or enterPhase instead of setting kComputerTurnDecided.
 */
#include "resolution/computer_player.h"

#include "core/state.h"
#include "rules/computer.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "rules/transfers.h"
#include "rules/world.h"

namespace {

CityRecord& acting() {
    return game.cities[game.actingCity];
}

// One step of a market price between its floor and ceiling, recorded in the
// month's point of the price history.
void walkPrice(int series, int floor, int ceiling) {
    // A price at or past a bound is pushed back one step; between them it moves up or down at even
    // odds, so a goods price of 5 becomes 6.
    int16_t& price = game.prices[series];
    if (price <= floor)
        ++price;
    else if (price >= ceiling)
        --price;
    else if (randomBelow(100) < 50)
        ++price;
    else
        --price;
    // The month's point is the last in the history; its high and low only widen, and one step
    // moves at most one of them.
    PricePoint& point = game.priceHistory[series][kHistoryPoints - 1];
    point.close = price;
    if (price > point.high)
        point.high = price;
    else if (price < point.low)
        point.low = price;
}

// Moves a submarine to a random sea cell next to it (or leaves it in place).
void wander(uint8_t& row, uint8_t& col) {
    for (;;) {
        // Row and column each move by -1, 0 or 1, the column wrapping over 40: from column 0 the
        // draw gives 39, 0 or 1. Draws repeat until a sea cell; drawing the current cell leaves
        // the submarine in place.
        const int r = row + randomBelow(3) - 1;
        const int c = (col + randomBelow(3) + 39) % 40;
        if (isSeaCell(r, c)) {
            row = uint8_t(r);
            col = uint8_t(c);
            return;
        }
    }
}

// Turns the map to the object that acts.
void showMap(int object) {
    // Only records focusCity; nothing is drawn here.
    game.focusCity = int16_t(object);
}

void launchAt(int shooter, int target) {
    showMap(shooter);
    game.selectedCity = int16_t(target);
    enterPhase(Phase::NuclearStrike);
}

void moveMarketAndSubmarines() {
    walkPrice(kGoodsSeries, 5, 25);
    walkPrice(kNuclearMaterialSeries, 10, 45);
    CityRecord& c = acting();
    if (c.hasMissileSub) {
        // The submarine's own object number, so findNuclearTarget measures distances from the
        // submarine rather than the city.
        const int shooter = kMissileSubObject + game.actingCity;
        const int target =
            c.missileSubLoad > 0 && randomBelow(6) == 0 ? findNuclearTarget(shooter) : -1;
        if (target >= 0) {
            --c.missileSubLoad;
            launchAt(shooter, target);  // neither submarine moves this turn
            return;
        }
        // Reloading returns the submarine to port and moves one weapon aboard, only while the city
        // holds more than load + 1: load 1 and 3 weapons become load 2 and 2 weapons, leaving the
        // city at least as many as the submarine carries.
        if (c.missileSubLoad < 2 && c.nuclearWeapons > c.missileSubLoad + 1) {
            c.missileSubRow = c.portRow;
            c.missileSubCol = c.portCol;
            ++c.missileSubLoad;
            --c.nuclearWeapons;
        } else {
            wander(c.missileSubRow, c.missileSubCol);
        }
    }
    // The attack submarine wanders on every turn in which no missile was fired.
    if (c.hasAttackSub) wander(c.attackSubRow, c.attackSubCol);
    game.phaseStep = kComputerTurnDecide;
}

// The computer spends a third, a half, then all of what is left in the three
// months of a quarter.
void payQuarterShares(CityRecord& c) {
    c.budget = int16_t(c.budget - quarterShare(c.budget, game.month));
    c.goods = int16_t(c.goods - quarterShare(c.goods, game.month));
    c.nuclearMaterial = int16_t(c.nuclearMaterial - quarterShare(c.nuclearMaterial, game.month));
}

void payInProportion(CityRecord& c, int cost, int wealth) {
    // Each stock pays the fraction cost / wealth of itself: a cost of 100 out of wealth 400 takes
    // a quarter of budget, goods and material. Callers check that wealth covers the cost.
    c.budget = int16_t(c.budget - c.budget * cost / wealth);
    c.goods = int16_t(c.goods - c.goods * cost / wealth);
    c.nuclearMaterial = int16_t(c.nuclearMaterial - c.nuclearMaterial * cost / wealth);
}

void hireSoldiers(CityRecord& c, int wealth) {
    const int hired = soldiersHired(wealth, game.prices[2], game.month);
    // The new armament is weightedAverage of the old troops at their armament and the recruits at
    // 20, taken before the troops count rises.
    c.armament = int16_t(weightedAverage(c.troops, c.armament, hired, 20));
    c.troops = int16_t(clampValue(c.troops + hired));
}

bool defensiveHiring(CityRecord& c, int wealth) {
    if (!threatenedByNeighbour(c)) return false;
    hireSoldiers(c, wealth);
    payQuarterShares(c);
    game.phaseStep = kComputerTurnDecided;
    return true;
}

bool attackOrDemand(CityRecord& c) {
    const int target = attackTarget(c);
    if (target < 0) return false;
    game.selectedCity = int16_t(target);
    const CityRecord& t = game.cities[target];
    if (demandsInsteadOfAttacking(t)) {
        // selectedCell is 0 when the player has no city next to the target or the target has no
        // troops, otherwise 0 or 1 at even odds; the demand phase reads it.
        const bool noWithdrawal =
            countNeighborsOwnedBy(target, kPlayerNation) == 0 || t.troops == 0;
        game.selectedCell = int16_t(noWithdrawal ? 0 : randomBelow(2));
        game.phase = Phase::Demand;
    } else {
        const int sent = troopsSentToAttack(c.troops);
        // The attackers leave the home garrison before the battle, as battlePhase expects.
        c.troops = int16_t(c.troops - sent);
        game.attackingTroops = int16_t(sent);
        game.phase = Phase::Battle;
    }
    // The new phase is entered by setting game.phase directly, starting at its first step.
    game.phaseStep = kPhaseBegin;
    return true;
}

bool reinforceNeighbour(CityRecord& c) {
    const int target = reinforcementTarget(c);
    if (target < 0) return false;
    // Half the garrison, rounded down, goes with the city's own armament.
    joinTroops(c.troops, game.cities[target], c.troops / 2, c.armament);
    game.phaseStep = kComputerTurnDecided;
    return true;
}

bool aidNeighbour(CityRecord& c, int wealth) {
    const int target = aidTarget(c, wealth);
    if (target < 0) return false;
    CityRecord& n = game.cities[target];
    giveHalf(c.budget, n.budget);
    giveHalf(c.goods, n.goods);
    giveHalf(c.nuclearMaterial, n.nuclearMaterial);
    game.phaseStep = kComputerTurnDecided;
    return true;
}

void developAtRandom(CityRecord& c, int wealth, int nuclearCost) {
    const int invest = developmentInvestment(wealth, game.month);
    for (;;) {
        // A continue inside the switch restarts the for loop, so an unavailable 4 or 5 draws
        // again; draws 0 to 3 always apply, which ends the loop.
        switch (randomBelow(6)) {
            case 0:
                hireSoldiers(c, wealth);
                break;
            case 1:
                c.economy = int16_t(investmentGain(c.economy, invest));
                break;
            case 2:
                c.armament = int16_t(armamentGain(c.troops, c.armament, invest));
                break;
            case 3:
                c.nuclearTech = int16_t(investmentGain(c.nuclearTech, invest));
                break;
            case 4: {
                if (c.nuclearWeapons < 2) continue;
                const int target = findNuclearTarget(game.actingCity);
                if (target < 0) continue;
                --c.nuclearWeapons;
                launchAt(game.actingCity, target);
                return;
            }
            default:
                if (c.nuclearTech < 300 || wealth < nuclearCost || c.nuclearWeapons == kMaxFigure)
                    continue;
                ++c.nuclearWeapons;
                // A built weapon is paid in proportion to its cost, not by the quarter shares the
                // other choices pay.
                payInProportion(c, nuclearCost, wealth);
                game.phaseStep = kComputerTurnDecided;
                return;
        }
        // The four developments each cost the month's quarter share of every stock.
        payQuarterShares(c);
        game.phaseStep = kComputerTurnDecided;
        return;
    }
}

// Builds what a city of high technology lacks, or saves up for it; false when
// there is nothing to build.
bool armAndBuild(CityRecord& c, int wealth, int nuclearCost) {
    const int unit = marketUnitCost();
    // Weapons come first, up to two, then the attack submarine, then the missile submarine. A
    // branch that applies but cannot be paid still ends the decision with nothing spent, so the
    // city saves for it instead of developing at random.
    if (c.nuclearTech >= 300 && c.nuclearWeapons < 2) {
        if (wealth >= nuclearCost) {
            ++c.nuclearWeapons;
            payInProportion(c, nuclearCost, wealth);
        }
    } else if (c.nuclearTech >= 500 && !c.hasAttackSub && c.hasPort && c.economy >= 300) {
        // The submarines cost 100 and 150 market units: at a unit cost of 3, 300 and 450.
        if (wealth >= unit * 100) {
            c.hasAttackSub = 1;
            c.attackSubRow = c.portRow;
            c.attackSubCol = c.portCol;
            payInProportion(c, unit * 100, wealth);
        }
    } else if (c.nuclearTech >= 500 && !c.hasMissileSub && c.hasPort && c.economy >= 500) {
        if (wealth >= unit * 150) {
            c.hasMissileSub = 1;
            c.missileSubRow = c.portRow;
            c.missileSubCol = c.portCol;
            c.missileSubLoad = 0;
            payInProportion(c, unit * 150, wealth);
        }
    } else {
        return false;
    }
    game.phaseStep = kComputerTurnDecided;
    return true;
}

void decide() {
    CityRecord& c = acting();
    const int wealth = cityWealth(game.actingCity);
    if (defensiveHiring(c, wealth)) return;
    if (attackOrDemand(c)) return;
    // Help is tried only when allNeighboursOwn holds, reinforcement before aid.
    if (allNeighboursOwn(c) && (reinforceNeighbour(c) || aidNeighbour(c, wealth))) return;
    const int nuclearCost = computerNuclearCost();
    if (armAndBuild(c, wealth, nuclearCost)) return;
    developAtRandom(c, wealth, nuclearCost);
}

}  // namespace

int findNuclearTarget(int shooter) {
    const CityRecord& c = acting();
    // Range comes from the acting city but distance from the shooter, which may be the missile
    // submarine's object.
    const int range = nuclearRange(game.actingCity);
    int best = -1;
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& t = game.cities[id];
        if (t.owner == c.owner || !(mapDistance(shooter, id) < range)) continue;
        // A city weak on all three counts is not worth a weapon.
        if (t.economy < 200 && t.troops < 200 && t.nuclearWeapons < 4) continue;
        // The largest garrison wins; the strict comparison keeps the lowest id on ties, and -1
        // means no target.
        if (best < 0 || t.troops > game.cities[best].troops) best = id;
    }
    return best;
}

void computerTurn() {
    switch (game.phaseStep) {
        case kComputerTurnStart:
            moveMarketAndSubmarines();
            break;
        case kComputerTurnDecide:
            decide();
            break;
        case kComputerTurnDecided:
            // Only a city with an attack submarine may torpedo, and only when findTorpedoTarget
            // finds a target.
            if (acting().hasAttackSub && findTorpedoTarget(TorpedoMode::Computer)) {
                enterPhase(Phase::Torpedo);
            } else {
                game.phaseStep = kComputerTurnEnd;
            }
            break;
        case kComputerTurnEnd:
            // The next city's turn comes through the month phase at kMonthNextCity.
            ++game.turnIndex;
            enterPhase(Phase::Month, kMonthNextCity);
            break;
        default:
            break;
    }
}
