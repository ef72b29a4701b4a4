// Phase 30: a nuclear missile in flight, whoever fired it. The launcher has
// set actingCity, selectedCity (the target) and focusCity (the city, or 35 +
// city for its missile submarine) and taken the weapon already.
#pragma once

// Step 0 announces the launch, step 1 flies the missile over the map and
// resolves interception and damage, step 2 returns to the launcher's turn.
void nuclearStrikePhase();

// The missile image (0..11, 0 pointing up, 3 right) for frame i of n of a
// flight over (dx, dy).
int missileImage(int i, int n, int dx, int dy);
