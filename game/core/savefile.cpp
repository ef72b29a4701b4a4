#include "core/savefile.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <type_traits>

#include "core/city_layout.h"
#include "core/scenario.h"
#include "core/shift_jis.h"
#include "core/text.h"

namespace {

constexpr int kNameField = 256;

bool within(int v, int lowest, int highest) {
    return v >= lowest && v <= highest;
}

// ---------------------------------------------------------------------------
// Checks that a range of each value cannot express.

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

// The k-th value of a field of a city record.
int cityValue(const CityRecord& c, const CityField& f, int k) {
    const auto* at = reinterpret_cast<const uint8_t*>(&c) + f.offset + std::size_t(f.width * k);
    if (f.width == 1) return *at;
    int16_t v;
    std::memcpy(&v, at, sizeof v);
    return v;
}

bool citiesValid(const SaveImage& s) {
    const CityTable& cities = s.cities;
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& c = cities[id];
        for (const CityField& f : kCityFields)
            for (int k = 0; k < f.count; ++k)
                if (!within(cityValue(c, f, k), f.lowest, f.highest)) return false;
        if (!markerValid(c.markerRect) || !labelValid(c.labelRect) || !neighboursValid(id, c))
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

bool isPermutation(const SaveImage& s) {
    bool seen[kCityCount] = {};
    for (int16_t v : s.turnOrder) {
        if (v < 0 || v >= kCityCount || seen[v]) return false;
        seen[v] = true;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The blocks: fields with an encoding of their own.

// The name: a length byte, then that many bytes of Shift-JIS; the rest of
// the field is zeros.
void writeName(const SaveImage& s, uint8_t* out) {
    const std::string name = utf8ToShiftJis(s.playerNationName, kNameField - 1);
    out[0] = uint8_t(name.size());
    std::memcpy(out + 1, name.data(), name.size());
}
// A lead byte of a two-byte Shift-JIS character.
bool isLeadByte(uint8_t b) {
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}
// The name's length without the first half of a character at its end. The
// original program appended "国" to a typed name byte by byte as long as
// the text stayed below 256 bytes, so a name of 254 bytes came out as 255
// with half a character; only a name of that full length can end so.
std::size_t nameLength(const uint8_t* in) {
    const std::size_t n = in[0];
    if (n != kNameField - 1) return n;
    std::size_t at = 0;
    while (at < n) at += isLeadByte(in[1 + at]) ? 2 : 1;
    return at > n ? n - 1 : n;
}
bool readName(const uint8_t* in, SaveImage& s) {
    auto name = shiftJisToUtf8({reinterpret_cast<const char*>(in + 1), nameLength(in)});
    if (!name || name->size() >= kNameSize) return false;
    s.playerNationName = name->substr(0, name->find('\0'));
    return true;
}

// The city table: the records as they stand in memory, every int16 field
// big-endian.
void writeCities(const SaveImage& s, uint8_t* out) {
    CityTable cities = s.cities;
    swapCityTable(cities);
    std::memcpy(out, cities.data(), sizeof cities);
}
bool readCities(const uint8_t* in, SaveImage& s) {
    std::memcpy(s.cities.data(), in, sizeof s.cities);
    swapCityTable(s.cities);
    // The original program's computer cities gave aid without clamping the
    // sum, so its files may hold a budget, goods or nuclear material above
    // 9999 (never a negative one): taken as 9999, where every other rule
    // would have clamped them.
    for (CityRecord& c : s.cities)
        for (int16_t* figure : {&c.budget, &c.goods, &c.nuclearMaterial})
            if (*figure > kMaxFigure) *figure = kMaxFigure;
    return true;
}

// ---------------------------------------------------------------------------
// The layout.

// Where the k-th value of a field lives in an image.
struct Access {
    int (*get)(const SaveImage&, int k);
    void (*set)(SaveImage&, int k, int value);
};
template <auto Member>
constexpr Access member = {
    [](const SaveImage& s, int) { return int(s.*Member); },
    [](SaveImage& s, int, int v) { s.*Member = std::remove_cvref_t<decltype(s.*Member)>(v); }};
template <auto Member, int First = 0>
constexpr Access element = {
    [](const SaveImage& s, int k) { return int((s.*Member)[First + k]); },
    [](SaveImage& s, int k, int v) { (s.*Member)[First + k] = int16_t(v); }};
template <auto Member>
constexpr Access window = {[](const SaveImage& s, int) { return int(s.windows.*Member); },
                           [](SaveImage& s, int, int v) { s.windows.*Member = int16_t(v); }};
// A price series: per point open, close, high, low.
template <class Point>
auto& pointValue(Point& p, int k) {
    return k == 0 ? p.open : k == 1 ? p.close : k == 2 ? p.high : p.low;
}
template <int Series>
constexpr Access history = {
    [](const SaveImage& s, int k) { return int(pointValue(s.priceHistory[Series][k / 4], k % 4)); },
    [](SaveImage& s, int k, int v) {
        pointValue(s.priceHistory[Series][k / 4], k % 4) = int16_t(v);
    }};

// How a block is written and read; reading fails on bytes that do not
// decode.
struct Block {
    void (*write)(const SaveImage&, uint8_t* out);
    bool (*read)(const uint8_t* in, SaveImage&);
};

// One field of the file: `count` values of `width` bytes (int16 values
// big-endian), each within [lowest, highest], or a block of `count` bytes;
// `check` says what a range cannot. `byRules`: the rules keep it in range
// in a running game too (gameWithinSaveRanges). `since`: the first version
// that holds it.
struct SaveField {
    std::size_t offset;
    int width;  // 2, 1, or 0 for a block
    int count;
    const char* name;
    Access value{};
    Block block{};
    int lowest = kLowestInt16, highest = kHighestInt16;
    bool (*check)(const SaveImage&) = nullptr;
    bool byRules = false;
    int since = 256;

    constexpr std::size_t end() const {
        return offset + std::size_t(width == 0 ? count : width * count);
    }
    constexpr SaveField checkedBy(bool (*c)(const SaveImage&)) const {
        SaveField f = *this;
        f.check = c;
        return f;
    }
    constexpr SaveField keptByRules() const {
        SaveField f = *this;
        f.byRules = true;
        return f;
    }
    constexpr SaveField from(int version) const {
        SaveField f = *this;
        f.since = version;
        return f;
    }
};

constexpr SaveField words(std::size_t offset, int count, const char* name, Access value,
                          int lowest = kLowestInt16, int highest = kHighestInt16) {
    return {offset, 2, count, name, value, {}, lowest, highest};
}
constexpr SaveField word(std::size_t offset, const char* name, Access value,
                         int lowest = kLowestInt16, int highest = kHighestInt16) {
    return words(offset, 1, name, value, lowest, highest);
}
constexpr SaveField flag(std::size_t offset, const char* name, Access value) {
    return {offset, 1, 1, name, value, {}, 0, 1};
}
constexpr SaveField block(std::size_t offset, int size, const char* name, Block b) {
    return {offset, 0, size, name, {}, b};
}

// The file, field by field, in the order it is written and read. The
// market prices never rise above the bounds of the price walk and of
// trade; the soldier and weapon costs are what their formulas give for
// figures in range. All are 0 before a game's first prices are drawn, and
// the history holds past prices, or 0 where a month has no data.
constexpr SaveField kSaveFields[] = {
    word(0, "version", member<&SaveImage::version>, 256, kSaveVersion),
    word(2, "year", member<&SaveImage::year>, kFirstYear, kLastYear).keptByRules(),
    word(4, "month", member<&SaveImage::month>, 1, 12).keptByRules(),
    block(6, kNameField, "playerNationName", {writeName, readName}),
    block(262, sizeof(CityTable), "cities", {writeCities, readCities})
        .checkedBy(citiesValid)
        .keptByRules(),
    word(2922, "goodsPrice", element<&SaveImage::prices, 0>, 0, kHighestGoodsPrice).keptByRules(),
    word(2924, "nuclearMaterialPrice", element<&SaveImage::prices, 1>, 0,
         kHighestNuclearMaterialPrice)
        .keptByRules(),
    word(2926, "soldierCost", element<&SaveImage::prices, 2>, 0,
         (kMaxFigure * 500 + 5000) / 500)  // soldierCost(9999, 0)
        .keptByRules(),
    word(2928, "weaponCost", element<&SaveImage::prices, 3>, 0, 600)  // nuclearWeaponCost(0)
        .keptByRules(),
    words(2930, kCityCount, "turnOrder", element<&SaveImage::turnOrder>, 0, kCityCount - 1)
        .checkedBy(isPermutation),
    word(3000, "turnIndex", member<&SaveImage::turnIndex>, 0, kCityCount - 1),
    flag(3002, "missileSubOrdered", member<&SaveImage::missileSubOrdered>),
    flag(3003, "attackSubOrdered", member<&SaveImage::attackSubOrdered>),
    flag(3004, "tenKeyShown", member<&SaveImage::tenKeyShown>),
    flag(3005, "cityListShown", member<&SaveImage::cityListShown>),
    flag(3006, "musicOn", member<&SaveImage::musicOn>),
    flag(3007, "soundOn", member<&SaveImage::soundOn>),
    word(3008, "waitSetting", member<&SaveImage::waitSetting>, 1, 5),
    word(3010, "mainTop", window<&WindowRecords::mainTop>),
    word(3012, "mainLeft", window<&WindowRecords::mainLeft>),
    word(3014, "tenKeyTop", window<&WindowRecords::tenKeyTop>),
    word(3016, "tenKeyLeft", window<&WindowRecords::tenKeyLeft>),
    word(3018, "listTop", window<&WindowRecords::listTop>),
    word(3020, "listLeft", window<&WindowRecords::listLeft>),
    word(3022, "listHeightValue", window<&WindowRecords::listHeightValue>),
    word(3024, "listWidthValue", window<&WindowRecords::listWidthValue>),
    words(3026, 4 * kHistoryPoints, "goodsHistory", history<kGoodsSeries>, 0, kHighestGoodsPrice)
        .keptByRules()
        .from(257),
    words(3130, 4 * kHistoryPoints, "nuclearMaterialHistory", history<kNuclearMaterialSeries>, 0,
          kHighestNuclearMaterialPrice)
        .keptByRules()
        .from(257),
    flag(3234, "marketShown", member<&SaveImage::marketShown>).from(257),
    word(3235, "marketTop", window<&WindowRecords::marketTop>).from(257),
    word(3237, "marketLeft", window<&WindowRecords::marketLeft>).from(257),
};

// The length of a file of `version`: its fields follow each other without
// a gap, then comes the checksum.
constexpr std::size_t fileSize(int version) {
    std::size_t at = 0;
    for (const SaveField& f : kSaveFields) {
        if (f.since > version) continue;
        if (f.offset != at) return 0;
        at = f.end();
    }
    return at + 1;
}
static_assert(fileSize(kSaveVersion) == kSaveSize);
static_assert(fileSize(257) == kSaveSize);
static_assert(fileSize(256) == kSaveSize256);

// The values of a field, written and read.
void writeField(const SaveField& f, const SaveImage& s, uint8_t* out) {
    if (f.width == 0) return f.block.write(s, out);
    for (int k = 0; k < f.count; ++k) {
        const int v = f.value.get(s, k);
        if (f.width == 2) *out++ = uint8_t(uint16_t(v) >> 8);
        *out++ = uint8_t(v);
    }
}
int16_t readInt16(const uint8_t* in) {
    return int16_t(uint16_t(in[0] << 8 | in[1]));
}
// False when the field does not decode or a value lies outside its range.
bool readField(const SaveField& f, const uint8_t* in, SaveImage& s) {
    if (f.width == 0) return f.block.read(in, s);
    for (int k = 0; k < f.count; ++k, in += f.width) {
        const int v = f.width == 2 ? readInt16(in) : *in;
        if (!within(v, f.lowest, f.highest)) return false;
        f.value.set(s, k, v);
    }
    return true;
}
// True when the field's values lie in their ranges and pass its check.
bool fieldValid(const SaveField& f, const SaveImage& s) {
    for (int k = 0; f.width != 0 && k < f.count; ++k)
        if (!within(f.value.get(s, k), f.lowest, f.highest)) return false;
    return !f.check || f.check(s);
}

uint8_t checksum(std::span<const uint8_t> bytes) {
    unsigned sum = 0;
    for (uint8_t b : bytes) sum += b;
    return uint8_t((sum & 0xFF) ^ 0x55);
}

// ---------------------------------------------------------------------------
// The game and an image of it.

template <class T>
void assign(T& to, const T& from) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&to, &from, sizeof to);
}

// The parts of the game a save file holds, each beside its place in an
// image: `copy(imagePart, gamePart)` for each. The name is copied apart,
// since the image holds it as a string.
template <class Copy>
void pairSavedParts(SaveImage& s, Copy copy) {
    copy(s.year, game.year);
    copy(s.month, game.month);
    copy(s.cities, game.cities);
    copy(s.prices, game.prices);
    copy(s.turnOrder, game.turnOrder);
    copy(s.turnIndex, game.turnIndex);
    copy(s.missileSubOrdered, game.missileSubOrdered);
    copy(s.attackSubOrdered, game.attackSubOrdered);
    copy(s.tenKeyShown, game.tenKeyShown);
    copy(s.cityListShown, game.cityListShown);
    copy(s.musicOn, game.musicOn);
    copy(s.soundOn, game.soundOn);
    copy(s.waitSetting, game.waitSetting);
    copy(s.priceHistory, game.priceHistory);
    copy(s.marketShown, game.marketShown);
}

SaveImage imageOfGame(const WindowRecords& windows) {
    SaveImage s;
    pairSavedParts(s, [](auto& image, auto& live) { assign(image, live); });
    s.playerNationName = game.playerNationName();
    s.windows = windows;
    s.hasMarket = true;
    return s;
}

void takeImage(SaveImage s) {
    pairSavedParts(s, [](auto& image, auto& live) { assign(live, image); });
    copyText(game.playerNationName(), s.playerNationName.c_str(), kNameSize);
}

}  // namespace

bool gameWithinSaveRanges() {
    const SaveImage s = imageOfGame({});
    return std::all_of(std::begin(kSaveFields), std::end(kSaveFields),
                       [&](const SaveField& f) { return !f.byRules || fieldValid(f, s); });
}

std::vector<uint8_t> encodeSaveFile(const WindowRecords& windows) {
    const SaveImage s = imageOfGame(windows);
    std::vector<uint8_t> bytes(fileSize(s.version), 0);
    for (const SaveField& f : kSaveFields)
        if (f.since <= s.version) writeField(f, s, bytes.data() + f.offset);
    bytes.back() = checksum(std::span(bytes).first(bytes.size() - 1));
    return bytes;
}

std::optional<SaveImage> decodeSaveFile(std::span<const uint8_t> bytes) {
    if (bytes.size() < 2 || checksum(bytes.first(bytes.size() - 1)) != bytes.back())
        return std::nullopt;
    // The version tells the length.
    const int version = readInt16(bytes.data());
    if (!within(version, kSaveFields[0].lowest, kSaveFields[0].highest) ||
        bytes.size() != fileSize(version))
        return std::nullopt;

    // Nothing the game would use as an index, and no figure the rules could
    // never produce: every formula stays defined on what is accepted.
    SaveImage s;
    for (const SaveField& f : kSaveFields)
        if (f.since <= version && !readField(f, bytes.data() + f.offset, s)) return std::nullopt;
    for (const SaveField& f : kSaveFields)
        if (f.since <= version && f.check && !f.check(s)) return std::nullopt;
    s.hasMarket = version >= 257;
    if (!s.hasMarket) {
        // Older files kept no history: only the current month's point, at
        // the current prices.
        for (int series = 0; series < 2; ++series) {
            const int16_t price = s.prices[series];
            s.priceHistory[series][kHistoryPoints - 1] = {price, price, price, price};
        }
        s.marketShown = 1;
    }
    return s;
}

std::vector<uint8_t> encodeAutosaveFile(const WindowRecords& windows) {
    // Taken between two cities' turns, where the order flags of the last
    // turn mean nothing: a game resumed from here starts its city's turn
    // with none, as every turn of the player's starts.
    const uint8_t missile = game.missileSubOrdered, attack = game.attackSubOrdered;
    game.missileSubOrdered = game.attackSubOrdered = 0;
    std::vector<uint8_t> bytes = encodeSaveFile(windows);
    game.missileSubOrdered = missile;
    game.attackSubOrdered = attack;
    return bytes;
}

void applySaveImage(const SaveImage& image) {
    takeImage(image);
}
