// The choices of a computer power's city, from its own figures, its
// neighbours' and the market. The turn's handler (resolution/computer_player)
// acts on them in this order: defend, attack or demand, reinforce or aid a
// neighbour when all of them are its own, arm and build, develop.
#pragma once

#include "core/state.h"

// A neighbour of another nation with at least twice the city's troops.
bool threatenedByNeighbour(const CityRecord& city);
// The neighbour of another nation with the fewest troops among those with
// less than half the city's; -1 when there is none.
int attackTarget(const CityRecord& city);
// Whether a demand goes to the player instead of an attack: one time in three.
bool demandsInsteadOfAttacking(const CityRecord& target);
// The troops that march out to attack: two thirds, rounded down.
int troopsSentToAttack(int troops);
// Every neighbour is held by the city's own nation.
bool allNeighboursOwn(const CityRecord& city);
// The neighbour with the fewest troops among those with less than half the
// city's; -1 when there is none.
int reinforcementTarget(const CityRecord& city);
// The poorest neighbour among those with less than half the city's
// `wealth`; -1 when there is none.
int aidTarget(const CityRecord& city, int wealth);
// The soldiers the quarter's share of `wealth` hires at `soldierPrice`
// (never taken as less than 1).
int soldiersHired(int wealth, int soldierPrice, int month);
// What one nuclear weapon costs the computer at the market's prices.
int computerNuclearCost();
// One unit of building at the market's prices (goods, nuclear material and
// 10): a nuclear weapon costs it times the acting city's weapon cost / 10,
// an attack submarine 100 of them, a missile submarine 150.
int marketUnitCost();
// The investment of a random development: the quarter's share of `wealth`
// turned into goods, half as much again.
int developmentInvestment(int wealth, int month);
