// The world map: scroll offsets, the slide, the cities' looks, overlays,
// submarines, the click region and the blink.
#include <vector>

#include "input/pick_region.h"
#include "view/blink.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/map_overlays.h"
#include "view/map_view.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view_support.h"

namespace {

// Records the screen's left map column at every presented frame.
class SlideHost : public TestHost {
  public:
    void present(WindowId window) override {
        TestHost::present(window);
        if (window == WindowId::Main) frames.push_back(windowSurface(WindowId::Main).at(0, 0));
    }
    std::vector<int> frames;
};

class MapTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        setHost(&slideHost);
        loadGraphics();
        for (CityRecord& c : game.cities) c.mark = kMarkNormal;
        game.phase = Phase::PlayerTurn;
        game.inputMode = kInputIdle;
        game.actingCity = game.focusCity = 12;
    }
    // A map whose pixels show their column / 16 (plus 1, to keep clear of
    // black), to read offsets back.
    void stripedMap() {
        for (int y = 0; y < 240; ++y)
            for (int x = 0; x < 640; ++x) graphics.mapSurface.row(y)[x] = uint8_t(x / 16 + 1);
    }
    // One sea colour all over, so that pictures of what is drawn on the map
    // do not change with the map's artwork.
    void plainMap() {
        fillRect(graphics.mapSurface, 0, 0, 640, 240, nearestPaletteIndex(rgb(30, 74, 136)));
    }
    SlideHost slideHost;
};

}  // namespace

TEST_F(MapTest, OffsetsPutTheFocusInTheMiddleFifth) {
    struct Case {
        int focus, offset;
    };
    game.cities[3].missileSubCol = 39;  // column 4
    game.cities[3].attackSubCol = 2;    // column 0
    const Case cases[] = {{-1, 0}, {0, 384}, {34, 256}, {12, 0}, {35 + 3, 256}, {70 + 3, 384}};
    for (const Case& c : cases) EXPECT_EQ(mapOffset(c.focus), c.offset) << c.focus;
    EXPECT_EQ(cityScreenRects(0, 0).marker.left, 291);
    EXPECT_EQ(cityScreenRects(34, 34).marker.left, 371);
    // City 34's label ends where the map ends; unscrolled it stays at 640.
    EXPECT_EQ(cityScreenRects(12, 34).label.right, 640);
    EXPECT_EQ(toScreenRect(0, {256, 0, 384, 16}).right, 640);  // ends where the view begins
}

TEST_F(MapTest, SlideTakesTheShorterWayFrameByFrame) {
    stripedMap();
    struct Case {
        int from, to, frames, step;
    };
    // 0 -> 34: offsets 384 -> 256, back by 8 frames; 12 -> 34: 0 -> 256 in
    // 16 frames forward (exactly half way goes forward); 34 -> 12 back.
    const Case cases[] = {{0, 34, 8, -16}, {12, 34, 16, 16}, {34, 12, 16, -16}, {12, 15, 0, 0}};
    // Unwatched (korvane-sim), the slide skips its frames but not their time.
    for (const bool watched : {true, false})
        for (const Case& c : cases) {
            slideHost.watched = watched;
            game.focusCity = int16_t(c.from);
            slideHost.frames.clear();
            const uint32_t start = slideHost.now;
            showMap(screen(), c.to);
            ASSERT_EQ(int(slideHost.frames.size()), watched ? c.frames : 0)
                << c.from << "->" << c.to;
            for (std::size_t i = 0; i < slideHost.frames.size(); ++i)
                EXPECT_EQ((slideHost.frames[i] - 1) * 16,
                          (mapOffset(c.from) + int(i) * c.step + 640) % 640);
            EXPECT_GE(slideHost.now - start, uint32_t(13 * c.frames));
            EXPECT_EQ(game.focusCity, c.to);
            EXPECT_EQ((screen().at(0, 0) - 1) * 16, mapOffset(c.to));
        }
}

TEST_F(MapTest, CitiesShowTheirThreeLooks) {
    game.focusCity = 12;
    plainMap();
    drawMapStrip(screen(), 0);
    const auto [m, l] = cityScreenRects(12, 12);
    const int w = l.right - l.left;
    auto labelIs = [&](auto expected) {
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < w; ++x) {
                const uint8_t letter = graphics.labelMasks.at(x, 12 * 12 + y);
                const uint8_t outside = graphics.labelMasks.at(68 + x, 12 * 12 + y);
                const uint8_t map = graphics.mapSurface.at(l.left + x, l.top + y);
                if (screen().at(l.left + x, l.top + y) != expected(letter, outside, map))
                    return false;
            }
        return true;
    };
    const uint8_t red = 249;
    drawCity(screen(), 12, 1);
    expectGolden("city-look-1", screen(), l.left - 20, m.top - 4, 90, 30);
    EXPECT_TRUE(labelIs([](int letter, int outside, int map) {
        return letter ? 255 : outside ? map : 0;
    }));
    EXPECT_TRUE(sameBlock(screen(), m.left, m.top, graphics.partsBitmap, 432 + 8 * 1, 296, 8, 8));
    drawCity(screen(), 12, 2);
    expectGolden("city-look-2", screen(), l.left - 20, m.top - 4, 90, 30);
    EXPECT_TRUE(labelIs([&](int letter, int outside, int map) {
        return letter ? 255 : outside ? map : red;
    }));
    EXPECT_EQ(screen().at(m.left, m.top), kWhite);
    EXPECT_EQ(screen().at(m.right - 1, m.bottom - 1), kWhite);
    EXPECT_EQ(screen().at(m.left + 4, m.top + 4), graphics.partsBitmap.at(432 + 8 + 4, 296 + 4));
    drawCity(screen(), 12, 0);
    EXPECT_TRUE(labelIs([](int, int, int map) { return map; }));
    // Mark 0 keeps the coloured square (the frame of level 2 goes again).
    EXPECT_TRUE(sameBlock(screen(), m.left, m.top, graphics.partsBitmap, 432 + 8 * 1, 296, 8, 8));
    expectGolden("city-look-0", screen(), l.left - 20, m.top - 4, 90, 30);
}

TEST_F(MapTest, InformationOverlays) {
    CityRecord& london = game.cities[12];
    london.owner = kPlayerNation;
    london.troops = 250, london.ore = 9, london.uranium = 14, london.pollution = 149;
    game.cities[14].troops = 777;  // Berlin, not spied: hidden
    game.cities[14].pollution = 0;
    const auto l = cityScreenRects(12, 12).label;
    const auto b = cityScreenRects(12, 14).label;
    plainMap();
    for (int mode = 1; mode <= 4; ++mode) {
        drawMapStrip(screen(), 0);
        drawInfoOverlay(screen(), mode);
        if (mode == 3) continue;
        expectGolden("overlay-" + std::to_string(mode), screen(), 280, 40, 130, 40);
    }
    // Pollution: London's full bar is 32 long, Berlin's box stays black.
    drawMapStrip(screen(), 0);
    drawInfoOverlay(screen(), 4);
    EXPECT_EQ(screen().at(l.left + 2, l.top + 11 + 2), pollutionColour(149));
    EXPECT_EQ(screen().at(l.left + 33, l.top + 11 + 8), pollutionColour(149));
    EXPECT_EQ(screen().at(l.left + 34, l.top + 11 + 2), kBlack);
    EXPECT_EQ(screen().at(b.left + 2, b.top + 11 + 2), kBlack);
}

TEST_F(MapTest, SubmarineOverlayShowsOnlyThePlayersSubmarines) {
    CityRecord& own = game.cities[12];
    own.owner = kPlayerNation;
    own.hasMissileSub = 1, own.missileSubRow = 3, own.missileSubCol = 18;
    CityRecord& other = game.cities[15];
    other.owner = 1;
    other.hasAttackSub = 1, other.attackSubRow = 5, other.attackSubCol = 20;
    drawMapStrip(screen(), 0);
    Surface before = screen();
    drawInfoOverlay(screen(), 3);
    EXPECT_FALSE(sameBlock(screen(), 18 * 16, 3 * 16 - 2, before, 18 * 16, 3 * 16 - 2, 16, 16));
    EXPECT_TRUE(sameBlock(screen(), 20 * 16, 5 * 16, before, 20 * 16, 5 * 16, 16, 16));
}

TEST_F(MapTest, SubmarinesBlinkOverTheirSavedBackground) {
    CityRecord& c = game.cities[12];
    c.owner = kPlayerNation;
    c.hasMissileSub = 1, c.missileSubRow = 0, c.missileSubCol = 18;  // partly above the map
    c.hasAttackSub = 1, c.attackSubRow = 4, c.attackSubCol = 19;
    game.focusCity = 12;
    showMap(screen(), 12);
    const Surface clean = screen();
    drawCitySubs(screen(), 12, true);
    EXPECT_NE(screen().pixels, clean.pixels);
    drawCitySubs(screen(), 12, false);
    EXPECT_EQ(screen().pixels, clean.pixels);
    // A focus on the attack submarine handles only that one.
    game.focusCity = 70 + 12;
    drawCitySubs(screen(), 12, true);
    EXPECT_TRUE(sameBlock(screen(), 18 * 16, 0, clean, 18 * 16, 0, 16, 14));
    EXPECT_FALSE(sameBlock(screen(), 19 * 16, 64, clean, 19 * 16, 64, 16, 16));
}

TEST_F(MapTest, SeaCellChoiceHatchesLandAndFramesSeaCells) {
    game.inputMode = kInputSeaCell;
    stripedMap();
    showMap(screen(), 12);
    int land = -1, sea = -1;
    for (int i = kSeaCells - 1; i >= 0; --i) (SeaGrid[i] ? sea : land) = i;
    ASSERT_GE(land, 0);
    ASSERT_GE(sea, 0);
    auto at = [&](int cell, int dx, int dy) {
        return screen().at(cell % kSeaCols * 16 + dx, cell / kSeaCols * 16 + dy);
    };
    EXPECT_EQ(at(land, 1, 0), kBlack);  // odd pixels darkened
    EXPECT_NE(at(land, 2, 0), kBlack);
    EXPECT_EQ(at(sea, 1, 0), kBlack);  // the sea cell's frame
    EXPECT_NE(at(sea, 5, 6), kBlack);  // its inside is left alone
    EXPECT_NE(at(sea, 6, 5), kBlack);
}

TEST_F(MapTest, RangeChoiceHatchesOutsideTheCircle) {
    stripedMap();
    showMap(screen(), 12);
    const Surface plain = screen();
    auto hatched = [&](int x, int y) { return screen().at(x, y) != plain.at(x, y); };
    game.inputMode = kInputNuclearTarget;
    game.cities[12].nuclearTech = 250;  // range 0: everything is out of reach
    showMap(screen(), 12);
    EXPECT_TRUE(hatched(1, 0));
    const auto m = cityScreenRects(12, 12).marker;
    EXPECT_TRUE(hatched(m.left + 20, m.top + 1) || hatched(m.left + 21, m.top + 1));
    game.cities[12].nuclearTech = 9999;  // range 493: all the map within reach
    showMap(screen(), 12);
    EXPECT_EQ(screen().pixels, plain.pixels);
    game.cities[12].nuclearTech = 350;  // range 50
    showMap(screen(), 12);
    const int cx = (m.left + m.right) / 2, cy = (m.top + m.bottom) / 2;
    EXPECT_FALSE(hatched(cx + 45, cy) || hatched(cx + 45, cy + 1));
    EXPECT_TRUE(hatched(cx + 55, cy) || hatched(cx + 55, cy + 1));
    EXPECT_TRUE(hatched(cx, cy + 55) || hatched(cx, cy + 56));
}

TEST_F(MapTest, IdleRegionFollowsTheFocusAndOverlay) {
    game.actingCity = game.focusCity = 12;
    game.infoMode = kNoOverlay;
    buildIdlePickRegion();
    EXPECT_EQ(game.pickRegion.size(), 2u + 7u + 70u);
    EXPECT_TRUE(inPickRegion(20, 260));   // the menu bar
    EXPECT_TRUE(inPickRegion(600, 410));  // 何もしない
    const auto m = cityScreenRects(12, 20).marker;
    EXPECT_TRUE(inPickRegion(m.left, m.top));
    game.focusCity = 20;  // looking at another city
    buildIdlePickRegion();
    EXPECT_FALSE(inPickRegion(20, 260));
    EXPECT_FALSE(inPickRegion(600, 410));
    EXPECT_TRUE(inPickRegion(400, 260));  // the overlay switches stay
    game.infoMode = kSubmarineOverlay;    // submarines: no city can be clicked
    buildIdlePickRegion();
    EXPECT_EQ(game.pickRegion.size(), 7u);
    slideHost.pointer = {400, 260, false};
    buildIdlePickRegion();
    EXPECT_EQ(slideHost.cursor, CursorShape::Game);
    clearPickRegion();
    EXPECT_TRUE(game.pickRegion.empty());
    EXPECT_EQ(slideHost.cursor, CursorShape::Arrow);
}

TEST_F(MapTest, BlinkAlternatesTheLabelAtTheCaretRate) {
    game.actingCity = 12;
    game.phase = Phase::PlayerTurn, game.phaseStep = 2;
    showMap(screen(), 12);
    const auto l = cityScreenRects(12, 12).label;
    auto labelShown = [&] {
        return !sameBlock(screen(), l.left, l.top, graphics.mapSurface, l.left, l.top,
                          l.right - l.left, 12);
    };
    game.blinkDue = 0;
    game.blinkPhase = 0;
    blinkStep(screen());
    EXPECT_FALSE(labelShown());
    EXPECT_EQ(game.blinkDue, slideHost.now + 530);
    blinkStep(screen());  // not due yet
    EXPECT_FALSE(labelShown());
    slideHost.now += 530;
    blinkStep(screen());
    EXPECT_TRUE(labelShown());
    // The amount cursor blinks under the next digit.
    game.inputMode = kInputAmount;
    game.digitCount = 2;
    slideHost.now += 530;
    blinkStep(screen());
    EXPECT_EQ(screen().at(534 + 16, 419), panelColour());
    slideHost.now += 530;
    blinkStep(screen());
    EXPECT_EQ(screen().at(534 + 16, 419), kBlack);
    // No focus: nothing blinks and the time is kept.
    game.focusCity = -1;
    const uint32_t due = game.blinkDue;
    slideHost.now += 5000;
    blinkStep(screen());
    EXPECT_EQ(game.blinkDue, due);
}

TEST_F(MapTest, NoFocusShowsTheMapUnscrolled) {
    stripedMap();
    game.focusCity = 0;  // scrolled by 384
    showMap(screen(), -1);
    EXPECT_EQ(game.focusCity, -1);
    EXPECT_EQ(screen().at(0, 100), 1);       // map column 0 at the left edge
    EXPECT_EQ(slideHost.frames.size(), 0u);  // no slide
}

TEST_F(MapTest, AComputerCitysSubmarineBlinksOnlyWhenSpied) {
    CityRecord& c = game.cities[18];                              // Moscow, a computer city
    c.hasAttackSub = 1, c.attackSubRow = 5, c.attackSubCol = 24;  // clear of any label
    game.actingCity = 12;
    game.phase = Phase::PlayerTurn, game.phaseStep = 2;
    for (const bool spied : {false, true}) {
        c.spied = spied;
        showMap(screen(), 18);
        const Surface before = screen();
        game.blinkPhase = 0;
        game.blinkDue = 0;
        blinkStep(screen());  // the showing half
        const ScreenRect s = toScreenRect(18, attackSubSquare(18));
        EXPECT_EQ(!sameBlock(screen(), s.left, s.top, before, s.left, s.top, 16, 16), spied);
    }
}
