/*
 * Draws the darkening shown while a sea cell or nuclear target is being chosen, and the per-city
 * number and bar overlays. Each hatching function builds a map-sized Region, adds the area to
 * darken, cuts out what stays clear, and passes it to hatchRegion with the shared hatch pattern.
 * All positions go through toScreenRect or cityScreenRects, so the overlays follow the current
 * scroll offset.
 */
#include "view/map_overlays.h"

#include <algorithm>
#include <string>

#include "core/state.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_geometry.h"
#include "view/map_subs.h"
#include "view/palette.h"
#include "view/raster.h"

namespace {

constexpr int kCell = 16;
constexpr int kOverlayFont = 11;

void hatch(Surface& dc, const Region& region) {
    hatchRegion(dc, region, graphics.hatchPattern);
}

// A black box with a number right-aligned 2 pixels inside it.
void numberBox(Surface& dc, int x, int y, int w, const std::string& text, uint32_t colour) {
    fillRect(dc, x, y, w, 11, kBlack);
    drawText(dc, x + w - textWidth(text, kOverlayFont) - 2, y, text, nearestStaticIndex(colour),
             kOverlayFont);
}

}  // namespace

void drawSeaCellOverlay(Surface& dc, int focus) {
    Region region(kMapWidth, kMapHeight);
    // Every cell is added whole. A sea cell then loses its interior inset by one pixel, so land
    // stays fully hatched and each sea cell keeps only a one-pixel hatched border.
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col) {
            const ScreenRect s = toScreenRect(
                focus, {col * kCell, row * kCell, col * kCell + kCell, row * kCell + kCell});
            region.add(s);
            if (isSeaCell(row, col))
                region.remove({s.left + 1, s.top + 1, s.right - 1, s.bottom - 1});
        }
    hatch(dc, region);
}

void drawRangeOverlay(Surface& dc, int focus, int radius) {
    // Without a focus, or with a focus outside the three focus ranges, nothing is darkened.
    if (focus < 0 || focus >= 3 * kCityCount) return;
    Region region(kMapWidth, kMapHeight);
    region.add({0, 0, kMapWidth, kMapHeight});
    const CityRecord& c = game.cities[focus % kCityCount];
    ScreenRect centre;
    if (focus < kCityCount) {
        centre = {c.markerRect.left, c.markerRect.top, c.markerRect.right, c.markerRect.bottom};
    } else {
        // An 8-pixel square in the middle of the submarine's 16-pixel cell.
        const int x = c.missileSubCol * kCell + 4, y = c.missileSubRow * kCell + 4;
        centre = {x, y, x + 8, y + 8};
    }
    centre = toScreenRect(focus, centre);
    // The ellipse is the centre rectangle grown by radius − 4 on every side. For the 8-pixel
    // square this gives a true radius of `radius`: for example, radius 100 gives grow 96 and a
    // circle 200 pixels across.
    const int grow = radius - 4;
    region.removeEllipse(
        {centre.left - grow, centre.top - grow, centre.right + grow, centre.bottom + grow});
    hatch(dc, region);
}

void drawInfoOverlay(Surface& dc, int mode) {
    // Only modes 1 to 4 draw anything; any other value leaves the map untouched.
    if (mode < 1 || mode > 4) return;
    for (int city = 0; city < kCityCount; ++city) {
        const CityRecord& c = game.cities[city];
        const ScreenRect l = cityScreenRects(game.focusCity, city).label;
        const int x = l.left, y = l.top + 11;
        switch (mode) {
            case kTroopsOverlay: {
                // The player's own cities and spied cities show their troop count; every other
                // city shows "***".
                const bool visible = c.owner == kPlayerNation || c.spied;
                numberBox(dc, x, y, 36, visible ? std::to_string(c.troops) : "***",
                          rgb(255, 0, 255));
                break;
            }
            case kResourcesOverlay:
                // Two 17-pixel boxes with a 2-pixel gap take the same 36 pixels as the single
                // troops box.
                numberBox(dc, x, y, 17, std::to_string(c.ore), rgb(255, 255, 0));
                numberBox(dc, x + 19, y, 17, std::to_string(c.uranium), rgb(0, 255, 255));
                break;
            case kSubmarineOverlay:
                if (c.owner == kPlayerNation) drawCitySubs(dc, city, true);
                break;
            case kPollutionOverlay:
                fillRect(dc, x, y, 36, 11, kBlack);
                // Pollution is capped at kMaxPollution, which gives a bar 32 pixels long, within
                // the 36-pixel box's 2-pixel margins. Half the maximum gives 16 pixels. A zero or
                // negative value shows only the black box.
                if (c.pollution > 0)
                    fillRect(dc, x + 2, y + 2,
                             std::min<int>(c.pollution, kMaxPollution) * 32 / kMaxPollution, 7,
                             pollutionColour(std::min<int>(c.pollution, kMaxPollution)));
                break;
        }
    }
}
