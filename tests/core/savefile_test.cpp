/*
 * Checks the save file format end to end. The layout is big-endian 16-bit fields: version, year,
 * month, a length-prefixed Shift-JIS name, 35 city records of 76 bytes from offset 262, prices,
 * turn order, flags, window records and price history, then a checksum byte. saveGame replaces the
 * file whole and reports failure. loadGame returns Loaded, Damaged or Unreadable. A file loads
 * only when its length, version, checksum and every field range pass; otherwise the game must stay
 * exactly as it was. Tests check this by comparing encodeSaveFile output taken before and after
 * the load. Helpers edit raw bytes and reseal the checksum, so each range check is reached on its
 * own.
 */
#include "core/savefile.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <sys/stat.h>

#include "app/load_game.h"
#include "app/save_game.h"
#include "core/scenario.h"
#include "core/shift_jis.h"
#include "core/text.h"
#include "host/menu_ids.h"
#include "resources/embedded.h"
#include "resources/strings.h"
#include "test_support.h"

namespace fs = std::filesystem;

namespace {

// Writes v as a big-endian 16-bit value. A negative goes through uint16_t, so -1 becomes 0xFF
// 0xFF.
void put16(std::vector<uint8_t>& b, std::size_t at, int v) {
    b[at] = uint8_t(uint16_t(v) >> 8);
    b[at + 1] = uint8_t(v);
}

// Reads the value back as signed, so 0xFF 0xFF gives -1.
int get16(const std::vector<uint8_t>& b, std::size_t at) {
    return int16_t(uint16_t(b[at] << 8 | b[at + 1]));
}

// Reseals an edited buffer. The last byte becomes the low byte of the sum of all earlier bytes,
// XOR 0x55. The load then fails on the edited field, not on the checksum.
void fixChecksum(std::vector<uint8_t>& b) {
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < b.size(); ++i) sum += b[i];
    b.back() = uint8_t((sum & 0xFF) ^ 0x55);
}

// The first eight values land at offset 3010 onward, and the last two at 3235 and 3237.
const WindowRecords kRecords{26, 3, 30, 541, 45, 6, 191, 224, 65, 26};

}  // namespace

class SaveFileTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // The folder name includes the random seed and the test name, so runs and tests do not
        // share a folder. It is cleared first in case an earlier run left it behind.
        dir = fs::temp_directory_path() /
              ("korvane-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A game in the middle of its third year.
        copyText(game.playerNationName(), "テスト国", kNameSize);
        game.year = 2012;
        game.month = 7;
        game.cities[4].owner = kPlayerNation;
        game.cities[4].hasMissileSub = 1;
        game.cities[4].missileSubLoad = 2;
        game.cities[4].missileSubRow = 5;
        game.cities[4].missileSubCol = 6;
        // A reserved byte with a marked value shows that reserved bytes survive the round trip.
        game.cities[4].reserved[3] = 0x5A;
        game.cities[9].troops = 9999;  // the most any figure reaches
        const int16_t prices[4] = {9, 24, 97, 550};
        std::copy(prices, prices + 4, game.prices);
        // The turn order is set to 34 down to 0, so any mix-up of positions shows.
        for (int i = 0; i < kCityCount; ++i) game.turnOrder[i] = int16_t(34 - i);
        game.turnIndex = 4;
        game.missileSubOrdered = 1;
        game.tenKeyShown = 0;
        game.musicOn = 0;
        game.waitSetting = 2;
        for (int s = 0; s < 2; ++s)
            for (int k = 0; k < kHistoryPoints; ++k)
                game.priceHistory[s][k] = {int16_t(s * 20 + k), int16_t(k + 1), int16_t(k + 2),
                                           int16_t(k)};
        game.marketShown = 0;
        host.windowRecords = kRecords;
    }
    void TearDown() override {
        fs::remove_all(dir);
        GameTest::TearDown();
    }
    fs::path dir;
};

TEST_F(SaveFileTest, WritesEachFieldAtItsOffset) {
    const std::vector<uint8_t> b = encodeSaveFile(kRecords);
    ASSERT_EQ(b.size(), kSaveSize);
    // Offset 0 holds format version 258, followed by the year and the month.
    EXPECT_EQ(get16(b, 0), 258);
    EXPECT_EQ(get16(b, 2), 2012);
    EXPECT_EQ(get16(b, 4), 7);
    // Offset 6 holds the name's byte length, 8 here, followed by the name bytes. The rest of the
    // name field up to 262 stays zero.
    const std::vector<uint8_t> name = {8, 0x83, 0x65, 0x83, 0x58, 0x83, 0x67, 0x8D, 0x91};
    EXPECT_TRUE(std::equal(name.begin(), name.end(), b.begin() + 6));
    EXPECT_TRUE(std::all_of(b.begin() + 15, b.begin() + 262, [](uint8_t v) { return v == 0; }));

    // The city table is the scenario's big-endian image but for what changed.
    auto scenario = resourceData(136, ".bin");
    ASSERT_EQ(scenario.size(), 2660u);
    for (std::size_t i = 0; i < 2660; ++i) {
        const std::size_t record = i / 76;
        // SetUp changed cities 4 and 9, so only their records may differ from the scenario.
        if (record == 4 || record == 9) continue;
        ASSERT_EQ(b[262 + i], scenario[i]) << "byte " << i;
    }
    const std::size_t c4 = 262 + 4 * 76;
    // Owner sits at record offset 28. kPlayerNation is stored there as 4.
    EXPECT_EQ(get16(b, c4 + 28), 4);
    EXPECT_EQ(b[c4 + 59], 1);
    EXPECT_EQ(b[c4 + 60], 5);
    EXPECT_EQ(b[c4 + 61], 6);
    EXPECT_EQ(get16(b, c4 + 62), 2);
    EXPECT_EQ(b[c4 + 71], 0x5A);
    EXPECT_EQ(get16(b, 262 + 9 * 76 + 42), 9999);

    const int prices[4] = {9, 24, 97, 550};
    // Prices start at 2922, then the turn order at 2930, turnIndex at 3000, six flag bytes at 3002
    // and the wait setting at 3008.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(get16(b, 2922 + 2 * i), prices[i]);
    for (int i = 0; i < kCityCount; ++i) EXPECT_EQ(get16(b, 2930 + 2 * i), 34 - i);
    EXPECT_EQ(get16(b, 3000), 4);
    const std::vector<uint8_t> flags = {1, 0, 0, 1, 0, 1};  // subs, ten-key, list, music, sound
    EXPECT_TRUE(std::equal(flags.begin(), flags.end(), b.begin() + 3002));
    EXPECT_EQ(get16(b, 3008), 2);
    const int records[8] = {26, 3, 30, 541, 45, 6, 191, 224};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(get16(b, 3010 + 2 * i), records[i]);
    EXPECT_EQ(get16(b, 3026), 0);                // goods point 0 open
    EXPECT_EQ(get16(b, 3026 + 2), 1);            // its close
    EXPECT_EQ(get16(b, 3026 + 12 * 8 + 6), 12);  // goods point 12 low
    // Each series has 13 points of 8 bytes, so the second series starts 104 bytes later.
    EXPECT_EQ(get16(b, 3026 + 104), 20);         // nuclear material point 0 open
    EXPECT_EQ(b[3234], 0);
    EXPECT_EQ(get16(b, 3235), 65);
    EXPECT_EQ(get16(b, 3237), 26);
    unsigned sum = 0;
    for (std::size_t i = 0; i < 3239; ++i) sum += b[i];
    // The checksum covers bytes 0 to 3238: their sum modulo 256, XOR 0x55.
    EXPECT_EQ(b[3239], uint8_t((sum % 256) ^ 0x55));
}

TEST_F(SaveFileTest, SaveAndLoadGiveTheGameBack) {
    // Makes the city at turn position 4 the player's, so the load resumes at that city's command
    // menu.
    game.cities[game.turnOrder[4]].owner = kPlayerNation;  // saved at its command menu
    const fs::path file = dir / "game.kvd";
    ASSERT_TRUE(saveGame(file.c_str()));
    EXPECT_EQ(game.dirty, 0);
    EXPECT_EQ(fs::file_size(file), kSaveSize);
    const std::vector<uint8_t> expected = encodeSaveFile(kRecords);

    // Clearing the state between save and load proves that everything comes from the file.
    resetGameState();
    ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded);
    EXPECT_EQ(encodeSaveFile(kRecords), expected);
    EXPECT_STREQ(game.playerNationName(), "テスト国");
    EXPECT_STREQ(game.currentFilePath, file.c_str());
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 1);
    EXPECT_EQ(game.inputMode, kInputIdle);
    EXPECT_EQ(game.dirty, 0);
    // No pause follows a load, because resumeTime equals the current time.
    EXPECT_EQ(game.resumeTime, host.now);
    EXPECT_EQ(game.actingCity, game.turnOrder[4]);
    EXPECT_EQ(game.focusCity, game.turnOrder[4]);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(host.shown[WindowId::TitleDialog]);
    EXPECT_TRUE(host.shown[WindowId::CityList]);
    EXPECT_FALSE(host.shown[WindowId::Market]);
    EXPECT_FALSE(host.shown[WindowId::TenKey]);
    EXPECT_FALSE(host.menuChecked[kMenuMusic]);
    EXPECT_TRUE(host.menuChecked[kMenuSound]);
    EXPECT_TRUE(host.menuChecked[waitMenuItem(2)]);
    EXPECT_FALSE(host.menuChecked[waitMenuItem(3)]);
    EXPECT_EQ(host.applyCount, 1);
    // The window records are applied once, with the market window included because its flag at
    // 3234 was 0.
    EXPECT_TRUE(host.appliedWithMarket);
    EXPECT_EQ(host.appliedRecords.listWidthValue, 224);
    EXPECT_EQ(host.appliedRecords.marketTop, 65);
    EXPECT_GE(host.invalidations[WindowId::Main], 1);
    EXPECT_GE(host.tuneStops, 1);
    EXPECT_TRUE(host.tunes.empty());  // music is off in this game
}

TEST_F(SaveFileTest, FullScreenLoadMovesNoWindow) {
    const fs::path file = dir / "game.kvd";
    ASSERT_TRUE(saveGame(file.c_str()));
    host.fullScreenMode = true;
    // In full-screen mode the saved window records are not applied at all.
    ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded);
    EXPECT_EQ(host.applyCount, 0);
}

TEST_F(SaveFileTest, NamesRoundTripThroughShiftJis) {
    const fs::path file = dir / "game.kvd";
    const struct {
        std::string name, expected;
    } cases[] = {
        {"", ""},
        {"C:\\国~", "C:\\国~"},  // CP932 keeps the backslash
        // 300 half-width katakana: one byte each in Shift-JIS, cut to 255.
        {[] {
             std::string s;
             for (int i = 0; i < 300; ++i) s += "ｱ";
             return s;
         }(),
         [] {
             std::string s;
             for (int i = 0; i < 255; ++i) s += "ｱ";
             return s;
         }()},
    };
    for (const auto& c : cases) {
        copyText(game.playerNationName(), c.name.c_str(), kNameSize);
        ASSERT_TRUE(saveGame(file.c_str()));
        // Byte 6 holds the length of the Shift-JIS form of the name. The 300-character case shows
        // the cap at 255.
        EXPECT_EQ(readFile(file)[6], utf8ToShiftJis(c.expected, 255).size());
        // The name is overwritten so the load has to restore it.
        game.playerNationName()[0] = 'x';
        ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded);
        EXPECT_EQ(std::string(game.playerNationName()), c.expected);
    }
}

TEST_F(SaveFileTest, Version256LoadsWithANewHistoryAndIsSavedAs258) {
    std::vector<uint8_t> b = encodeSaveFile(kRecords);
    // A version-256 file is only kSaveSize256 bytes long. The loader builds a fresh price history
    // from the current prices and shows an information message.
    b.resize(kSaveSize256);
    put16(b, 0, 256);
    fixChecksum(b);
    const fs::path old = dir / "old.kvd";
    writeFile(old, b);
    resetGameState();
    ASSERT_EQ(loadGame(old.c_str()), LoadResult::Loaded);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, loadString(StringId::OldVersionCaption));
    EXPECT_EQ(host.messages[0].text, loadString(StringId::OldVersion));
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Information);
    EXPECT_TRUE(host.toolWindowsEnabled);
    EXPECT_EQ(game.marketShown, 1);
    EXPECT_TRUE(host.shown[WindowId::Market]);
    EXPECT_FALSE(host.appliedWithMarket);
    for (int s = 0; s < 2; ++s) {
        // Older points are zero. The newest point holds the current price in all four figures.
        for (int k = 0; k < 12; ++k) EXPECT_EQ(game.priceHistory[s][k].close, 0);
        const PricePoint p = game.priceHistory[s][12];
        const int price = s == 0 ? 9 : 24;
        EXPECT_EQ(p.open, price);
        EXPECT_EQ(p.close, price);
        EXPECT_EQ(p.high, price);
        EXPECT_EQ(p.low, price);
    }
    EXPECT_EQ(game.year, 2012);
    EXPECT_EQ(game.cities[4].missileSubLoad, 2);
    // The file itself is left alone; the next save writes the new version.
    EXPECT_EQ(readFile(old), b);
    const fs::path again = dir / "again.kvd";
    ASSERT_TRUE(saveGame(again.c_str()));
    const std::vector<uint8_t> saved = readFile(again);
    EXPECT_EQ(saved.size(), kSaveSize);
    EXPECT_EQ(get16(saved, 0), 258);
}

TEST_F(SaveFileTest, DamagedFilesAreRefusedAndChangeNothing) {
    const std::vector<uint8_t> good = encodeSaveFile(kRecords);
    // Byte offsets of the first and eighth city records: 262 and 262 + 7 × 76 = 794.
    const std::size_t city0 = 262, city7 = 262 + 7 * 76;
    using Edit = std::function<void(std::vector<uint8_t>&)>;
    const struct {
        const char* what;
        Edit edit;
        bool keepChecksum;
    } cases[] = {
        {"wrong checksum", [](auto& b) { b.back() ^= 1; }, true},
        {"empty file", [](auto& b) { b.clear(); }, true},
        {"one byte", [](auto& b) { b.assign(1, 0x55); }, true},
        {"too short", [](auto& b) { b.pop_back(); }, false},
        {"too long", [](auto& b) { b.push_back(0); }, false},
        {"version 255", [](auto& b) { put16(b, 0, 255); }, false},
        {"version 259", [](auto& b) { put16(b, 0, 259); }, false},
        {"version 256 at full length", [](auto& b) { put16(b, 0, 256); }, false},
        {"version 258 at old length", [](auto& b) { b.resize(kSaveSize256); }, false},
        {"owner 5", [=](auto& b) { put16(b, city7 + 28, 5); }, false},
        {"owner -1", [=](auto& b) { put16(b, city7 + 28, -1); }, false},
        {"neighborCount 6", [=](auto& b) { put16(b, city7 + 16, 6); }, false},
        {"neighborCount -1", [=](auto& b) { put16(b, city7 + 16, -1); }, false},
        {"neighbour 35", [=](auto& b) { put16(b, city0 + 18, 35); }, false},
        {"neighbour -2", [=](auto& b) { put16(b, city0 + 24, -2); }, false},
        {"port row 15", [=](auto& b) { b[city0 + 57] = 15; }, false},
        {"port column 40", [=](auto& b) { b[city0 + 58] = 40; }, false},
        {"missile sub row 15", [=](auto& b) { b[city0 + 60] = 15; }, false},
        {"missile sub column 200", [=](auto& b) { b[city0 + 61] = 200; }, false},
        {"attack sub row 99", [=](auto& b) { b[city0 + 65] = 99; }, false},
        {"attack sub column 40", [=](auto& b) { b[city0 + 66] = 40; }, false},
        {"missile load 3", [=](auto& b) { put16(b, city0 + 62, 3); }, false},
        {"missile load -1", [=](auto& b) { put16(b, city0 + 62, -1); }, false},
        {"hasPort 2", [=](auto& b) { b[city0 + 56] = 2; }, false},
        {"hasMissileSub 2", [=](auto& b) { b[city0 + 59] = 2; }, false},
        {"hasAttackSub 255", [=](auto& b) { b[city0 + 64] = 255; }, false},
        {"spied 2", [=](auto& b) { b[city0 + 67] = 2; }, false},
        {"turn order repeats a city", [](auto& b) { put16(b, 2930, get16(b, 2932)); }, false},
        {"turn order holds 35", [](auto& b) { put16(b, 2930, 35); }, false},
        {"turnIndex 35", [](auto& b) { put16(b, 3000, 35); }, false},
        {"turnIndex -1", [](auto& b) { put16(b, 3000, -1); }, false},
        {"month 0", [](auto& b) { put16(b, 4, 0); }, false},
        {"month 13", [](auto& b) { put16(b, 4, 13); }, false},
        {"waitSetting 0", [](auto& b) { put16(b, 3008, 0); }, false},
        {"waitSetting 6", [](auto& b) { put16(b, 3008, 6); }, false},
        {"missile order flag 2", [](auto& b) { b[3002] = 2; }, false},
        {"attack order flag 2", [](auto& b) { b[3003] = 2; }, false},
        {"ten-key flag 2", [](auto& b) { b[3004] = 2; }, false},
        {"city list flag 2", [](auto& b) { b[3005] = 2; }, false},
        {"music flag 2", [](auto& b) { b[3006] = 2; }, false},
        {"sound flag 2", [](auto& b) { b[3007] = 2; }, false},
        {"market flag 2", [](auto& b) { b[3234] = 2; }, false},
        {"name cut inside a character",
         [](auto& b) {
             b[6] = 1;
             b[7] = 0x83;
         },
         false},
        {"name shorter than 255 bytes ending in half a character",
         [](auto& b) {
             b[6] = 3;
             b[7] = 0x83;
             b[8] = 0x65;
             b[9] = 0x8D;
         },
         false},
        {"name of 255 bytes with half a character inside",
         [](auto& b) {
             b[6] = 255;
             for (int i = 0; i < 255; ++i) b[7 + i] = 'A';
             b[100] = 0x8D;
             b[101] = 0x20;
         },
         false},
        {"name with an invalid byte pair",
         [](auto& b) {
             b[6] = 2;
             b[7] = 0x81;
             b[8] = 0x20;
         },
         false},
    };
    const fs::path file = dir / "bad.kvd";
    for (const auto& c : cases) {
        std::vector<uint8_t> b = good;
        c.edit(b);
        // Resealing leaves the edited field as the only fault in the file.
        if (!c.keepChecksum) fixChecksum(b);
        writeFile(file, b);
        resetGameState();
        game.phase = Phase::Title;
        copyText(game.currentFilePath, "previous.kvd", kPathSize);
        // encodeSaveFile with empty records serves as a snapshot of the whole game state.
        const std::vector<uint8_t> before = encodeSaveFile({});
        host.messages.clear();
        EXPECT_EQ(loadGame(file.c_str()), LoadResult::Damaged) << c.what;
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_EQ(host.messages[0].caption, loadString(StringId::ErrorCaption));
        EXPECT_EQ(host.messages[0].text, loadString(StringId::Damaged));
        EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
        EXPECT_TRUE(host.toolWindowsEnabled);
        // Nothing changed: the snapshot is the same, the phase is still Title and the previous
        // path is kept.
        EXPECT_EQ(encodeSaveFile({}), before) << c.what;
        EXPECT_EQ(game.phase, Phase::Title) << c.what;
        EXPECT_STREQ(game.currentFilePath, "previous.kvd");
    }
}

TEST_F(SaveFileTest, AnySingleChangedByteIsNoticed) {
    const std::vector<uint8_t> good = encodeSaveFile(kRecords);
    const fs::path file = dir / "bad.kvd";
    // Every 13th byte is raised by one without resealing. For earlier bytes the sum changes. For
    // the last byte the stored checksum changes. Either way the comparison fails.
    for (std::size_t at = 0; at < good.size(); at += 13) {
        std::vector<uint8_t> b = good;
        b[at] = uint8_t(b[at] + 1);
        writeFile(file, b);
        EXPECT_EQ(loadGame(file.c_str()), LoadResult::Damaged) << "byte " << at;
    }
}

// Offsets in the file: a city's record and its fields, the prices and the
// price history.
constexpr std::size_t cityAt(int id, std::size_t field) {
    // A city's record starts 262 + 76 × id bytes in. For example, cityAt(7, 28) = 262 + 532 + 28 =
    // 822.
    return 262 + std::size_t(id) * 76 + field;
}
// Field offsets within a record. Statistics run from 34 to 54 in steps of 2.
constexpr std::size_t kPollution = 32, kBudget = 34, kGoods = 36, kNuclearMaterial = 46,
                      kUranium = 54, kMark = 30;
constexpr std::size_t kPrices = 2922, kHistory = 3026;

TEST_F(SaveFileTest, FiguresAtTheEdgesOfTheirRangesLoad) {
    std::vector<uint8_t> b = encodeSaveFile(kRecords);
    put16(b, 2, 9999);  // the last year
    // Each statistic takes its top value, 9999, in city 3 and its bottom value, 0, in city 5.
    for (std::size_t f = kBudget; f <= kUranium; f += 2) {
        put16(b, cityAt(3, f), 9999);
        put16(b, cityAt(5, f), 0);
    }
    put16(b, cityAt(3, kPollution), 149);
    put16(b, cityAt(3, kMark), 2);
    // Each price sits at the top of its accepted range. One above is refused in the next test: 26,
    // 46, 10010 and 601.
    const int prices[4] = {25, 45, 10009, 600};
    for (int k = 0; k < 4; ++k) put16(b, kPrices + 2 * k, prices[k]);
    put16(b, kHistory, 25);
    put16(b, kHistory + 104 + 6, 45);
    b[cityAt(5, 70)] = 0xFF;  // reserved bytes are kept as they are
    fixChecksum(b);
    const fs::path file = dir / "edges.kvd";
    writeFile(file, b);
    ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded);
    // The file loaded without any change, so re-encoding gives back the same bytes.
    EXPECT_EQ(encodeSaveFile(kRecords), b);
    EXPECT_EQ(game.cities[5].reserved[2], 0xFF);
    EXPECT_TRUE(gameWithinSaveRanges());
}

// Every figure the rules could never produce is refused before anything
// changes: the rules then stay defined on whatever loads.
TEST_F(SaveFileTest, FiguresOutsideTheRulesAreRefused) {
    struct Case {
        std::string what;
        std::size_t at;
        int value;
        bool byte = false;
    };
    // Each case writes one value, as a byte or a big-endian word, into an otherwise valid file.
    std::vector<Case> cases = {
        {"year 2009", 2, 2009},
        {"year 10000", 2, 10000},
        {"year 32767", 2, 32767},
        {"year -32768", 2, -32768},
        {"pollution 150", cityAt(7, kPollution), 150},
        {"pollution -1", cityAt(7, kPollution), -1},
        {"mark 3", cityAt(7, kMark), 3},
        {"goods price 26", kPrices, 26},
        {"goods price -1", kPrices, -1},
        {"material price 46", kPrices + 2, 46},
        {"soldier cost 10010", kPrices + 4, 10010},
        {"soldier cost -1", kPrices + 4, -1},
        {"weapon cost 601", kPrices + 6, 601},
        {"weapon cost -32768", kPrices + 6, -32768},
        {"goods history 26", kHistory + 12 * 8 + 4, 26},
        {"material history 46", kHistory + 104, 46},
        {"history -1", kHistory + 8 + 2, -1},
        {"marker top -1", cityAt(7, 0), -1},
        {"marker 9 high", cityAt(7, 4), 68},
        {"marker beyond the map", cityAt(34, 6), 641},
        {"label 13 high", cityAt(7, 12), 81},
        {"label 69 wide", cityAt(8, 14), 222},
        {"label beyond the map", cityAt(34, 14), 641},
        {"label left -32768", cityAt(7, 10), -32768},
        {"one neighbour", cityAt(2, 16), 1},
        {"neighbour of itself", cityAt(2, 18), 2},
        {"neighbours out of order", cityAt(3, 18), 7},
        {"a used empty slot", cityAt(2, 22), 4},
        {"neighbourhood one way", cityAt(2, 20), 30},
        {"a port on land", cityAt(0, 58), 9, true},
        {"a submarine on land", cityAt(4, 60), 1, true},
        {"a submarine without a port", cityAt(14, 59), 1, true},
        {"an attack submarine without a port", cityAt(14, 64), 1, true},
    };
    // Every statistic, one below and one above its range; the budget, goods
    // and nuclear material above it are the original's aid (see below).
    for (std::size_t f = kBudget; f <= kUranium; f += 2) {
        cases.push_back({"statistic at " + std::to_string(f) + " -1", cityAt(9, f), -1});
        // Budget, goods and nuclear material above 9999 are clamped on load, not refused, as
        // FilesOfTheOriginalProgramLoad shows, so only their negative values appear here.
        if (f != kBudget && f != kGoods && f != kNuclearMaterial)
            cases.push_back({"statistic at " + std::to_string(f) + " 10000", cityAt(9, f), 10000});
    }
    cases.push_back({"budget -32768", cityAt(9, kBudget), -32768});
    const std::vector<uint8_t> good = encodeSaveFile(kRecords);
    const fs::path file = dir / "bad.kvd";
    for (const Case& c : cases) {
        std::vector<uint8_t> b = good;
        if (c.byte)
            b[c.at] = uint8_t(c.value);
        else
            put16(b, c.at, c.value);
        fixChecksum(b);
        // decodeSaveFile alone must refuse the bytes before loadGame is even tried.
        EXPECT_FALSE(decodeSaveFile(b)) << c.what;
        writeFile(file, b);
        resetGameState();
        const std::vector<uint8_t> before = encodeSaveFile({});
        host.messages.clear();
        EXPECT_EQ(loadGame(file.c_str()), LoadResult::Damaged) << c.what;
        ASSERT_EQ(host.messages.size(), 1u) << c.what;
        EXPECT_EQ(host.messages[0].text, loadString(StringId::Damaged));
        EXPECT_EQ(encodeSaveFile({}), before) << c.what;
    }
}

// Whatever stands at the path, loading returns: a folder, a device, a pipe
// without a writer, or files of the wrong size. Nothing is read beyond the
// largest valid file, nothing changes, and no exception escapes.
TEST_F(SaveFileTest, HostilePathsAreRefusedAndChangeNothing) {
    const fs::path folder = dir / "folder.kvd";
    fs::create_directory(folder);
    const fs::path fifo = dir / "pipe.kvd";
    // A named pipe with no writer on the other end.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const fs::path empty = dir / "empty.kvd", huge = dir / "huge.kvd", longer = dir / "long.kvd",
                   old = dir / "old-long.kvd";
    writeFile(empty, {});
    writeFile(huge, {});
    // resize_file makes the file 100 MiB long without writing its bytes.
    fs::resize_file(huge, 100 * 1024 * 1024);
    std::vector<uint8_t> b = encodeSaveFile(kRecords);
    b.push_back(0);
    fixChecksum(b);
    writeFile(longer, b);
    // A version-256 file carried on to the full length of the new layout.
    b = encodeSaveFile(kRecords);
    put16(b, 0, 256);
    fixChecksum(b);
    writeFile(old, b);
    const struct {
        fs::path path;
        LoadResult result;
    } cases[] = {
        {folder, LoadResult::Unreadable},
        {"/dev/zero", LoadResult::Unreadable},
        {"/dev/null", LoadResult::Unreadable},
        {fifo, LoadResult::Unreadable},
        {dir / "none.kvd", LoadResult::Unreadable},
        {empty, LoadResult::Damaged},
        {huge, LoadResult::Damaged},
        {longer, LoadResult::Damaged},
        {old, LoadResult::Damaged},
    };
    for (const auto& c : cases) {
        resetGameState();
        const std::vector<uint8_t> before = encodeSaveFile({});
        host.messages.clear();
        LoadResult result = LoadResult::Loaded;
        // result starts as Loaded, so an exception that skips the assignment also fails the next
        // check.
        EXPECT_NO_THROW(result = loadGame(c.path.c_str())) << c.path;
        EXPECT_EQ(result, c.result) << c.path;
        // The loader reports a damaged file; the Open command reports the
        // unreadable ones, since only it knows that the player asked.
        EXPECT_EQ(host.messages.size(), c.result == LoadResult::Damaged ? 1u : 0u) << c.path;
        EXPECT_EQ(encodeSaveFile({}), before) << c.path;
    }
}

TEST_F(SaveFileTest, MissingFileChangesNothingSilently) {
    const std::vector<uint8_t> before = encodeSaveFile({});
    EXPECT_EQ(loadGame((dir / "none.kvd").c_str()), LoadResult::Unreadable);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(encodeSaveFile({}), before);
}

TEST_F(SaveFileTest, FailedSaveIsReportedAndKeepsEverything) {
    // A folder stands where the file should go: the rename over it fails.
    const fs::path blocked = dir / "blocked.kvd";
    // A folder stands where the file should go, so replacing it fails.
    fs::create_directory(blocked);
    game.dirty = 1;
    copyText(game.currentFilePath, "earlier.kvd", kPathSize);
    EXPECT_FALSE(saveGame(blocked.c_str()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].caption, loadString(StringId::ErrorCaption));
    EXPECT_EQ(host.messages[0].text, loadString(StringId::SaveFailed));
    EXPECT_NE(std::string(loadString(StringId::SaveFailed)), "");
    EXPECT_TRUE(host.toolWindowsEnabled);
    EXPECT_EQ(game.dirty, 1);
    EXPECT_STREQ(game.currentFilePath, "earlier.kvd");
    EXPECT_TRUE(fs::is_directory(blocked));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    // A path in a folder that does not exist fails as well, with a second message.
    EXPECT_FALSE(saveGame((dir / "no-such-folder" / "x.kvd").c_str()));
    EXPECT_EQ(host.messages.size(), 2u);
}

TEST_F(SaveFileTest, SavingReplacesTheOldFileWhole) {
    const fs::path file = dir / "game.kvd";
    writeFile(file, std::vector<uint8_t>(5000, 0xEE));
    // Unusual permissions check that the replaced file keeps the old file's mode.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(saveGame(file.c_str()));
    EXPECT_EQ(readFile(file), encodeSaveFile(kRecords));
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // Only the saved file remains, with no temporary file left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

// Files the original program wrote: its computer cities gave aid without
// clamping the sum, and it appended "国" to a long name byte by byte. They
// load, the figures at 9999, without a word to the player.
TEST_F(SaveFileTest, FilesOfTheOriginalProgramLoad) {
    struct Figure {
        int city;
        std::size_t field;
        int stored, loaded;
    };
    const struct {
        const char* what;
        std::vector<Figure> figures;
    } cases[] = {
        {"budget just above 9999", {{9, kBudget, 10000, 9999}}},
        {"goods after half of 9999 went to 9999", {{2, kGoods, 14998, 9999}}},
        {"nuclear material at the int16 limit", {{30, kNuclearMaterial, 32767, 9999}}},
        {"all three in two cities, others untouched",
         {{4, kBudget, 12000, 9999},
          {4, kGoods, 20001, 9999},
          {4, kNuclearMaterial, 9999, 9999},
          {5, kNuclearMaterial, 16000, 9999},
          {5, kBudget, 4000, 4000}}},
    };
    const fs::path file = dir / "original.kvd";
    for (const auto& c : cases) {
        std::vector<uint8_t> b = encodeSaveFile(kRecords);
        for (const Figure& f : c.figures) put16(b, cityAt(f.city, f.field), f.stored);
        fixChecksum(b);
        writeFile(file, b);
        resetGameState();
        host.messages.clear();
        ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded) << c.what;
        EXPECT_TRUE(host.messages.empty()) << c.what;
        const std::vector<uint8_t> loaded = encodeSaveFile(kRecords);
        for (const Figure& f : c.figures)
            EXPECT_EQ(get16(loaded, cityAt(f.city, f.field)), f.loaded)
                << c.what << ", city " << f.city << ", field " << f.field;
        // After clamping, the loaded game passes the same range check a save applies.
        EXPECT_TRUE(gameWithinSaveRanges()) << c.what;
    }
}

TEST_F(SaveFileTest, ANameEndingInHalfACharacterLosesTheHalf) {
    // 127 times "テ" (254 bytes), then the first byte of "国": what the
    // bounded append made of a name typed to 254 bytes.
    std::vector<uint8_t> b = encodeSaveFile(kRecords);
    // Clears the whole name field before building a 255-byte name.
    std::fill(b.begin() + 6, b.begin() + 262, 0);
    b[6] = 255;
    for (int i = 0; i < 127; ++i) {
        b[7 + 2 * i] = 0x83;
        b[8 + 2 * i] = 0x65;
    }
    // The 255th name byte is a lead byte with no trail byte after it.
    b[7 + 254] = 0x8D;
    fixChecksum(b);
    const fs::path file = dir / "long-name.kvd";
    writeFile(file, b);
    host.messages.clear();
    ASSERT_EQ(loadGame(file.c_str()), LoadResult::Loaded);
    EXPECT_TRUE(host.messages.empty());
    std::string expected;
    for (int i = 0; i < 127; ++i) expected += "テ";
    // The dangling lead byte is dropped, and the 254 whole bytes load.
    EXPECT_EQ(std::string(game.playerNationName()), expected);
    // Saved again, the name is whole.
    EXPECT_EQ(encodeSaveFile(kRecords)[6], 254);
}
