// Phase 32: an attack submarine that found an enemy submarine at the end of
// its city's turn. actingCity is the hunter's city, selectedCity the city
// owning the submarine found, selectedCell its kind (0 missile, 1 attack).
#pragma once

// The player's hunter reports and asks whether to fire (three hits in four);
// a computer's hunter sinks the player's submarine at once. Step 3 ends the
// hunter's turn.
void torpedoPhase();
