// The small drawing helpers: digits, bars, stars, icons, the map strip.
#include "view/drawing.h"
#include "rules/formulas.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view_support.h"

// Only the low digits are kept (12345 in four places shows 2345), shorter values are padded with
// leading blanks, zero still shows one digit, and -1 fills the whole field with asterisks.
TEST_F(ViewTest, NumbersShowLowDigitsBlanksAndAsterisks) {
    struct Case {
        int digits, value;
        const char* shown;
    };
    const Case cases[] = {{4, 2010, "2010"},  {4, 7, "   7"}, {4, 0, "   0"},    {4, -1, "****"},
                          {4, 12345, "2345"}, {2, 10, "10"},  {6, -1, "******"}, {3, 100, "100"}};
    for (const Case& c : cases) {
        drawNumber(screen(), 100, 300, c.digits, c.value);
        EXPECT_EQ(readNumber(screen(), 100, 300, c.digits), c.shown) << c.value;
    }
}

TEST_F(ViewTest, SmallNumbersPlaceTheirPoint) {
    struct Case {
        int decimals, value;
        const char* shown;
    };
    // The value is in tenths or hundredths: 123 with one decimal reads 12.3, and 5 with two reads
    // 0.05, with a zero before the point; zero decimals draw no point at all.
    const Case cases[] = {{1, 123, " 12.3"}, {1, 5, "  0.5"},   {1, 0, "  0.0"}, {1, -1, "***.*"},
                          {0, 30, "  30"},   {0, 1234, "1234"}, {2, 5, " 0.05"}};
    for (const Case& c : cases) {
        // Each case starts from a black field, so what is read back comes from this draw alone.
        fillRect(screen(), 100, 300, 40, 14, kBlack);
        drawSmallNumber(screen(), 100, 300, c.decimals, c.value);
        EXPECT_EQ(readSmallNumber(screen(), 100, 300, c.decimals), c.shown) << c.value;
    }
}

// The bar's length follows the figure: 0 leaves the whole width in the panel colour, 1 lights only
// the first pixel in near-blue, and 149 of 149 ends in pure red.
TEST_F(ViewTest, PollutionBarGrowsFromBlueToRed) {
    const int x = 100, y = 300, width = 149;
    const uint8_t panel = panelColour();
    drawPollutionBar(screen(), 0, x, y, width);
    for (int i = 0; i < width; ++i) EXPECT_EQ(screen().at(x + i, y + 5), panel);
    drawPollutionBar(screen(), 149, x, y, width);
    EXPECT_EQ(screen().at(x + width - 1, y + 9), nearestPaletteIndex(rgb(255, 0, 0)));
    drawPollutionBar(screen(), 1, x, y, width);
    EXPECT_EQ(screen().at(x, y), nearestPaletteIndex(rgb(1, 0, 253)));
    EXPECT_EQ(screen().at(x + 1, y), panel);
    // A figure beyond the rules' range still stays within the bar.
    drawPollutionBar(screen(), 400, x, y, 125);
    EXPECT_EQ(screen().at(x + 124, y), nearestPaletteIndex(rgb(255, 0, 0)));
    EXPECT_EQ(screen().at(x + 125, y), panel);
}

// The star for position s stands at x 132 - 16s, so the stars fill from the right: two stars cover
// x 132 and 116 and leave x 100 empty.
TEST_F(ViewTest, StarsStandRightAligned) {
    // Strong, middling and weak cities: the weaker, the more stars.
    struct Case {
        int troops, stars;
    };
    CityRecord& c = game.cities[0];
    c.economy = 100, c.population = 100, c.ore = 0, c.uranium = 0;
    for (const Case k : {Case{500, 1}, Case{120, 2}, Case{0, 3}}) {
        c.troops = int16_t(k.troops);
        const int rating = cityRating(c.economy, c.population, c.troops, c.ore, c.uranium);
        // Guards the rating formula first, so that a star failure below points at the drawing.
        ASSERT_EQ(rating + 1, k.stars);
        fillRect(screen(), 100, 300, 48, 16, kBlack);
        drawRatingStars(screen(), 0, 100, 300);
        for (int s = 0; s < 3; ++s) {
            const bool starred =
                sameBlock(screen(), 100 + 32 - 16 * s, 300, graphics.iconBitmap, 340, 0, 16, 16);
            EXPECT_EQ(starred, s < k.stars) << k.troops << " star " << s;
        }
    }
}

// A clear mask pixel lets the icon's pixel through; a set one keeps the 0x55 background.
TEST_F(ViewTest, IconsArePutThroughTheirMasks) {
    fillRect(screen(), 0, 300, 64, 16, 0x55);
    drawIcon(screen(), 10, 300, kMissileSubIcon);
    drawIcon(screen(), 30, 300, kWarheadIcon);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool inside = graphics.iconMaskBitmap.at(288 + x, y) == 0;
            EXPECT_EQ(screen().at(10 + x, 300 + y),
                      inside ? graphics.iconBitmap.at(288 + x, y) : 0x55);
        }
    EXPECT_EQ(screen().at(38, 300), 0x55);  // the pip is 8 wide
}

// With an offset of 128, map columns 128 to 639 fill screen x 0 to 511, and map columns 0 to 127
// wrap round to x 512 to 639.
TEST_F(ViewTest, MapStripWrapsAroundTheCylinder) {
    const Surface& map = graphics.mapSurface;
    drawMapStrip(screen(), 0);
    EXPECT_TRUE(sameBlock(screen(), 0, 0, map, 0, 0, 640, 240));
    drawMapStrip(screen(), 128);
    EXPECT_TRUE(sameBlock(screen(), 0, 0, map, 128, 0, 512, 240));
    EXPECT_TRUE(sameBlock(screen(), 512, 0, map, 0, 0, 128, 240));
}

TEST_F(ViewTest, BattlePictureShakesInsideItsFrame) {
    Surface& map = graphics.mapSurface;
    for (int y = 288; y < 381; ++y)
        for (int x = 225; x < 415; ++x) map.row(y)[x] = uint8_t(x * 3 + y);
    // The shake of (1, -1) makes screen pixel (x, y) show map pixel (x + 1, y - 1); the distinct
    // pattern above lets the test check that shift.
    drawBattlePicture(screen(), 1, -1);
    EXPECT_EQ(screen().at(226, 289), map.at(227, 288));
    EXPECT_EQ(screen().at(413, 379), map.at(414, 378));
    EXPECT_EQ(screen().at(414, 289), 0);  // 188 wide
}
