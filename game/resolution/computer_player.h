// Phase 4: the turn of a city held by one of the four computer powers. Each
// city decides alone from its own figures, its neighbours' and the market.
#pragma once

// Step 0 moves the market and the city's submarines, step 1 makes the one
// decision of the turn, step 2 searches with the attack submarine, step 3
// hands the turn on.
void computerTurn();

// The city with the most troops among those the shooter (a city, or 35 +
// city for its missile submarine) may strike; -1 when there is none.
int findNuclearTarget(int shooter);
