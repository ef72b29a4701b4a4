// The commands of the menu "外交": threatening a foreign neighbour, for half
// of its stocks or for its surrender, and sending a spy, after which the
// player sees the spied city's figures for good.
#pragma once

// Phases 26 (stocks) and 27 (withdrawal and hand-over): the threatened
// nation's answer comes from the demand sequence, which returns to phase 26
// step 5 for both kinds.
void threatPhase();
// Phase 28: a spy to any foreign city not yet spied on.
void spyPhase();
