#include "core/savefile.h"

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

bool citiesValid(const CityTable& cities) {
    for (const CityRecord& c : cities) {
        if (c.owner < 0 || c.owner >= kNationCount) return false;
        if (c.neighborCount < 0 || c.neighborCount > 5) return false;
        for (int k = 0; k < c.neighborCount; ++k)
            if (c.neighbors[k] < 0 || c.neighbors[k] >= kCityCount) return false;
        if (!isFlag(c.hasPort) || !isFlag(c.hasMissileSub) || !isFlag(c.hasAttackSub) ||
            !isFlag(c.spied))
            return false;
        if (!inGrid(c.portRow, c.portCol) || !inGrid(c.missileSubRow, c.missileSubCol) ||
            !inGrid(c.attackSubRow, c.attackSubCol))
            return false;
        if (c.missileSubLoad < 0 || c.missileSubLoad > 2) return false;
    }
    return true;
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

    if (s.month < 1 || s.month > 12 || s.turnIndex < 0 || s.turnIndex >= kCityCount ||
        s.waitSetting < 1 || s.waitSetting > 5 || !isPermutation(s.turnOrder) ||
        !citiesValid(s.cities))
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
