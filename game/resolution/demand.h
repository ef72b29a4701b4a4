// Phase 31: a threat made of a foreign neighbour, in either direction. The
// demanding city is actingCity, the city threatened selectedCity, and
// selectedCell the kind: 0 half of budget, goods and nuclear material, 1 the
// troops' withdrawal and the city's hand-over.
#pragma once

// Steps 0..4 ask the player when a computer city demands (yes or no, then a
// city to withdraw to); step 5 answers the player's demand by the computer's
// rule; step 6 returns to the turn that made the demand.
void demandPhase();
