// Phase 5, the invasion and its battle, and phase 29, the retreat the player
// may order between two rounds. Whoever attacks has set actingCity (the
// attackers' home), selectedCity (the city attacked) and attackingTroops
// (already taken from the home city).
#pragma once

struct RoundLosses {
    int attackers, defenders;
};

// One round of combat against defendingCity: two draws, both losses applied
// together, each at most what the side has.
RoundLosses roundLosses();

// Steps 0..6: the report of the invasion; the battle, fought at once between
// computer powers or round by round on screen when the player takes part;
// the conquest; the result report and the check for the end of the game.
void battlePhase();

// Steps 0..5: a city of the player next to the battlefield, an amount, and
// the troops withdrawn there; back to the battle's choice in every case.
void retreatPhase();
