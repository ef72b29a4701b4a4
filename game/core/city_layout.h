// The fields of a city record as the scenario resource and save files store
// them: where each stands, how wide its values are, and the range the rules
// keep every value in. The byte-order conversion and the save file's checks
// walk this table; a new field is one more line.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/state.h"

struct CityField {
    std::size_t offset;
    int width;  // bytes of one value: 2 (int16, big-endian on disk) or 1
    int count;  // values
    int lowest, highest;
};

// Any 16-bit value.
constexpr int kLowestInt16 = std::numeric_limits<int16_t>::min();
constexpr int kHighestInt16 = std::numeric_limits<int16_t>::max();

// Every statistic starts at or below 9999 and every rule that adds to one
// clamps at 9999 (a computer city's aid to a neighbour too); none is ever
// taken below 0, since amounts are checked before they are subtracted.
// Pollution is capped at 149 by the nuclear strike; a missile submarine
// carries at most 2 weapons. The rectangles and the neighbour list are
// checked as a whole besides (see the save file).
inline constexpr CityField kCityFields[] = {
    {offsetof(CityRecord, markerRect), 2, 4, kLowestInt16, kHighestInt16},
    {offsetof(CityRecord, labelRect), 2, 4, kLowestInt16, kHighestInt16},
    {offsetof(CityRecord, neighborCount), 2, 1, 2, 5},
    {offsetof(CityRecord, neighbors), 2, 5, 0, kCityCount - 1},
    {offsetof(CityRecord, owner), 2, 1, 0, kNationCount - 1},
    {offsetof(CityRecord, mark), 2, 1, 0, 2},
    {offsetof(CityRecord, pollution), 2, 1, 0, kMaxPollution},
    {offsetof(CityRecord, budget), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, goods), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, economy), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, population), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, troops), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, armament), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, nuclearMaterial), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, nuclearWeapons), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, nuclearTech), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, ore), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, uranium), 2, 1, 0, kMaxFigure},
    {offsetof(CityRecord, hasPort), 1, 1, 0, 1},
    {offsetof(CityRecord, portRow), 1, 1, 0, kSeaRows - 1},
    {offsetof(CityRecord, portCol), 1, 1, 0, kSeaCols - 1},
    {offsetof(CityRecord, hasMissileSub), 1, 1, 0, 1},
    {offsetof(CityRecord, missileSubRow), 1, 1, 0, kSeaRows - 1},
    {offsetof(CityRecord, missileSubCol), 1, 1, 0, kSeaCols - 1},
    {offsetof(CityRecord, missileSubLoad), 2, 1, 0, 2},
    {offsetof(CityRecord, hasAttackSub), 1, 1, 0, 1},
    {offsetof(CityRecord, attackSubRow), 1, 1, 0, kSeaRows - 1},
    {offsetof(CityRecord, attackSubCol), 1, 1, 0, kSeaCols - 1},
    {offsetof(CityRecord, spied), 1, 1, 0, 1},
    {offsetof(CityRecord, reserved), 1, 8, 0, 255},  // kept as they are
};

// The fields follow each other without a gap and fill the record.
constexpr bool cityFieldsFillTheRecord() {
    std::size_t at = 0;
    for (const CityField& f : kCityFields) {
        if (f.offset != at) return false;
        at += std::size_t(f.width * f.count);
    }
    return at == sizeof(CityRecord);
}
static_assert(cityFieldsFillTheRecord());
