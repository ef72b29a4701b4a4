// The market price window: the last thirteen months of the goods price and
// the nuclear material price as candles (open, close, high, low), the
// current month at the right.
#pragma once

#include "view/surface.h"

constexpr int kMarketWidth = 232, kMarketHeight = 165;

// The empty chart, the month labels and a candle for every month that has
// prices: goods in blue left of the month's middle, nuclear material in red
// right of it; a rising month hollow, a falling one light-filled.
void drawPriceChart(Surface& dc);
