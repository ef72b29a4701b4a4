// The commands of the menu "原潜": building a city's missile or attack
// submarine, and the orders to them. A build ends the city's turn; an order
// goes back to the command menu, and each submarine takes one order a turn.
#pragma once

// Phases 20 (missile submarine) and 21 (attack submarine): built at the
// city's port cell.
void submarineBuildPhase();
// Phases 22 (missile submarine) and 23 (attack submarine): moved to any sea
// cell at once.
void submarineMovePhase();
// Phase 24: the missile submarine fires one of its weapons, with the city's
// range measured from where the submarine lies.
void submarineLaunchPhase();
// Phase 25: the missile submarine goes back to port and takes one of the
// city's weapons on board.
void submarineResupplyPhase();
