// Phase 2, the calendar: opens every month, shuffles the order in which the
// cities act, hands each city its turn, and closes the month.
#pragma once

// Step 0 opens a month, step 1 shuffles the turn order, step 2 hands the
// next city its turn or closes the month.
void monthPhase();
