#include "view/market_chart.h"

#include <string>

#include "core/state.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/palette.h"
#include "view/raster.h"

namespace {

constexpr int kMarketChartBitmap = 173;
constexpr int kLabelFont = 11;

// One price unit is 3 pixels; a shape's top edge and its bottom edge (just
// outside) for a price.
int top(int price) {
    return 150 - 3 * price;
}
int bottom(int price) {
    return 152 - 3 * price;
}

// Fills (left, topY)-(right, bottomY), right and bottom outside.
void fillBetween(Surface& dc, int left, int topY, int right, int bottomY, uint8_t index) {
    fillRect(dc, left, topY, right - left, bottomY - topY, index);
}

struct CandleStyle {
    int wickLeft, bodyLeft;  // from the month's middle
    uint8_t colour, light;
};

void drawCandle(Surface& dc, int x, const PricePoint& p, const CandleStyle& s) {
    // An empty month: no trade yet, and no price is ever 0.
    if (p.close == 0) return;
    fillBetween(dc, x + s.wickLeft, top(p.high), x + s.wickLeft + 2, bottom(p.low), s.colour);
    const int bodyLeft = x + s.bodyLeft, bodyRight = bodyLeft + 8;
    if (p.open <= p.close) {
        fillBetween(dc, bodyLeft, top(p.close), bodyRight, bottom(p.open), s.colour);
        // A month that closed where it opened is a bar 2 pixels high.
        if (p.open < p.close)
            fillBetween(dc, bodyLeft + 2, top(p.close) + 2, bodyRight - 2, bottom(p.open) - 2,
                        kWhite);
    } else {
        fillBetween(dc, bodyLeft, top(p.open), bodyRight, bottom(p.close), s.colour);
        fillBetween(dc, bodyLeft + 2, top(p.open) + 2, bodyRight - 2, bottom(p.close) - 2, s.light);
    }
}

}  // namespace

void drawPriceChart(Surface& dc) {
    drawBitmapResource(dc, kMarketChartBitmap, 0, 0, kMarketWidth, kMarketHeight);
    // The months from a year ago to this one.
    for (int i = 0; i < kHistoryPoints; ++i) {
        const std::string label = std::to_string((game.month - 1 + i) % 12 + 1);
        drawText(dc, 15 * i + 37 - textWidth(label, kLabelFont) / 2, 149, label, kBlack,
                 kLabelFont);
    }
    const CandleStyle goods{-2, -5, nearestPaletteIndex(rgb(0, 0, 255)),
                            nearestPaletteIndex(rgb(127, 127, 255))};
    const CandleStyle nuclear{3, 0, nearestPaletteIndex(rgb(255, 0, 0)),
                              nearestPaletteIndex(rgb(255, 127, 127))};
    for (int k = 0; k < kHistoryPoints; ++k) {
        const int x = 34 + 15 * k;
        drawCandle(dc, x, game.priceHistory[kNuclearMaterialSeries][k], nuclear);
        drawCandle(dc, x, game.priceHistory[kGoodsSeries][k], goods);
    }
}
