/*
 * Draws or erases a city's two submarine icons on the map. saveSubBackground copies the screen
 * under both submarine squares into a reserved strip of graphics.mapSurface, at row 240, x 0 and x
 * 16. drawCitySubs with show false copies those pixels back. The save must therefore follow
 * drawing the map and precede drawing the icons. Both place the squares by the current
 * game.focusCity.
 */
#include "view/map_subs.h"

#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_geometry.h"
#include "view/raster.h"

namespace {
// Where the map surface keeps the screen under the two submarines.
constexpr int kMissileSubSave = 0, kAttackSubSave = 16, kSaveRow = 240;
}  // namespace

void saveSubBackground(Surface& dc, int city) {
    // Indices outside the cities do nothing, including −1 from a missing focus.
    if (city < 0 || city >= kCityCount) return;
    const ScreenRect m = toScreenRect(game.focusCity, missileSubSquare(city));
    const ScreenRect a = toScreenRect(game.focusCity, attackSubSquare(city));
    blit(graphics.mapSurface, kMissileSubSave, kSaveRow, dc, m.left, m.top, 16, 16);
    blit(graphics.mapSurface, kAttackSubSave, kSaveRow, dc, a.left, a.top, 16, 16);
}

// Only one city's backgrounds are kept at a time, so erasing restores correctly only for the city
// last passed to saveSubBackground.
void drawCitySubs(Surface& dc, int city, bool show) {
    if (city < 0 || city >= kCityCount) return;
    const CityRecord& c = game.cities[city];
    const int focus = game.focusCity;
    // A focus on one submarine handles only that one.
    if (c.hasMissileSub && focus < 2 * kCityCount) {
        const ScreenRect s = toScreenRect(focus, missileSubSquare(city));
        if (show)
            drawIcon(dc, s.left, s.top, kMissileSubIcon);
        else
            blit(dc, s.left, s.top, graphics.mapSurface, kMissileSubSave, kSaveRow, 16, 16);
    }
    if (c.hasAttackSub && (focus < kCityCount || focus >= 2 * kCityCount)) {
        const ScreenRect s = toScreenRect(focus, attackSubSquare(city));
        if (show)
            drawIcon(dc, s.left, s.top, kAttackSubIcon);
        else
            blit(dc, s.left, s.top, graphics.mapSurface, kAttackSubSave, kSaveRow, 16, 16);
    }
}
