// English texts in the places the Japanese ones were made for: every text stays inside its
// field at the panel's sizes.
#include <string>

#include "resources/strings.h"
#include "view/drawing.h"
#include "view/screen_font.h"
#include "view_support.h"

namespace {

class EnglishTest : public ViewTest {
  protected:
    void SetUp() override {
        setLanguage(Language::English);
        ViewTest::SetUp();
    }
    void TearDown() override {
        ViewTest::TearDown();
        setLanguage(Language::Japanese);
    }
    // The lines `text` takes in a box `width` wide.
    static int lines(const std::string& text, int width) {
        return int(wrapScreenText(text, width, 12, true).size());
    }
    static std::string longest(StringId first, int count) {
        std::string best;
        for (int i = 0; i < count; ++i) {
            const std::string s = loadString(first, i);
            if (textWidth(s) > textWidth(best)) best = s;
        }
        return best;
    }
};

// The opening's boxes hold four lines of 198 pixels.
TEST_F(EnglishTest, OpeningTextsFitTheirBoxes) {
    EXPECT_LE(lines(loadString(StringId::WorldSituation), 198), 4);
    for (int city = 0; city < kCityCount; ++city)
        EXPECT_LE(lines(loadString(StringId::CityDescriptions, city), 198), 4)
            << loadString(StringId::CityDescriptions, city);
}

// The message area's title line (from x 24) and message line (from x 36) end at x 505: the
// longest command title with the longest city after it, every prompt and every hover text.
TEST_F(EnglishTest, MessagesFitTheMessageArea) {
    const std::string city = longest(StringId::CityNames, kCityCount);
    for (int id = 128; id <= 150; ++id) {
        const std::string title = std::string(loadString(StringId::CommandTitles, id - 122)) +
                                  loadString(StringId::TitleSeparator) + city;
        EXPECT_LE(textWidth(title), 505 - 24) << title;
    }
    for (int id = 160; id <= 264; ++id) {
        if (id >= 224 && id <= 257) continue;  // pieces of reports and battle rounds
        std::string text = loadString(static_cast<StringId>(id));
        if (text.rfind(':', 0) == 0) text = city + text;  // a question after a city
        EXPECT_LE(textWidth(text), 505 - 36) << id << " " << text;
    }
    for (int entry = 11; entry <= 44; ++entry)
        EXPECT_LE(textWidth(loadString(StringId::MenuDescriptions, entry)), 505 - 36) << entry;
    for (int button = 1; button <= 7; ++button)
        EXPECT_LE(textWidth(loadString(StringId::HoverTexts, button)), 505 - 36) << button;
}

// Reports are wrapped in 180 pixels from y 26 of a 112-pixel window: five lines at most, with
// the longest names the computer's nations and the cities have.
TEST_F(EnglishTest, ReportsFitTheReportWindow) {
    const std::string city = longest(StringId::CityNames, kCityCount);
    const std::string nation = longest(StringId::NationNames, 5);
    auto text = [](std::initializer_list<std::string> parts) {
        std::string s;
        for (const std::string& p : parts) s += p;
        return s;
    };
    auto piece = [](StringId id) { return std::string(loadString(id)); };
    const std::string reports[] = {
        text({city, piece(StringId::Of), nation, piece(StringId::Army), city,
              piece(StringId::Invaded)}),
        text({piece(StringId::AttackersOf), nation, piece(StringId::Won), city, piece(StringId::Wa),
              nation, piece(StringId::RuledBy)}),
        text({city, piece(StringId::Of), nation, piece(StringId::ArmyLaunched)}),
        text({nation, piece(StringId::ArmysWeapon), city, piece(StringId::Hit)}),
        text({nation, piece(StringId::ArmysWeapon), city, piece(StringId::Intercepted)}),
        text({piece(StringId::SubsWeapon), city, piece(StringId::Hit)}),
        piece(StringId::UnknownSubLaunched),
        text({city, piece(StringId::Of), nation, piece(StringId::Threatens), city,
              piece(StringId::DemandStocks)}),
        text({city, piece(StringId::Of), nation, piece(StringId::Accepted), city,
              piece(StringId::Wa), nation, piece(StringId::RuledBy)}),
        text({city, piece(StringId::AttackSubOf), nation, piece(StringId::FoundMissileSub), nation,
              piece(StringId::MissileSubSunk)}),
        text({city, piece(StringId::MissileSubOf), nation, piece(StringId::Torpedoed)}),
    };
    for (const std::string& report : reports) EXPECT_LE(lines(report, 180), 5) << report;
}

}  // namespace

// The city list's headings are centred on columns 30 pixels apart in the 9-pixel face: each
// stays a pixel clear of its neighbours, and the first starts inside the table.
TEST_F(EnglishTest, CityListHeadingsStayInTheirColumns) {
    auto width = [](int k) { return textWidth(loadString(StringId::ColumnHeadings, k), 9); };
    EXPECT_GE(18 - width(0) / 2, 0);
    for (int k = 0; k + 1 < 13; ++k)
        EXPECT_LE((width(k) + 1) / 2 + (width(k + 1) + 1) / 2 + 1, 30)
            << loadString(StringId::ColumnHeadings, k) << " | "
            << loadString(StringId::ColumnHeadings, k + 1);
}
