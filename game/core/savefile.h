// Save files (".kvd"): a flat big-endian image of the game state, the places
// of the tool windows and a one-byte checksum. Version 258 is written;
// versions 256 to 258 are read. Only bytes and the game here: the files
// themselves are the host's, the messages about them the caller's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/state.h"
#include "layout/window_records.h"

constexpr int16_t kSaveVersion = 258;
constexpr std::size_t kSaveSize = 3240;     // versions 257 and 258
constexpr std::size_t kSaveSize256 = 3027;  // version 256: no price history, no market

// Everything a save file holds, decoded and checked.
struct SaveImage {
    int16_t version = kSaveVersion;
    int16_t year = 0, month = 0;
    std::string playerNationName;  // UTF-8
    CityTable cities{};
    int16_t prices[4]{};
    int16_t turnOrder[kCityCount]{};
    int16_t turnIndex = 0;
    uint8_t missileSubOrdered = 0, attackSubOrdered = 0;
    uint8_t tenKeyShown = 1, cityListShown = 1, musicOn = 1, soundOn = 1;
    int16_t waitSetting = 3;
    WindowRecords windows;
    bool hasMarket = false;  // version 257 and later: price history and market window
    PricePoint priceHistory[2][kHistoryPoints]{};
    uint8_t marketShown = 1;
};

// The save file's bytes for the current game, with the given window records.
std::vector<uint8_t> encodeSaveFile(const WindowRecords& windows);

// The file's contents, or nothing when the file is damaged: wrong checksum,
// wrong length for its version, unknown version, a value the game would use
// as an index or that breaks its invariants, or a figure outside the range
// the rules keep it in.
std::optional<SaveImage> decodeSaveFile(std::span<const uint8_t> bytes);

// True when the date, every city's figures and places, and the prices of
// the current game lie in the ranges a save file may hold: what the rules
// can produce, and all that a loaded file may contain.
bool gameWithinSaveRanges();

// The autosave's bytes: the current game as encodeSaveFile gives it, taken
// between two cities' turns.
std::vector<uint8_t> encodeAutosaveFile(const WindowRecords& windows);

// Replaces the saved parts of the game with the file's.
void applySaveImage(const SaveImage& image);
