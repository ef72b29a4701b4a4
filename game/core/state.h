// The whole state of a game: the 35 cities, the nations, the sea grid and the
// global values of the turn engine. One instance, `game`, read and written
// directly by every part of the program.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/phase.h"

constexpr int kCityCount = 35;
constexpr int kNationCount = 5;
constexpr int16_t kPlayerNation = 4;
constexpr int kSeaRows = 15;
constexpr int kSeaCols = 40;
constexpr int kSeaCells = kSeaRows * kSeaCols;
constexpr int kHistoryPoints = 13;
constexpr int kTextSize = 256;
// A nation name is stored as UTF-8 but must fit 255 bytes of Shift-JIS in a
// save file; a Shift-JIS byte can take up to three bytes of UTF-8.
constexpr int kNameSize = 768;
// Long enough for any path the platform gives us: a cut path would make Save
// write somewhere else.
constexpr int kPathSize = 4096;

// The bounds the rules keep the game in. A statistic never exceeds 9999 and
// pollution never 149; the market prices move between their bounds; the
// calendar starts in 2010 and stops at the last year its four digits show.
constexpr int kMaxFigure = 9999;
constexpr int kMaxPollution = 149;
constexpr int kHighestGoodsPrice = 25, kHighestNuclearMaterialPrice = 45;
constexpr int kFirstYear = 2010, kLastYear = 9999;
// The world map in pixels.
constexpr int kWorldWidth = 640, kWorldHeight = 240;

// Rectangles in a city record are stored top, left, bottom, right.
struct MapRect {
    int16_t top, left, bottom, right;
};

// One city, 76 bytes, laid out exactly as in the scenario resource and in
// save files (where the 16-bit fields are big-endian).
// How a city is drawn on the map: dimmed, normal (for a choice: one that
// may be chosen), or highlighted.
enum CityMark : int16_t { kMarkDimmed = 0, kMarkNormal = 1, kMarkHighlighted = 2 };

// The information overlay over the map, by the panel's switches 1..4.
enum InfoMode : int16_t {
    kNoOverlay = 0,
    kTroopsOverlay = 1,
    kResourcesOverlay = 2,
    kSubmarineOverlay = 3,
    kPollutionOverlay = 4,
};

struct CityRecord {
    MapRect markerRect;       // 0-7
    MapRect labelRect;        // 8-15
    int16_t neighborCount;    // 16-17
    int16_t neighbors[5];     // 18-27
    int16_t owner;            // 28-29
    CityMark mark;            // 30-31
    int16_t pollution;        // 32-33
    int16_t budget;           // 34-35
    int16_t goods;            // 36-37
    int16_t economy;          // 38-39
    int16_t population;       // 40-41
    int16_t troops;           // 42-43
    int16_t armament;         // 44-45
    int16_t nuclearMaterial;  // 46-47
    int16_t nuclearWeapons;   // 48-49
    int16_t nuclearTech;      // 50-51
    int16_t ore;              // 52-53
    int16_t uranium;          // 54-55
    uint8_t hasPort;          // 56
    uint8_t portRow;          // 57
    uint8_t portCol;          // 58
    uint8_t hasMissileSub;    // 59
    uint8_t missileSubRow;    // 60
    uint8_t missileSubCol;    // 61
    int16_t missileSubLoad;   // 62-63
    uint8_t hasAttackSub;     // 64
    uint8_t attackSubRow;     // 65
    uint8_t attackSubCol;     // 66
    uint8_t spied;            // 67
    uint8_t reserved[8];      // 68-75: kept as they are
};
static_assert(sizeof(CityRecord) == 76);
static_assert(offsetof(CityRecord, neighborCount) == 16);
static_assert(offsetof(CityRecord, owner) == 28);
static_assert(offsetof(CityRecord, uranium) == 54);
static_assert(offsetof(CityRecord, hasPort) == 56);
static_assert(offsetof(CityRecord, missileSubLoad) == 62);
static_assert(offsetof(CityRecord, hasAttackSub) == 64);
static_assert(offsetof(CityRecord, spied) == 67);

using CityTable = std::array<CityRecord, kCityCount>;
static_assert(sizeof(CityTable) == 2660);

// open, close, high, low of one monthly price point
struct PricePoint {
    int16_t open, close, high, low;
};
enum PriceSeries { kGoodsSeries = 0, kNuclearMaterialSeries = 1 };

// What mouse and keyboard input means now.
enum InputMode : int16_t {
    kInputTitle = 0,
    kInputOpening = 1,
    kInputIdle = 2,
    kInputCity = 3,
    kInputAmount = 4,
    kInputYesNo = 5,
    kInputSeaCell = 6,
    kInputNuclearTarget = 7,
    kInputBattle = 8,
    kInputBattleCity = 9,
    kInputBattleAmount = 10,
    kInputBattleYesNo = 11,
    kInputUnification = 12,
    kInputDestruction = 13,
};

// A rectangle of the main window's client area: left and top inside, right
// and bottom just outside.
struct ScreenRect {
    int left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct GameState {
    // World and turn state
    int16_t year;
    int16_t month;
    CityTable cities;
    char nationNames[kNationCount][kNameSize];  // UTF-8, NUL-terminated
    int16_t prices[4];  // goods, nuclear material, acting city's soldier and weapon cost
    int16_t turnOrder[kCityCount];
    int16_t turnIndex;
    int16_t actingCity;
    uint8_t missileSubOrdered;
    uint8_t attackSubOrdered;
    PricePoint priceHistory[2][kHistoryPoints];
    uint32_t randomSeed;

    // Turn engine and display state
    Phase phase;
    int16_t phaseStep;
    int16_t inputMode;
    int16_t focusCity;
    char messageText[kTextSize];
    char commandTitle[kTextSize];
    uint8_t dirty;
    char currentFilePath[kPathSize];
    uint32_t resumeTime;
    uint32_t engineTimer;    // identifier of the running engine timer, 0 = none
    uint8_t autosaveFailed;  // the player was told the autosave cannot be written

    // Options
    uint8_t musicOn;
    uint8_t soundOn;
    uint8_t tenKeyShown;
    uint8_t cityListShown;
    uint8_t marketShown;
    int16_t waitSetting;

    // Selection and resolution hand-over
    int16_t selectedCity;
    int16_t selectedCell;
    int16_t attackingTroops;
    uint8_t confirmAnswer;
    int16_t enteredAmount;
    int16_t maxAmount;   // the largest amount the open entry accepts
    int16_t digitCount;  // digits typed into the open entry

    // Map and panel (not saved)
    InfoMode infoMode;                   // the overlay switched on
    uint32_t blinkDue;                   // tick count of the next blink of the focused city
    uint8_t blinkPhase;                  // which half of the blink comes next
    std::vector<ScreenRect> pickRegion;  // where a click is accepted now
    int16_t selectedListRow = -1;        // the city list's highlighted row, -1 for none

    // The battle on display
    int16_t battleRound;
    int16_t startAttackers;
    int16_t startDefenders;
    int16_t defendingCity;

    // The report window: a picture (bitmap 113..121) and a text
    int16_t reportPicture;
    char reportText[kTextSize];

    int16_t demandCity;  // the city a demand of the player concerns
    // The defending city's owner when the battle began: whether the player
    // took part is still known once the city has changed hands.
    int16_t defendingNation;

    int16_t& goodsPrice() { return prices[0]; }
    int16_t& nuclearMaterialPrice() { return prices[1]; }
    char* playerNationName() { return nationNames[kPlayerNation]; }
};

extern GameState game;

// The engine goes on with `phase` at `step` on its next tick.
inline void enterPhase(Phase phase, int16_t step = kPhaseBegin) {
    game.phase = phase;
    game.phaseStep = step;
}

// Whether the command menu waits for the player: the only moment the map may
// be browsed, the hover texts follow the pointer and a game may be saved.
inline bool commandMenuWaits() {
    return game.phase == Phase::PlayerTurn && game.phaseStep == kPlayerTurnCommands;
}

// The sea grid: 1 for a sea cell, 0 for land, row by row.
extern const uint8_t SeaGrid[kSeaCells];
inline bool isSeaCell(int row, int col) {
    return row >= 0 && row < kSeaRows && col >= 0 && col < kSeaCols &&
           SeaGrid[row * kSeaCols + col];
}
