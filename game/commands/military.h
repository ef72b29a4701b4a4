// The military commands: troop movement (into a foreign neighbour, an
// attack that the battle then fights), hiring soldiers, and weapons
// development.
#pragma once

// Phase 14: a neighbour, an amount; within the nation the troops move, into
// a foreign city they invade after a last question. Step 9 is the return
// from the battle.
void troopMovePhase();
// Phase 15: soldiers for the budget at the acting city's soldier cost.
void hirePhase();
// Phase 16: budget and goods spent on the troops' armament.
void weaponsPhase();
