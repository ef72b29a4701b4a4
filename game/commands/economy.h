// The economy commands: transport of budget, goods or nuclear material to a
// neighbouring city of the nation, import and export of goods and nuclear
// material on the world market, and economic development.
#pragma once

// Phases 6..8: budget, goods, nuclear material to an own neighbour.
void transportPhase();
// Phases 9 and 10: goods or nuclear material bought.
void importPhase();
// Phases 11 and 12: goods or nuclear material sold.
void exportPhase();
// Phase 13: budget and goods invested in the city's economy.
void developmentPhase();
