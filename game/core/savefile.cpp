#include "core/savefile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/engine.h"
#include "core/files.h"
#include "core/scenario.h"
#include "core/shift_jis.h"
#include "core/text.h"
#include "resources/strings.h"
#include "sound/music.h"

namespace {

constexpr int kNameField = 256;
constexpr int kMenuMusic = 40006, kMenuSound = 40007, kMenuCityList = 40014, kMenuMarket = 40015,
              kMenuTenKey = 40016, kMenuWaitFirst = 40009;
constexpr int kStringErrorCaption = 7, kStringDamaged = 8, kStringCaption = 9,
              kStringOldVersion = 10, kStringSaveFailed = 1000;

class Writer {
  public:
    void i16(int16_t v) {
        bytes.push_back(uint8_t(uint16_t(v) >> 8));
        bytes.push_back(uint8_t(v));
    }
    void u8(uint8_t v) { bytes.push_back(v); }
    void raw(const void* p, std::size_t n) {
        auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    std::vector<uint8_t> bytes;
};

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> b) : bytes(b) {}
    int16_t i16() {
        int16_t v = int16_t(uint16_t(bytes[pos] << 8 | bytes[pos + 1]));
        pos += 2;
        return v;
    }
    uint8_t u8() { return bytes[pos++]; }
    void raw(void* p, std::size_t n) {
        std::memcpy(p, bytes.data() + pos, n);
        pos += n;
    }

  private:
    std::span<const uint8_t> bytes;
    std::size_t pos = 0;
};

uint8_t checksum(std::span<const uint8_t> bytes) {
    unsigned sum = 0;
    for (uint8_t b : bytes) sum += b;
    return uint8_t((sum & 0xFF) ^ 0x55);
}

void windowRecord(Writer& w, int16_t top, int16_t left) {
    w.i16(top);
    w.i16(left);
}

bool isFlag(uint8_t v) {
    return v == 0 || v == 1;
}
bool inGrid(int row, int col) {
    return row < kSeaRows && col < kSeaCols;
}
bool within(int v, int lowest, int highest) {
    return v >= lowest && v <= highest;
}

// The figures of a city and the ranges the rules keep them in. Every
// statistic starts at or below 9999 and every rule that adds to one clamps
// at 9999 (a computer city's aid to a neighbour too); none is ever taken
// below 0, since amounts are checked before they are subtracted. Pollution
// is capped at 149 by the nuclear strike; a missile submarine carries at
// most 2 weapons.
struct CityFieldRange {
    int16_t CityRecord::*field;
    int lowest, highest;
};
constexpr CityFieldRange kCityRanges[] = {
    {&CityRecord::neighborCount, 2, 5},
    {&CityRecord::owner, 0, kNationCount - 1},
    {&CityRecord::mark, 0, 2},
    {&CityRecord::pollution, 0, kMaxPollution},
    {&CityRecord::budget, 0, kMaxFigure},
    {&CityRecord::goods, 0, kMaxFigure},
    {&CityRecord::economy, 0, kMaxFigure},
    {&CityRecord::population, 0, kMaxFigure},
    {&CityRecord::troops, 0, kMaxFigure},
    {&CityRecord::armament, 0, kMaxFigure},
    {&CityRecord::nuclearMaterial, 0, kMaxFigure},
    {&CityRecord::nuclearWeapons, 0, kMaxFigure},
    {&CityRecord::nuclearTech, 0, kMaxFigure},
    {&CityRecord::ore, 0, kMaxFigure},
    {&CityRecord::uranium, 0, kMaxFigure},
    {&CityRecord::missileSubLoad, 0, 2},
};

// The market prices never rise above the bounds of the price walk and of
// trade; the soldier and weapon costs are what their formulas give for
// figures in range. All are 0 before a game's first prices are drawn, and
// the history holds past prices, or 0 where a month has no data.
constexpr int kHighestPrices[4] = {
    kHighestGoodsPrice, kHighestNuclearMaterialPrice,
    (kMaxFigure * 500 + 5000) / 500,  // soldierCost(9999, 0)
    600,                              // nuclearWeaponCost(0)
};

// The markers and labels are the map's own places: an 8 x 8 marker and a
// label 12 high and at most 68 wide (the width of its mask), both inside
// the 640 x 240 map.
bool markerValid(const MapRect& r) {
    return within(r.top, 0, kWorldHeight - 8) && within(r.left, 0, kWorldWidth - 8) &&
           r.bottom == r.top + 8 && r.right == r.left + 8;
}
bool labelValid(const MapRect& r) {
    return within(r.top, 0, kWorldHeight - 12) && r.bottom == r.top + 12 &&
           within(r.left, 0, kWorldWidth - 1) && within(r.right, r.left + 1, r.left + 68) &&
           r.right <= kWorldWidth;
}

bool neighboursValid(int id, const CityRecord& c) {
    // Ascending ids of other cities; the unused slots hold 0.
    for (int k = 0; k < 5; ++k) {
        const int n = c.neighbors[k];
        if (k >= c.neighborCount) {
            if (n != 0) return false;
        } else if (n < 0 || n >= kCityCount || n == id || (k > 0 && n <= c.neighbors[k - 1])) {
            return false;
        }
    }
    return true;
}

bool citiesValid(const CityTable& cities) {
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& c = cities[id];
        for (const CityFieldRange& f : kCityRanges)
            if (!within(c.*f.field, f.lowest, f.highest)) return false;
        if (!markerValid(c.markerRect) || !labelValid(c.labelRect) || !neighboursValid(id, c))
            return false;
        if (!isFlag(c.hasPort) || !isFlag(c.hasMissileSub) || !isFlag(c.hasAttackSub) ||
            !isFlag(c.spied))
            return false;
        if (!inGrid(c.portRow, c.portCol) || !inGrid(c.missileSubRow, c.missileSubCol) ||
            !inGrid(c.attackSubRow, c.attackSubCol))
            return false;
        // A submarine belongs to a port city and sails on the sea; it could
        // never move from a land cell.
        if (c.hasPort && !isSeaCell(c.portRow, c.portCol)) return false;
        if (c.hasMissileSub && (!c.hasPort || !isSeaCell(c.missileSubRow, c.missileSubCol)))
            return false;
        if (c.hasAttackSub && (!c.hasPort || !isSeaCell(c.attackSubRow, c.attackSubCol)))
            return false;
    }
    // Neighbourhood is mutual.
    for (int id = 0; id < kCityCount; ++id)
        for (int k = 0; k < cities[id].neighborCount; ++k) {
            const CityRecord& n = cities[cities[id].neighbors[k]];
            if (std::find(n.neighbors, n.neighbors + n.neighborCount, id) ==
                n.neighbors + n.neighborCount)
                return false;
        }
    return true;
}

bool pricesValid(const int16_t (&prices)[4], const PricePoint (&history)[2][kHistoryPoints]) {
    for (int k = 0; k < 4; ++k)
        if (!within(prices[k], 0, kHighestPrices[k])) return false;
    for (int series = 0; series < 2; ++series)
        for (const PricePoint& p : history[series])
            for (int16_t v : {p.open, p.close, p.high, p.low})
                if (!within(v, 0, kHighestPrices[series])) return false;
    return true;
}

bool figuresValid(int year, int month, const CityTable& cities, const int16_t (&prices)[4],
                  const PricePoint (&history)[2][kHistoryPoints]) {
    return within(year, kFirstYear, kLastYear) && within(month, 1, 12) && citiesValid(cities) &&
           pricesValid(prices, history);
}

bool isPermutation(const int16_t (&order)[kCityCount]) {
    bool seen[kCityCount] = {};
    for (int16_t v : order) {
        if (v < 0 || v >= kCityCount || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

void messageBox(int caption, int text, MessageIcon icon) {
    host().enableToolWindows(false);
    host().messageBox(loadString(caption), loadString(text), icon, MessageButtons::Ok);
    host().enableToolWindows(true);
}

}  // namespace

bool gameWithinSaveRanges() {
    return figuresValid(game.year, game.month, game.cities, game.prices, game.priceHistory);
}

std::vector<uint8_t> encodeSaveFile(const WindowRecords& windows) {
    Writer w;
    w.i16(kSaveVersion);
    w.i16(game.year);
    w.i16(game.month);
    const std::string name = utf8ToShiftJis(game.playerNationName(), kNameField - 1);
    uint8_t field[kNameField] = {};
    field[0] = uint8_t(name.size());
    std::memcpy(field + 1, name.data(), name.size());
    w.raw(field, sizeof field);
    CityTable cities = game.cities;
    swapCityTable(cities);
    w.raw(cities.data(), sizeof cities);
    for (int16_t p : game.prices) w.i16(p);
    for (int16_t c : game.turnOrder) w.i16(c);
    w.i16(game.turnIndex);
    w.u8(game.missileSubOrdered);
    w.u8(game.attackSubOrdered);
    w.u8(game.tenKeyShown);
    w.u8(game.cityListShown);
    w.u8(game.musicOn);
    w.u8(game.soundOn);
    w.i16(game.waitSetting);
    windowRecord(w, windows.mainTop, windows.mainLeft);
    windowRecord(w, windows.tenKeyTop, windows.tenKeyLeft);
    windowRecord(w, windows.listTop, windows.listLeft);
    windowRecord(w, windows.listHeightValue, windows.listWidthValue);
    for (const auto& series : game.priceHistory)
        for (const PricePoint& p : series) {
            w.i16(p.open);
            w.i16(p.close);
            w.i16(p.high);
            w.i16(p.low);
        }
    w.u8(game.marketShown);
    windowRecord(w, windows.marketTop, windows.marketLeft);
    w.u8(checksum(w.bytes));
    return std::move(w.bytes);
}

std::optional<SaveImage> decodeSaveFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2 || checksum(bytes.first(bytes.size() - 1)) != bytes.back())
        return std::nullopt;
    Reader r(bytes);
    SaveImage s;
    s.version = r.i16();
    if (s.version < 256 || s.version > 258) return std::nullopt;
    s.hasMarket = s.version >= 257;
    if (bytes.size() != (s.hasMarket ? kSaveSize : kSaveSize256)) return std::nullopt;

    s.year = r.i16();
    s.month = r.i16();
    uint8_t field[kNameField];
    r.raw(field, sizeof field);
    auto name = shiftJisToUtf8({reinterpret_cast<const char*>(field + 1), field[0]});
    if (!name || name->size() >= kNameSize) return std::nullopt;
    s.playerNationName = name->substr(0, name->find('\0'));
    r.raw(s.cities.data(), sizeof s.cities);
    swapCityTable(s.cities);
    for (int16_t& p : s.prices) p = r.i16();
    for (int16_t& c : s.turnOrder) c = r.i16();
    s.turnIndex = r.i16();
    s.missileSubOrdered = r.u8();
    s.attackSubOrdered = r.u8();
    s.tenKeyShown = r.u8();
    s.cityListShown = r.u8();
    s.musicOn = r.u8();
    s.soundOn = r.u8();
    s.waitSetting = r.i16();
    WindowRecords& win = s.windows;
    win.mainTop = r.i16();
    win.mainLeft = r.i16();
    win.tenKeyTop = r.i16();
    win.tenKeyLeft = r.i16();
    win.listTop = r.i16();
    win.listLeft = r.i16();
    win.listHeightValue = r.i16();
    win.listWidthValue = r.i16();
    if (s.hasMarket) {
        for (auto& series : s.priceHistory)
            for (PricePoint& p : series) {
                p.open = r.i16();
                p.close = r.i16();
                p.high = r.i16();
                p.low = r.i16();
            }
        s.marketShown = r.u8();
        win.marketTop = r.i16();
        win.marketLeft = r.i16();
    } else {
        // Older files kept no history: only the current month's point, at
        // the current prices.
        for (int series = 0; series < 2; ++series) {
            const int16_t price = s.prices[series];
            s.priceHistory[series][kHistoryPoints - 1] = {price, price, price, price};
        }
        s.marketShown = 1;
    }

    // Nothing the game would use as an index, and no figure the rules could
    // never produce: every formula stays defined on what is accepted.
    if (!figuresValid(s.year, s.month, s.cities, s.prices, s.priceHistory) ||
        !within(s.turnIndex, 0, kCityCount - 1) || !within(s.waitSetting, 1, 5) ||
        !isPermutation(s.turnOrder))
        return std::nullopt;
    for (uint8_t flag : {s.missileSubOrdered, s.attackSubOrdered, s.tenKeyShown, s.cityListShown,
                         s.musicOn, s.soundOn, s.marketShown})
        if (!isFlag(flag)) return std::nullopt;
    return s;
}

bool saveGame(const char* path) {
    const std::vector<uint8_t> bytes = encodeSaveFile(host().measureWindowRecords());
    if (!writeFileSafely(path, bytes)) {
        messageBox(kStringErrorCaption, kStringSaveFailed, MessageIcon::Warning);
        return false;
    }
    copyText(game.currentFilePath, path, kPathSize);
    game.dirty = 0;
    return true;
}

LoadResult loadGame(const char* path) {
    // Nothing longer than the largest valid file is ever read.
    const ReadResult read = readSmallFile(path, kSaveSize);
    if (read.status == ReadStatus::Unreadable) return LoadResult::Unreadable;
    const std::optional<SaveImage> file =
        read.status == ReadStatus::Ok ? decodeSaveFile(read.bytes) : std::nullopt;
    if (!file) {
        messageBox(kStringErrorCaption, kStringDamaged, MessageIcon::Warning);
        return LoadResult::Damaged;
    }
    const SaveImage& s = *file;
    game.year = s.year;
    game.month = s.month;
    copyText(game.playerNationName(), s.playerNationName.c_str(), kNameSize);
    game.cities = s.cities;
    std::memcpy(game.prices, s.prices, sizeof game.prices);
    std::memcpy(game.turnOrder, s.turnOrder, sizeof game.turnOrder);
    game.turnIndex = s.turnIndex;
    game.missileSubOrdered = s.missileSubOrdered;
    game.attackSubOrdered = s.attackSubOrdered;
    game.tenKeyShown = s.tenKeyShown;
    game.cityListShown = s.cityListShown;
    game.musicOn = s.musicOn;
    game.soundOn = s.soundOn;
    game.waitSetting = s.waitSetting;
    std::memcpy(game.priceHistory, s.priceHistory, sizeof game.priceHistory);
    game.marketShown = s.marketShown;

    if (s.version < kSaveVersion)
        messageBox(kStringCaption, kStringOldVersion, MessageIcon::Information);

    copyText(game.currentFilePath, path, kPathSize);
    game.resumeTime = host().tickCount();
    game.phase = 3;
    game.phaseStep = 1;
    game.inputMode = kInputIdle;
    game.dirty = 0;
    host().showWindow(WindowId::TitleDialog, false);
    if (!host().fullScreen()) host().applyWindowRecords(s.windows, s.hasMarket);
    host().showWindow(WindowId::CityList, game.cityListShown);
    host().showWindow(WindowId::Market, game.marketShown);
    host().showWindow(WindowId::TenKey, game.tenKeyShown);
    game.actingCity = game.focusCity = game.turnOrder[game.turnIndex];
    host().setMenuChecked(kMenuMusic, game.musicOn);
    host().setMenuChecked(kMenuSound, game.soundOn);
    host().setMenuChecked(kMenuCityList, game.cityListShown);
    host().setMenuChecked(kMenuMarket, game.marketShown);
    host().setMenuChecked(kMenuTenKey, game.tenKeyShown);
    for (int k = 1; k <= 5; ++k)
        host().setMenuChecked(kMenuWaitFirst - 1 + k, game.waitSetting == k);
    host().invalidateWindow(WindowId::Main);
    stopMusic();
    playMusic();
    return LoadResult::Loaded;
}
