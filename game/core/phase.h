// The phases of the turn engine, and the steps of a phase that code outside
// its handler reads or sets. Every phase begins at step 0, and input moves a
// waiting step on by one.
#pragma once

#include <cstdint>
#include <ostream>

enum class Phase : int16_t {
    Title = 0,            // the title screen
    Opening = 1,          // new game: the choice of the city, the introduction
    Month = 2,            // month start, turn order, next acting city, month end
    PlayerTurn = 3,       // a city of the player: the command menu
    ComputerTurn = 4,     // a city of a computer power
    Battle = 5,           // invasion and battle
    TransportBudget = 6,  // the economy commands
    TransportGoods = 7,
    TransportNuclearMaterial = 8,
    ImportGoods = 9,
    ImportNuclearMaterial = 10,
    ExportGoods = 11,
    ExportNuclearMaterial = 12,
    EconomicDevelopment = 13,
    TroopMovement = 14,  // the military commands
    HireSoldiers = 15,
    WeaponsDevelopment = 16,
    NuclearLaunch = 17,  // the nuclear commands
    NuclearManufacture = 18,
    NuclearDevelopment = 19,
    BuildMissileSubmarine = 20,  // the submarine commands
    BuildAttackSubmarine = 21,
    MoveMissileSubmarine = 22,
    MoveAttackSubmarine = 23,
    SubmarineLaunch = 24,
    SubmarineResupply = 25,
    StocksThreat = 26,  // the diplomacy commands: demand budget, goods and more
    WithdrawalThreat = 27,
    Spy = 28,
    Retreat = 29,        // retreat during a battle
    NuclearStrike = 30,  // a nuclear strike's resolution
    Demand = 31,         // a demand's resolution
    Torpedo = 32,        // a torpedo attack at the end of a city's turn
    Unification = 33,    // the endings
    Destruction = 34,
    Quit = 35,  // set by the exit command just before the main window goes; no handler
};

constexpr int kPhaseCount = 36;  // Title..Quit
static_assert(static_cast<int>(Phase::Quit) == kPhaseCount - 1);

// The phase's number, for tables and string ids that count from a phase.
constexpr int phaseIndex(Phase p) {
    return static_cast<int>(p);
}
constexpr Phase phaseFromIndex(int n) {
    return static_cast<Phase>(n);
}

// For messages and test reports: the phase's number.
inline std::ostream& operator<<(std::ostream& os, Phase p) {
    return os << phaseIndex(p);
}

// Whether a game is on screen: from the month cycle up to the torpedo attack
// (neither the title, the opening, an ending nor quitting).
constexpr bool inGamePhase(Phase p) {
    return p >= Phase::Month && p <= Phase::Torpedo;
}

// The first step of every phase.
constexpr int16_t kPhaseBegin = 0;

// Steps of the title: the screen is set up, then the title dialog's buttons act.
constexpr int16_t kTitleShow = 0;
constexpr int16_t kTitleWaiting = 1;

// Steps of the opening; the screen and the panel read some of them.
constexpr int16_t kOpeningBegin = 0;
constexpr int16_t kOpeningChooseCity = 1;  // waiting for a city
constexpr int16_t kOpeningConsiderCity = 2;
constexpr int16_t kOpeningConfirmCity = 3;  // a city is shown: "決定" or another
constexpr int16_t kOpeningConfirmed = 4;
constexpr int16_t kOpeningNameNation = 5;
constexpr int16_t kOpeningCurtain = 6;
constexpr int16_t kOpeningIntroduction = 7;  // the introduction's first line is up
constexpr int16_t kOpeningIndependence = 8;  // and its second

// Steps of the month cycle.
constexpr int16_t kMonthOpen = 0;      // a new month begins
constexpr int16_t kMonthShuffle = 1;   // the date is shown; the turn order is drawn
constexpr int16_t kMonthNextCity = 2;  // the next city in the turn order acts

// Steps of a turn of the player's city.
constexpr int16_t kPlayerTurnBegin = 0;
constexpr int16_t kPlayerTurnMenu = 1;      // the command menu is shown
constexpr int16_t kPlayerTurnCommands = 2;  // waiting for a command
constexpr int16_t kPlayerTurnEnd = 3;       // the city's turn is over
constexpr int16_t kPlayerTurnHandOver = 4;  // on to the next city

// Steps of a turn of a computer power's city.
constexpr int16_t kComputerTurnStart = 0;    // prices move, submarines wander or fire
constexpr int16_t kComputerTurnDecide = 1;   // the city decides what to do
constexpr int16_t kComputerTurnDecided = 2;  // a torpedo attack, if any
constexpr int16_t kComputerTurnEnd = 3;

// The battle's choice of fighting on or retreating.
constexpr int16_t kBattleChoice = 2;
// Where a command comes back after the resolution it started.
constexpr int16_t kTroopMovementAfterBattle = 9;
constexpr int16_t kThreatAfterDemand = 5;
constexpr int16_t kLaunchAfterStrike = 5;
