// The screens in English as the player sees them, a golden image of each panel and window: the
// title, the play screen, the menu open at each category, the battle and opening panels, the
// small windows and both endings. Set KORVANE_SCREENSHOTS to a folder to get each at twice the
// size as well.
#include <cstdlib>
#include <string>

#include "core/text.h"
#include "phases/paint.h"
#include "resolution/endings.h"
#include "resources/strings.h"
#include "view/city_list.h"
#include "view/graphics.h"
#include "view/map_geometry.h"
#include "view/map_view.h"
#include "view/market_chart.h"
#include "view/menu_table.h"
#include "view/panel_buttons.h"
#include "view/raster.h"
#include "view_support.h"

namespace {

class EnglishScreens : public ViewTest {
  protected:
    void SetUp() override {
        setLanguage(Language::English);
        ViewTest::SetUp();
        game.actingCity = game.focusCity = 29;  // Tokyo
        CityRecord& c = game.cities[29];
        c.owner = kPlayerNation, c.mark = kMarkHighlighted;
        c.budget = 1500, c.goods = 830, c.economy = 120, c.population = 4500;
        c.troops = 250, c.armament = 77, c.nuclearMaterial = 12, c.nuclearWeapons = 3;
        c.nuclearTech = 640, c.ore = 15, c.uranium = 7, c.pollution = 60;
        c.hasMissileSub = 1, c.missileSubLoad = 2, c.hasAttackSub = 1;
        game.goodsPrice() = 84, game.nuclearMaterialPrice() = 231;
        copyText(game.playerNationName(), loadString(StringId::DefaultNation), kNameSize);
    }
    void TearDown() override {
        ViewTest::TearDown();
        setLanguage(Language::Japanese);
    }
    // The golden image of part of a window, and its screenshot when asked for.
    void expectShown(const std::string& name, const Surface& s, int x, int y, int w, int h) {
        expectGolden("en-" + name, s, x, y, w, h);
        if (const char* shots = std::getenv("KORVANE_SCREENSHOTS")) {
            Surface part(w, h);
            blit(part, 0, 0, s, x, y, w, h);
            writeScreenshot(part, std::string(shots) + "/en-" + name + ".png", 2);
        }
    }
    // The map above the panel, and the panel.
    void expectMapAndPanel(const std::string& name) {
        expectShown(name + "-map", screen(), 0, 0, kMapWidth, kMapHeight);
        expectShown(name + "-panel", screen(), 0, kPanelTop, 640, 442 - kPanelTop);
    }
    void playerTurn() {
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
        game.inputMode = kInputIdle;
        copyText(game.commandTitle, loadString(StringId::ChooseCommand), kTextSize);
    }
};

}  // namespace

TEST_F(EnglishScreens, Title) {
    game.phase = Phase::Title;
    paintWindow(WindowId::Main);
    // The title picture above the map, on black.
    expectShown("title", screen(), 120, 0, 400, 180);
    expectShown("title-map", screen(), 0, 180, kMapWidth, kMapHeight);
    EXPECT_EQ(
        litPixelsOutside(screen(), {{120, 0, 520, 180}, {0, 180, kMapWidth, 180 + kMapHeight}}), 0);
}

TEST_F(EnglishScreens, PlayScreen) {
    playerTurn();
    paintWindow(WindowId::Main);
    expectMapAndPanel("play");
}

// The command menu open at each category: the category highlighted, its column, and the first
// entry that opens a further column highlighted with that column beside it.
TEST_F(EnglishScreens, MenuOpenAtEachCategory) {
    const char* names[] = {"economy", "military", "nuclear", "submarines", "diplomacy"};
    for (int category = 11; category <= 15; ++category) {
        playerTurn();
        paintWindow(WindowId::Main);
        drawMenuImage(screen(), category, 0, kMenuPressedShift);
        const MenuEntry& m = menuTable[category];
        bool opened = false;
        for (int e = m.firstChild; e < m.firstChild + m.childCount; ++e) {
            const bool opens = menuTable[e].childCount > 0 && !opened;
            drawMenuImage(screen(), e, 0, opens ? kMenuPressedShift : 0);
            if (!opens) continue;
            opened = true;
            const MenuEntry& sub = menuTable[e];
            for (int s = sub.firstChild; s < sub.firstChild + sub.childCount; ++s)
                drawMenuImage(screen(), s);
        }
        expectShown(std::string("menu-") + names[category - 11], screen(), 0, 240, 640, 202);
    }
}

TEST_F(EnglishScreens, BattlePanel) {
    playerTurn();
    game.inputMode = kInputBattle;
    game.actingCity = 26;  // Beijing attacks Tokyo
    game.cities[26].armament = 40;
    game.battleRound = 12;
    game.attackingTroops = 75;
    game.startAttackers = 100;
    game.startDefenders = 300;
    paintWindow(WindowId::Main);
    expectShown("battle", screen(), 0, 240, 640, 202);
}

TEST_F(EnglishScreens, OpeningPanelAndIntroduction) {
    game.phase = Phase::Opening;
    game.phaseStep = 3;
    game.inputMode = kInputOpening;
    game.actingCity = game.focusCity = 9;  // Rio de Janeiro, the longest name
    game.cities[29].owner = 3, game.cities[29].mark = kMarkDimmed;
    paintWindow(WindowId::Main);
    expectMapAndPanel("opening");
    game.phaseStep = kOpeningIndependence;
    paintWindow(WindowId::Main);
    expectShown("opening-introduction", screen(), 0, 240, 640, 202);
}

TEST_F(EnglishScreens, SmallWindows) {
    game.year = 2011, game.month = 7;
    paintWindow(WindowId::Date);
    expectShown("date-window", windowSurface(WindowId::Date), 0, 0, 176, 48);

    game.reportPicture = 120;
    copyText(game.reportText, loadString(StringId::Peace), kTextSize);
    paintWindow(WindowId::Report);
    expectShown("report-window", windowSurface(WindowId::Report), 0, 0, 320, 112);

    for (auto& series : game.priceHistory)
        for (PricePoint& p : series) p = {0, 0, 0, 0};
    game.priceHistory[kGoodsSeries][12] = {9, 12, 8, 11};
    game.priceHistory[kNuclearMaterialSeries][12] = {25, 30, 22, 28};
    paintWindow(WindowId::Market);
    expectShown("market", windowSurface(WindowId::Market), 0, 0, kMarketWidth, kMarketHeight);

    refreshCityList();
    drawCityList(windowSurface(WindowId::CityList));
    expectShown("city-list-header", listPaneSurface(ListPane::Header), 0, 0, kListTableWidth, 18);
    expectShown("city-list-names", listPaneSurface(ListPane::Names), 0, 0, 96, 5 * 12);
}

// Each line of the unification as it stands when the next one is due, and the destruction: the
// text beside the ending's picture, on black.
TEST_F(EnglishScreens, Endings) {
    const ScreenRect picture = {20, 100, 244, 324}, text = {260, 100, 640, 424};
    auto expectText = [&](const std::string& name) {
        expectShown(name, screen(), text.left, text.top, text.right - text.left,
                    text.bottom - text.top);
        EXPECT_EQ(litPixelsOutside(screen(), {picture, text}), 0) << name;
    };
    for (CityRecord& c : game.cities) c.owner = kPlayerNation;
    game.year = 2013, game.month = 7;
    game.phase = Phase::Unification;
    game.phaseStep = 0;
    const char* lines[] = {"date", "unified", "peace", "this-war", "history", "the-end"};
    for (const char* line : lines) {
        unificationPhase();
        expectText(std::string("unification-") + line);
    }
    expectShown("unification-picture", screen(), picture.left, picture.top, 222, 224);
    game.phase = Phase::Destruction;
    game.phaseStep = 0;
    destructionPhase();
    expectText("destruction");
    expectShown("destruction-picture", screen(), picture.left, picture.top, 224, 224);
}

// An English label is as wide as its name's silhouette and grows away from its marker, or from
// the edge it shares with the marker above it; on the map no label covers another, nor a marker
// (its own no more than its Japanese label does).
TEST_F(EnglishScreens, MapLabelsGrowAwayFromTheirMarkersAndOverlapNothing) {
    auto fromMap = [](const MapRect& r) { return ScreenRect{r.left, r.top, r.right, r.bottom}; };
    auto overlap = [](const ScreenRect& a, const ScreenRect& b) {
        return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
    };
    enum Grows { Rightwards, Leftwards, BothWays };
    const struct {
        int city;
        Grows grows;
    } cases[] = {
        {25, Rightwards}, {2, Leftwards}, {16, BothWays}};  // Hong Kong, Anchorage, Cape Town
    for (const auto& c : cases) {
        SCOPED_TRACE(loadString(StringId::CityNames, c.city));
        const ScreenRect japanese = fromMap(game.cities[c.city].labelRect);
        const ScreenRect english = labelMapRect(c.city);
        const int w = graphics.labelWidths[c.city];
        const int left = c.grows == Rightwards  ? japanese.left
                         : c.grows == Leftwards ? japanese.right - w
                                                : (japanese.left + japanese.right - w) / 2;
        EXPECT_EQ(english.left, left);
        EXPECT_EQ(english.right, left + w);
    }
    for (int a = 0; a < kCityCount; ++a) {
        const ScreenRect label = labelMapRect(a);
        EXPECT_GT(graphics.labelWidths[a], 0);
        EXPECT_TRUE(label.left >= 0 && label.right <= kMapWidth)
            << loadString(StringId::CityNames, a);
        const ScreenRect marker = fromMap(game.cities[a].markerRect);
        EXPECT_TRUE(!overlap(label, marker) || overlap(fromMap(game.cities[a].labelRect), marker))
            << loadString(StringId::CityNames, a) << " over its marker";
        for (int b = 0; b < kCityCount; ++b) {
            if (b == a) continue;
            EXPECT_FALSE(overlap(label, fromMap(game.cities[b].markerRect)))
                << loadString(StringId::CityNames, a) << " over " << b;
            EXPECT_FALSE(overlap(label, labelMapRect(b)))
                << loadString(StringId::CityNames, a) << " over "
                << loadString(StringId::CityNames, b);
        }
    }
}

// A label's blink takes it off again down to the map, over all of its English width.
TEST_F(EnglishScreens, ALabelTakenOffLeavesTheMap) {
    playerTurn();
    paintWindow(WindowId::Main);
    for (int city : {2, 16, 25}) {  // growing leftwards, both ways, rightwards
        const ScreenRect l = cityScreenRects(game.focusCity, city).label;
        const ScreenRect m = labelMapRect(city);
        drawCity(screen(), city, 2);
        EXPECT_FALSE(sameBlock(screen(), l.left, l.top, graphics.mapSurface, m.left, m.top,
                               l.right - l.left, 12));
        drawCity(screen(), city, 0);
        EXPECT_TRUE(sameBlock(screen(), l.left, l.top, graphics.mapSurface, m.left, m.top,
                              l.right - l.left, 12))
            << loadString(StringId::CityNames, city);
    }
}
