/*
 * Draws the scrolled world map with its cities and choice overlays. showMap slides from the old
 * focus's offset to the new one, then records the new focus. It then redraws each city at its mark
 * level, adds the hatching that matches the input mode, and saves the background under the focus
 * city's submarines. drawCity builds a label from mask blits out of graphics.labelMasks, where row
 * 12·city holds that city's images.
 */
#include "view/map_view.h"

#include "rules/formulas.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_geometry.h"
#include "view/map_overlays.h"
#include "view/map_subs.h"
#include "view/palette.h"
#include "view/raster.h"

namespace {

constexpr int kSlideStep = 16;
constexpr uint32_t kSlideFrameMs = 13;

}  // namespace

void drawCity(Surface& dc, int city, int level) {
    if (city < 0 || city >= kCityCount) return;
    const CityRecord& c = game.cities[city];
    const auto [m, l] = cityScreenRects(game.focusCity, city);
    const int w = l.right - l.left;
    drawOwnerSquare(dc, c.owner, m.left, m.top);
    if (level >= 2) {
        fillRect(dc, m.left, m.top, m.right - m.left, 1, kWhite);
        fillRect(dc, m.left, m.bottom - 1, m.right - m.left, 1, kWhite);
        fillRect(dc, m.left, m.top, 1, m.bottom - m.top, kWhite);
        fillRect(dc, m.right - 1, m.top, 1, m.bottom - m.top, kWhite);
    }
    // Level 0 copies the map pixels at the label's unscrolled position back over the label,
    // erasing any earlier one.
    if (level == 0) {
        const ScreenRect under = labelMapRect(city);
        blit(dc, l.left, l.top, graphics.mapSurface, under.left, under.top, w, 12);
        return;
    }
    const Surface& masks = graphics.labelMasks;
    // The mask at x 68 is ANDed first, then the image at x 0 is painted over it. Any highlight
    // goes in between, so the text stays on top.
    blitMask(dc, l.left, l.top, masks, 68, 12 * city, w, 12, Rop::And);
    // The highlight: the complement of a dark cyan, which is red.
    if (level == 2)
        blitMask(dc, l.left, l.top, masks, 68, 12 * city, w, 12, Rop::MergePaint,
                 nearestStaticIndex(rgb(0, 160, 160)));
    blitMask(dc, l.left, l.top, masks, 0, 12 * city, w, 12, Rop::Paint);
}

void showMap(Surface& dc, int newFocus) {
    if (newFocus == -1) {
        drawMapStrip(dc, 0);
    } else {
        const int g = mapOffset(game.focusCity), h = mapOffset(newFocus);
        if (g != h) {
            // The shorter way round; half way round goes forward.
            const int step = (h - g + kMapWidth) % kMapWidth <= 256 ? kSlideStep : -kSlideStep;
            const bool watched = host().showsFrames();
            // Offsets are multiples of 128 and each step is 16, so b reaches h exactly after
            // wrapping.
            for (int b = g; b != h; b = (b + step + kMapWidth) % kMapWidth) {
                // Time is taken before drawing, so each frame's 13 ms includes the draw.
                const uint32_t start = host().tickCount();
                if (watched) {  // the last strip covers every frame of the slide
                    drawMapStrip(dc, b);
                    host().present(WindowId::Main);
                }
                host().waitSince(start, kSlideFrameMs);
            }
        }
        // Drawn even when frames are not shown, so the final picture is always the new offset.
        drawMapStrip(dc, h);
    }
    // Set before the cities, overlays and saved background are drawn, because they all place
    // themselves by game.focusCity.
    game.focusCity = int16_t(newFocus);
    for (int c = 0; c < kCityCount; ++c) drawCity(dc, c, game.cities[c].mark);
    if (game.inputMode == kInputSeaCell) drawSeaCellOverlay(dc, game.focusCity);
    if (game.inputMode == kInputNuclearTarget && game.actingCity >= 0 &&
        game.actingCity < kCityCount)
        drawRangeOverlay(dc, game.focusCity, excessRoot(game.cities[game.actingCity].nuclearTech));
    // A submarine focus reduces to its city, and −1 stays −1, which saveSubBackground ignores.
    saveSubBackground(dc, game.focusCity % kCityCount);
}
