// The calendar's rules: what happens to the world when a month opens and
// closes, and the order in which the cities act.
#pragma once

// A month opens: pollution decays and takes its share of people and troops,
// and the price history moves on by a point at the current prices.
void openMonthRules();
// The cities' order of turns is shuffled for the month.
void shuffleTurnOrder();
// The month closes: the date advances (the population grows at a new year)
// and a new quarter pays every city its income.
void closeMonthRules();
// The city whose turn comes now takes the stage: the acting city, and its
// soldier and weapon costs as the current prices.
void beginCityTurn();
