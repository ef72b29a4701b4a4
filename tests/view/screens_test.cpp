// Whole window pictures: the title screen, the play screen, the date window,
// and which picture paintWindow draws in each phase.
#include <cstdlib>

#include "core/text.h"
#include "phases/paint.h"
#include "view/bmp.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view/title_screen.h"
#include "view_support.h"

TEST_F(ViewTest, TitleScreenShowsPictureMapAndLabels) {
    game.phase = Phase::Title;
    paintWindow(WindowId::Main);
    EXPECT_EQ(host.presents[WindowId::Main], 1);
    const Bitmap title = loadBitmapResource(kTitleBitmap);
    const Bitmap map = loadBitmapResource(kWorldMapBitmap);
    ASSERT_FALSE(title.pixels.empty());
    EXPECT_TRUE(sameBlock(screen(), 120, 0, title.pixels, 0, 0, 400, 180));
    for (int y = 0; y < 180; ++y)
        for (int x : {0, 119, 520, 639}) ASSERT_EQ(screen().at(x, y), kBlack);
    for (int y = 420; y < 442; ++y)
        for (int x = 0; x < 640; ++x) ASSERT_EQ(screen().at(x, y), kBlack);
    // The map is the world map resource wherever no city is drawn on it.
    Surface expected = screen();
    blit(expected, 0, 180, map.pixels, 0, 0, 640, 240);
    int differing = 0;
    for (int y = 180; y < 420; ++y)
        for (int x = 0; x < 640; ++x) differing += screen().at(x, y) != expected.at(x, y);
    EXPECT_GT(differing, 0);
    EXPECT_LT(differing, 35 * (64 + 68 * 12));
    // Every city: its owner's square, its label white on black.
    for (int id = 0; id < kCityCount; ++id) {
        const CityRecord& c = game.cities[id];
        EXPECT_TRUE(sameBlock(screen(), c.markerRect.left, c.markerRect.top + 180,
                              graphics.partsBitmap, 432 + 8 * c.owner, 296, 8, 8))
            << id;
        int letters = 0, silhouette = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < c.labelRect.right - c.labelRect.left; ++x) {
                const uint8_t v = screen().at(c.labelRect.left + x, c.labelRect.top + 180 + y);
                if (graphics.labelMasks.at(x, 12 * id + y))
                    letters += v == kWhite;
                else if (!graphics.labelMasks.at(68 + x, 12 * id + y))
                    silhouette += v == kBlack;
            }
        EXPECT_GT(letters, 10) << id;
        EXPECT_GT(silhouette, 10) << id;
    }
}

TEST_F(ViewTest, PlayScreenDrawsMapPanelAndMessages) {
    game.phase = Phase::PlayerTurn;
    game.phaseStep = 2;
    game.inputMode = kInputIdle;
    game.actingCity = game.focusCity = 29;  // Tokyo
    game.cities[29].owner = kPlayerNation;
    game.cities[29].mark = kMarkHighlighted;
    game.goodsPrice() = 84, game.nuclearMaterialPrice() = 231;
    copyText(game.commandTitle, "命令を選択してください", kTextSize);
    paintWindow(WindowId::Main);
    EXPECT_EQ(readNumber(screen(), 24, 291, 4), "2010");
    EXPECT_TRUE(sameBlock(screen(), 136, 291, graphics.cityNameStrip, 0, 16 * 29, 128, 16));
    EXPECT_TRUE(sameBlock(screen(), 518, 396, graphics.partsBitmap, 0, 0, 108, 32));
    const std::string shots =
        std::getenv("KORVANE_SCREENSHOTS") ? std::getenv("KORVANE_SCREENSHOTS") : "";
    if (!shots.empty()) writeScreenshot(screen(), shots + "/play.png", 2);

    // In a battle the battle panel and the picture's frame come instead.
    game.inputMode = kInputBattle;
    game.actingCity = 26;
    game.focusCity = 29;
    game.battleRound = 3;
    paintWindow(WindowId::Main);
    EXPECT_TRUE(sameBlock(screen(), 518, 396, graphics.partsBitmap, 324, 0, 108, 32));
    EXPECT_EQ(readNumber(screen(), 120, 256, 2), " 3");
    if (!shots.empty()) writeScreenshot(screen(), shots + "/battle.png", 2);
}

TEST_F(ViewTest, DateWindowShowsTheSeason) {
    struct Case {
        int month, season;
    };
    for (const Case c : {Case{12, 3}, Case{1, 3}, Case{2, 3}, Case{3, 0}, Case{5, 0}, Case{6, 1},
                         Case{9, 2}, Case{11, 2}}) {
        game.month = int16_t(c.month);
        game.year = 2011;
        paintWindow(WindowId::Date);
        const Surface& s = windowSurface(WindowId::Date);
        EXPECT_TRUE(sameBlock(s, 8, 8, graphics.partsBitmap, 304 + 32 * c.season, 296, 32, 32))
            << c.month;
        EXPECT_EQ(readNumber(s, 64, 16, 4), "2011");
        std::string month = c.month < 10 ? " " : "";  // right-aligned in two places
        month += std::to_string(c.month);
        EXPECT_EQ(readNumber(s, 120, 16, 2), month);
    }
    EXPECT_GE(host.presents[WindowId::Date], 8);
}

TEST_F(ViewTest, OpeningPanelShowsTheCityUnderConsideration) {
    game.phase = Phase::Opening;
    game.phaseStep = 3;
    game.inputMode = kInputOpening;
    game.actingCity = game.focusCity = 7;
    paintWindow(WindowId::Main);
    EXPECT_TRUE(sameBlock(screen(), 322, 267, graphics.cityNameStrip, 0, 16 * 7, 128, 16));
    EXPECT_TRUE(sameBlock(screen(), 518, 396, graphics.partsBitmap, 432, 0, 108, 32));  // 決定
    const char* shots = std::getenv("KORVANE_SCREENSHOTS");
    if (shots) writeScreenshot(screen(), std::string(shots) + "/opening.png", 2);
    // During the introduction the panel is black with the first line.
    game.phaseStep = 7;
    paintWindow(WindowId::Main);
    EXPECT_EQ(screen().at(5, 250), kBlack);
    int white = 0;
    for (int x = 0; x < 640; ++x)
        for (int y = 300; y < 318; ++y) white += screen().at(x, y) == kWhite;
    EXPECT_GT(white, 100);
    for (int x = 0; x < 640; ++x)
        for (int y = 350; y < 368; ++y) ASSERT_EQ(screen().at(x, y), kBlack);
}

TEST_F(ViewTest, ReportWindowShowsItsPictureAndText) {
    game.reportPicture = 118;
    copyText(game.reportText, "ホノルルの攻撃原潜がレッド国軍のミサイル原潜を発見しました。",
             kTextSize);
    paintWindow(WindowId::Report);
    const Surface& s = windowSurface(WindowId::Report);
    Surface picture;
    picture = Surface(96, 96);
    drawBitmapResource(picture, 118, 0, 0, 96, 96);
    EXPECT_TRUE(sameBlock(s, 8, 8, picture, 0, 0, 96, 96));
    // The text is wrapped into (120,26)-(300,90): black on its first lines,
    // nothing of it to the right of the box.
    auto blackIn = [&](int x0, int y0, int x1, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += s.row(y)[x] == kBlack;
        return n;
    };
    Surface empty(320, 112);
    drawBitmapResource(empty, 112, 0, 0, 320, 112);
    const int background = [&] {
        int n = 0;
        for (int y = 26; y < 58; ++y)
            for (int x = 120; x < 300; ++x) n += empty.row(y)[x] == kBlack;
        return n;
    }();
    EXPECT_GT(blackIn(120, 26, 300, 58), background + 200);
    EXPECT_EQ(blackIn(301, 26, 320, 58), [&] {
        int n = 0;
        for (int y = 26; y < 58; ++y)
            for (int x = 301; x < 320; ++x) n += empty.row(y)[x] == kBlack;
        return n;
    }());
    EXPECT_EQ(host.presents[WindowId::Report], 1);
}

// The introduction's line with a nation name longer than the dialog allows
// stays on the black panel between its margins.
TEST_F(ViewTest, OpeningLineWithALongNameStaysInItsField) {
    std::string name;
    for (int i = 0; i < 59; ++i) name += "ア";
    copyText(game.playerNationName(), (name + "国").c_str(), kNameSize);
    game.phase = Phase::Opening;
    game.phaseStep = kOpeningIndependence;
    game.actingCity = game.focusCity = 7;
    paintWindow(WindowId::Main);
    const ScreenRect field = introductionLineField(350);
    int white = 0;
    for (int y = kPanelTop; y < 442; ++y)
        for (int x = 0; x < 640; ++x) {
            // Outside the field (the first line above it aside) all is black.
            const bool elsewhere = (y < 300 || y >= 330) && !field.contains(x, y);
            if (elsewhere) {
                ASSERT_EQ(screen().at(x, y), kBlack) << x << "," << y;
            }
            white += field.contains(x, y) && screen().at(x, y) == kWhite;
        }
    EXPECT_GT(white, 500);
    expectGolden("opening-long-name", screen(), 0, kPanelTop, 640, 442 - kPanelTop);
}
