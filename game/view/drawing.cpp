/*
 * Builds the game's small pictures from pieces cut out of the parts and icon bitmaps at fixed
 * source positions, and sends text through the screen font. Masked icons take two passes: an AND
 * with the icon mask, then the icon itself. A nation, city or icon kind out of range draws
 * nothing.
 */
#include "view/drawing.h"

#include <algorithm>

#include "core/state.h"
#include "rules/formulas.h"
#include "view/graphics.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view/screen_font.h"

namespace {

constexpr int kLargeDigitX = 216, kLargeDigitY = 296;
constexpr int kLargeAsteriskX = 296, kLargeAsteriskY = 296;
constexpr int kLargeBlankX = 296, kLargeBlankY = 312;
constexpr int kSmallDigitX = 216, kSmallDigitY = 312;
constexpr int kSmallPointX = 286, kSmallAsteriskX = 289, kSmallBlankX = 296;
constexpr int kSquareX = 432, kSquareY = 296;
constexpr int kStarX = 340;

// The mask is 0 inside each icon, so the AND pass clears the icon's shape on dc before the Paint
// pass lays the icon into it. Both read the same row 0 of their bitmaps.
void drawMaskedIcon(Surface& dc, int x, int y, int sx, int w) {
    blitMask(dc, x, y, graphics.iconMaskBitmap, sx, 0, w, 16, Rop::And);
    blit(dc, x, y, graphics.iconBitmap, sx, 0, w, 16, Rop::Paint);
}

}  // namespace

void drawParts(Surface& dc, int sx, int sy, int w, int h, int x, int y) {
    blit(dc, x, y, graphics.partsBitmap, sx, sy, w, h);
}

void drawOwnerSquare(Surface& dc, int nation, int x, int y) {
    if (nation < 0 || nation >= kNationCount) return;
    drawParts(dc, kSquareX + 8 * nation, kSquareY, 8, 8, x, y);
}

void drawCityName(Surface& dc, int city, int x, int y) {
    if (city < 0 || city >= kCityCount) return;
    blit(dc, x, y, graphics.cityNameStrip, 0, 16 * city, 128, 16);
}

uint8_t pollutionColour(int value) {
    // Red rises and blue falls with the level: 0 is pure blue, kMaxPollution pure red, and halfway
    // an even mix.
    return nearestPaletteIndex(
        rgb(value * 255 / kMaxPollution, 0, (kMaxPollution - value) * 255 / kMaxPollution));
}

void drawPollutionBar(Surface& dc, int value, int x, int y, int width) {
    fillPanelColour(dc, x, y, width, 10);
    // The rules keep pollution within 0..149; a figure outside still may not
    // draw beyond the bar's place.
    value = value < 0 ? 0 : value > kMaxPollution ? kMaxPollution : value;
    if (value == 0) return;
    // The length is proportional to the level: at half of kMaxPollution with width 100, the bar is
    // about 50 pixels long.
    fillRect(dc, x, y, value * width / kMaxPollution, 10, pollutionColour(value));
}

// Place i (0 the units) is drawn at x + 8 * (digits - 1 - i). For digits 4 and value 42: '2' at
// x+24, '4' at x+16, then two blanks, because 42 < 100. A value with more digits than places shows
// only its low digits. p is 64-bit, so it does not overflow over many places.
void drawNumber(Surface& dc, int x, int y, int digits, int value) {
    int64_t p = 1;
    for (int i = 0; i < digits; ++i, p *= 10) {
        const int gx = x + 8 * (digits - 1 - i);
        if (value < 0)
            drawParts(dc, kLargeAsteriskX, kLargeAsteriskY, 8, 16, gx, y);
        else if (i > 0 && value < p)
            drawParts(dc, kLargeBlankX, kLargeBlankY, 8, 16, gx, y);
        else
            drawParts(dc, kLargeDigitX + 8 * int(value / p % 10), kLargeDigitY, 8, 16, gx, y);
    }
}

void drawSmallNumber(Surface& dc, int x, int y, int decimals, int value) {
    int p = 1;
    for (int i = 0; i < 4; ++i, p *= 10) {
        int gx = x + 21 - 7 * i;
        // Places after the point move 3 pixels left, leaving room for the 3-wide point.
        if (decimals > 0 && i >= decimals) gx -= 3;
        if (value < 0) drawParts(dc, kSmallAsteriskX, kSmallDigitY, 7, 14, gx, y);
        // Every place from the units up to the point shows a digit (0.05,
        // not 0. 5); the game itself uses no more than one decimal.
        else if (i <= decimals || value >= p)
            drawParts(dc, kSmallDigitX + 7 * (value / p % 10), kSmallDigitY, 7, 14, gx, y);
        else
            drawParts(dc, kSmallBlankX, kSmallDigitY, 7, 14, gx, y);
        // For decimals 1 and value 5: '5' at x+21, the point at x+18, '0' at x+11, then two
        // blanks. The result reads 0.5.
        if (i + 1 == decimals)
            drawParts(dc, kSmallPointX, kSmallDigitY, 3, 14, x + 25 - 7 * decimals, y);
    }
}

void drawIcon(Surface& dc, int x, int y, int kind) {
    if (kind < 0 || kind > 2) return;
    // Icon kind k sits in row 0 at x = 16(k + 18); the warhead (kind 2, x 320) is 8 wide.
    drawMaskedIcon(dc, x, y, (kind + 18) * 16, kind == kWarheadIcon ? 8 : 16);
}

void drawRatingStars(Surface& dc, int city, int x, int y) {
    if (city < 0 || city >= kCityCount) return;
    const CityRecord& c = game.cities[city];
    const int n = cityRating(c.economy, c.population, c.troops, c.ore, c.uranium);
    // Rating 0 gives one star, 1 gives two, and 2 or more gives three. Stars are placed from x+32
    // leftward.
    for (int i = 0; i <= n && i < 3; ++i) drawMaskedIcon(dc, x + 32 - 16 * i, y, kStarX, 16);
}

void drawMapStrip(Surface& dc, int offset) {
    // Brings any offset into 0..639: -10 becomes 630.
    offset = ((offset % kMapWidth) + kMapWidth) % kMapWidth;
    // Offset 600 copies map columns 600..639 to screen 0..39, then columns 0..599 to screen
    // 40..639.
    blit(dc, 0, 0, graphics.mapSurface, offset, 0, kMapWidth - offset, kMapHeight);
    blit(dc, kMapWidth - offset, 0, graphics.mapSurface, 0, 0, offset, kMapHeight);
}

void drawBattlePicture(Surface& dc, int dx, int dy) {
    // The destination stays fixed while the source moves by dx, dy, so the picture shakes within
    // its frame.
    blit(dc, 226, 289, graphics.mapSurface, 226 + dx, 289 + dy, 188, 91);
}

void drawText(Surface& dc, int x, int y, const std::string& text, uint8_t index, int pixelHeight) {
    // Without a box, the whole surface bounds the text.
    drawText(dc, {0, 0, dc.width, dc.height}, x, y, text, index, pixelHeight);
}

void drawText(Surface& dc, const ScreenRect& box, int x, int y, const std::string& text,
              uint8_t index, int pixelHeight) {
    // Nothing is drawn while drawing is disabled, or for empty text or an empty surface.
    if (!drawingEnabled() || text.empty() || dc.empty()) return;
    drawScreenText(dc, box, x, y, text, pixelHeight, index);
}

int textWidth(const std::string& text, int pixelHeight) {
    return screenTextWidth(text, pixelHeight);
}
