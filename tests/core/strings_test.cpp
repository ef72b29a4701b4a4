#include <gtest/gtest.h>
#include <iconv.h>

#include <climits>
#include <cstring>
#include <set>
#include <string>

#include "resources/embedded.h"
#include "resources/strings.h"

namespace {

// The text of a number as the string table numbers it.
const char* numbered(int id) {
    return loadString(static_cast<StringId>(id));
}

// The numbers the game computes from a city, nation, phase, menu entry or button: every one of
// them must have a text, or some city, command or button would show nothing.
struct NumberRange {
    const char* what;
    int first;
    int last;
};

constexpr NumberRange kComputedRanges[] = {
    {"city name, 48 + city", 48, 82},
    {"nation name, 96 + nation, and the unnamed player's nation", 96, 100},
    {"command title, 122 + phase 6..28", 128, 150},
    {"missing resource of a transport or an export", 161, 163},
    {"demand report ending, 246 + kind", 246, 247},
    {"city list heading", 272, 285},
    {"city description, 336 + city", 336, 370},
    {"menu description, 389 + entry 11..44", 400, 433},
    {"button hover title 447 + button, hover text 454 + button", 448, 461},
};

TEST(Strings, ComputedRangesAreComplete) {
    for (const NumberRange& range : kComputedRanges) {
        for (int id = range.first; id <= range.last; ++id) {
            EXPECT_STRNE(numbered(id), "") << range.what << ": string " << id;
        }
    }
}

TEST(Strings, EveryCityHasItsOwnNameAndDescription) {
    std::set<std::string> names;
    std::set<std::string> descriptions;
    for (int city = 0; city < 35; ++city) {
        names.insert(loadString(StringId::CityNames, city));
        descriptions.insert(loadString(StringId::CityDescriptions, city));
    }
    EXPECT_EQ(names.size(), 35u);
    EXPECT_EQ(descriptions.size(), 35u);
}

struct SpotCheck {
    int id;
    const char* text;
};

// Both ends of the computed ranges, texts with line breaks, leading, trailing and inner blanks,
// half-width and full-width characters, taken from every part of the game.
constexpr SpotCheck kSpotChecks[] = {
    {5, "KORVANE エラー"},
    {8, "データファイルが壊れているので開くことができませんでした。"},
    {10,
     "このファイルは古いバージョンのデータファイルです。\n新しいデータ形式に自動的に変換します。"},
    {12,
     "フルスクリーンモード（画面全体に拡大して表示）で起動しますか？\n"
     "（あとで変更することも可能です）"},
    {14, "都市リスト"},
    {33, "でよろしければ「決定」ボタンを押してください。"},
    {36, "時は2010年1月..."},
    {48, "ホノルル"},
    {82, "オークランド"},
    {96, "レッド国"},
    {99, "ブルー国"},
    {100, "パープル国"},
    {128, "経済≫輸送≫予算"},
    {142, "原潜≫原潜製造≫ミサイル原潜"},
    {150, "外交≫スパイ派遣"},
    {151, "≫"},
    {160, "命令を選択してください"},
    {168, "(1..."},
    {169, ")"},
    {178, "経済力が "},
    {179, " 増えました"},
    {193, "に向けて発射しますがよろしいですか？"},
    {219, "その都市を脅迫することはできません"},
    {244, "国籍不明のミサイル原潜が核を発射しました！"},
    {247, "に対し兵力の撤退を要求しました。"},
    {257, "    守備側の損失："},
    {264, "1ヶ月が経過しました"},
    {272, "都市名"},
    {285, "原潜"},
    {293, "歴史の１ページに名を残すこととなるだろう"},
    {294, "KORVANE     THE END"},
    {306, "は滅亡した..."},
    {336,
     "太平洋の中心に浮かぶハワイ諸島オアフ島の中心。前世紀の太平洋戦争の口火を切った真珠湾を抱"
     "える。太平洋を制圧する上で重要な拠点。"},
    {370,
     "南太平洋のニュージーランド北島に位置する。農業中心で鉱工業は小規模、資源も少ない。反核政"
     "策を表明している。"},
    {384, "KORVANE ﾃﾞｰﾀ ﾌｧｲﾙ"},
    {400, "都市の経済活動に関する命令です"},
    {433, "脅迫して都市の明け渡しを要求します"},
    {448, "兵力情報"},
    {461, "テンキーウィンドウの表示のオン／オフを切り替えます"},
};

TEST(Strings, TextsAreExactlyAsWritten) {
    for (const SpotCheck& check : kSpotChecks) {
        EXPECT_STREQ(numbered(check.id), check.text) << "string " << check.id;
    }
}

// The same comparison in bytes, so that a compiler that re-encoded the table's source would show.
TEST(Strings, TextsAreStoredAsUtf8) {
    EXPECT_STREQ(loadString(StringId::NationSuffix), "\xE5\x9B\xBD");  // 国
    EXPECT_STREQ(loadString(StringId::FileKind),
                 "KORVANE \xEF\xBE\x83\xEF\xBE\x9E"                    // ﾃﾞ
                 "\xEF\xBD\xB0\xEF\xBE\x80 "                           // ｰﾀ
                 "\xEF\xBE\x8C\xEF\xBD\xA7\xEF\xBD\xB2\xEF\xBE\x99");  // ﾌｧｲﾙ
}

// Whether iconv takes the whole text from UTF-8 into `charset`.
bool convertsFromUtf8(const char* charset, const char* text) {
    iconv_t converter = iconv_open(charset, "UTF-8");
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        ADD_FAILURE() << "iconv cannot convert to " << charset;
        return false;
    }
    std::string input(text);
    std::string output(input.size() * 4 + 4, '\0');
    char* in = input.data();
    size_t inLeft = input.size();
    char* out = output.data();
    size_t outLeft = output.size();
    const bool converted =
        iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    return converted;
}

// Texts are built in 256-byte buffers, and the game's characters are those a Japanese Windows
// program of its time could show, which is what Shift-JIS (CP932) holds.
TEST(Strings, EveryTextIsUtf8AndFitsTheTextBuffers) {
    for (Language language : {Language::Japanese, Language::English}) {
        int texts = 0;
        for (int id = 0; id < 4096; ++id) {
            const char* text = loadString(language, static_cast<StringId>(id));
            if (*text == '\0') continue;
            ++texts;
            EXPECT_TRUE(convertsFromUtf8("UTF-32LE", text)) << "string " << id << " is not UTF-8";
            EXPECT_TRUE(convertsFromUtf8("CP932", text))
                << "string " << id << " has no Shift-JIS form";
            EXPECT_LT(std::strlen(text), 256u) << "string " << id;
        }
        EXPECT_GT(texts, 250);
    }
}

// English joins the same pieces in the same order; only the pieces Japanese grammar needs and
// English does without may be empty there.
TEST(Strings, EveryJapaneseTextHasItsEnglish) {
    const std::set<int> notInEnglish = {int(StringId::NationSuffix), int(StringId::Year),
                                        int(StringId::YearOf)};
    for (int id = 0; id < 4096; ++id) {
        const bool japanese = *loadString(Language::Japanese, static_cast<StringId>(id)) != '\0';
        const bool english = *loadString(Language::English, static_cast<StringId>(id)) != '\0';
        EXPECT_EQ(english, japanese && !notInEnglish.contains(id)) << "string " << id;
    }
}

TEST(Strings, TheCurrentLanguageAnswers) {
    setLanguage(Language::English);
    EXPECT_STREQ(loadString(StringId::CityNames, 29), "Tokyo");
    EXPECT_STREQ(loadString(Language::Japanese, StringId::CityNames, 29), "東京");
    setLanguage(Language::Japanese);
    EXPECT_STREQ(loadString(StringId::CityNames, 29), "東京");
    EXPECT_STREQ(loadString(Language::English, StringId::CityNames, 29), "Tokyo");
}

TEST(Strings, LanguagesByTheirCodes) {
    for (Language language : {Language::Japanese, Language::English})
        EXPECT_EQ(languageFromCode(languageCode(language)), language);
    for (const char* code : {"", "JA", "jp", "en_GB", "english", "j"})
        EXPECT_FALSE(languageFromCode(code)) << code;
}

struct DateCase {
    Language language;
    int year, month;
    StringId yearMark, monthMark;
    const char* text;
};

TEST(Strings, DatesInEachLanguagesOrder) {
    constexpr DateCase kCases[] = {
        {Language::Japanese, 2010, 3, StringId::Year, StringId::MonthEllipsis, "2010年3月..."},
        {Language::Japanese, 2014, 12, StringId::YearOf, StringId::MonthOf, "2014年12月"},
        {Language::English, 2010, 3, StringId::Year, StringId::MonthEllipsis, "March 2010..."},
        {Language::English, 2014, 12, StringId::YearOf, StringId::MonthOf, "December 2014 - "},
        {Language::English, 2011, 1, StringId::YearOf, StringId::MonthOf, "January 2011 - "},
    };
    for (const DateCase& c : kCases) {
        setLanguage(c.language);
        EXPECT_EQ(monthAndYear(c.year, c.month, c.yearMark, c.monthMark), c.text);
    }
    setLanguage(Language::Japanese);
}

TEST(Strings, UnknownNumbersHaveNoText) {
    for (int id : {INT_MIN, -1, 0, 4, 47, 83, 101, 199, 207, 371, 399, 434, 462, 999, INT_MAX}) {
        EXPECT_STREQ(numbered(id), "") << "string " << id;
    }
}

}  // namespace

// A picture that carries text has an English version that English prefers; every other
// resource, and every one in Japanese, is the one file of its number.
TEST(Resources, EnglishPicturesAreFoundBesideTheJapaneseOnes) {
    const struct {
        Language language;
        int id;
        const char* extension;
        const char* file;
    } cases[] = {
        {Language::Japanese, 102, ".bmp", "102-play-panel.bmp"},
        {Language::English, 102, ".bmp", "en/102-play-panel.bmp"},
        {Language::English, 122, ".bmp", "en/122-title.bmp"},
        {Language::English, 101, ".bmp", "101-world-map.bmp"},
        {Language::English, 123, ".bmp", "123-unification.bmp"},
        {Language::Japanese, 122, ".bmp", "122-title.bmp"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto expected = embeddedFile(c.file);
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(resourceData(c.language, c.id, c.extension).data(), expected.data());
    }
    EXPECT_TRUE(resourceData(Language::English, 999, ".bmp").empty());
    setLanguage(Language::English);
    EXPECT_EQ(resourceData(174, ".bmp").data(), embeddedFile("en/174-opening-panel.bmp").data());
    setLanguage(Language::Japanese);
    EXPECT_EQ(resourceData(174, ".bmp").data(), embeddedFile("174-opening-panel.bmp").data());
}
