// The market price chart: the candles of the months with prices, nothing
// for the empty ones, and the month labels ending at the current month.
#include "view/market_chart.h"

#include "view/palette.h"
#include "view_support.h"

namespace {

class MarketChartTest : public ViewTest {
  protected:
    void SetUp() override {
        ViewTest::SetUp();
        // No history: every point empty.
        for (auto& series : game.priceHistory)
            for (PricePoint& p : series) p = {0, 0, 0, 0};
    }
    Surface& chart() { return windowSurface(WindowId::Market); }
    PricePoint& goods(int k) { return game.priceHistory[kGoodsSeries][k]; }
    PricePoint& nuclear(int k) { return game.priceHistory[kNuclearMaterialSeries][k]; }
    // The current month's candles with some room around them.
    void expectCurrentMonth(const std::string& name) {
        drawPriceChart(chart());
        expectGolden(name, chart(), 34 + 15 * 12 - 12, 0, 26, kMarketHeight);
    }
};

// Right after a new game only the current month has prices: one flat bar
// of each colour above the last label.
TEST_F(MarketChartTest, NewGameShowsOneFlatBarOfEach) {
    game.month = 1;
    goods(12) = {9, 9, 9, 9};
    nuclear(12) = {25, 25, 25, 25};
    drawPriceChart(chart());
    expectGolden("market-new-game", chart(), 0, 0, kMarketWidth, kMarketHeight);
}

TEST_F(MarketChartTest, AMonthThatOnlyRoseIsHollow) {
    goods(12) = {8, 12, 12, 8};
    nuclear(12) = {22, 27, 27, 22};
    expectCurrentMonth("market-rose");
}

TEST_F(MarketChartTest, AMonthThatOnlyFellIsLightFilled) {
    goods(12) = {12, 8, 12, 8};
    nuclear(12) = {27, 22, 27, 22};
    expectCurrentMonth("market-fell");
}

// The wick covers every price of the month, though it closed where it opened.
TEST_F(MarketChartTest, AMonthThatCameBackHasItsWholeWick) {
    goods(12) = {10, 10, 14, 6};
    nuclear(12) = {24, 24, 28, 21};
    expectCurrentMonth("market-came-back");
}

// What each kind of month looks like inside its body, at the body's middle.
// (The goods body reaches under the nuclear material's left edge; the game's
// two prices lie far enough apart that they do not meet.)
TEST_F(MarketChartTest, BodiesByKindOfMonth) {
    const uint8_t blue = nearestPaletteIndex(rgb(0, 0, 255));
    const uint8_t lightBlue = nearestPaletteIndex(rgb(127, 127, 255));
    const uint8_t red = nearestPaletteIndex(rgb(255, 0, 0));
    const uint8_t lightRed = nearestPaletteIndex(rgb(255, 127, 127));
    const int x = 34 + 15 * 6;
    auto middle = [](const PricePoint& p) { return (150 - 3 * p.open + 152 - 3 * p.close) / 2; };
    struct Case {
        PricePoint goods, nuclear;
        uint8_t goodsInside, nuclearInside;
    };
    const Case cases[] = {
        {{4, 10, 10, 4}, {20, 26, 26, 20}, kWhite, kWhite},       // rose: hollow
        {{10, 4, 10, 4}, {26, 20, 26, 20}, lightBlue, lightRed},  // fell: light
    };
    for (const Case& c : cases) {
        goods(6) = c.goods;
        nuclear(6) = c.nuclear;
        drawPriceChart(chart());
        EXPECT_EQ(chart().at(x - 1, middle(c.goods)), c.goodsInside);
        EXPECT_EQ(chart().at(x + 4, middle(c.nuclear)), c.nuclearInside);
        // The bodies' edges carry the series' colours.
        EXPECT_EQ(chart().at(x - 5, middle(c.goods)), blue);
        EXPECT_EQ(chart().at(x + 2, middle(c.goods)), blue);
        EXPECT_EQ(chart().at(x, middle(c.nuclear)), red);
        EXPECT_EQ(chart().at(x + 7, middle(c.nuclear)), red);
    }
    // Open equal to close: a solid bar two rows high at that price.
    goods(6) = {8, 8, 8, 8};
    nuclear(6) = {24, 24, 24, 24};
    drawPriceChart(chart());
    for (int dy : {0, 1}) {
        EXPECT_EQ(chart().at(x - 1, 150 - 24 + dy), blue) << dy;
        EXPECT_EQ(chart().at(x + 4, 150 - 72 + dy), red) << dy;
    }
    EXPECT_NE(chart().at(x - 1, 149 - 24), blue);
    EXPECT_NE(chart().at(x - 1, 152 - 24), blue);
    EXPECT_NE(chart().at(x + 4, 149 - 72), red);
    EXPECT_NE(chart().at(x + 4, 152 - 72), red);
}

// A point whose close is 0 has no prices; whatever else it holds, the
// chart shows its background there.
TEST_F(MarketChartTest, EmptyPointsAreSkipped) {
    drawPriceChart(chart());
    const Surface empty = chart();
    goods(3) = {20, 0, 30, 10};
    nuclear(3) = {20, 0, 30, 10};
    drawPriceChart(chart());
    EXPECT_EQ(chart().pixels, empty.pixels);
}

// The labels run from the same month a year ago to this one.
TEST_F(MarketChartTest, LabelsEndAtTheCurrentMonth) {
    game.month = 7;
    drawPriceChart(chart());
    expectGolden("market-labels-july", chart(), 0, 146, kMarketWidth, 14);
}

}  // namespace
