#include "view/map_view.h"

#include "core/rules.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_overlays.h"
#include "view/palette.h"
#include "view/raster.h"

namespace {

constexpr int kColumnWidth = 128;
constexpr int kSlideStep = 16;
constexpr uint32_t kSlideFrameMs = 13;
constexpr int kMissileSubSave = 0, kAttackSubSave = 16, kSaveRow = 240;

ScreenRect fromMapRect(const MapRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The focus's 128-pixel column of the map, or -1 for no focus.
int focusColumn(int focus) {
    if (focus < 0 || focus >= 3 * kCityCount) return -1;
    const CityRecord& c = game.cities[focus % kCityCount];
    if (focus < kCityCount) return c.markerRect.left / kColumnWidth;
    if (focus < 2 * kCityCount) return c.missileSubCol / 8;
    return c.attackSubCol / 8;
}

void slideFrameWait(uint32_t start) {
    while (host().tickCount() - start < kSlideFrameMs) {
        host().serviceMusicNotification();
        host().sleep(1);
    }
}

}  // namespace

int mapOffset(int focus) {
    const int k = focusColumn(focus);
    return k < 0 ? 0 : ((k + 3) % 5) * kColumnWidth;
}

ScreenRect toScreenRect(int focus, const ScreenRect& r) {
    const int o = mapOffset(focus);
    return {(r.left - o + kMapWidth) % kMapWidth, r.top,
            (r.right - o + kMapWidth - 1) % kMapWidth + 1, r.bottom};
}

CityRects cityScreenRects(int focus, int city) {
    const CityRecord& c = game.cities[city];
    return {toScreenRect(focus, fromMapRect(c.markerRect)),
            toScreenRect(focus, fromMapRect(c.labelRect))};
}

ScreenRect missileSubSquare(int city) {
    const CityRecord& c = game.cities[city];
    const int x = c.missileSubCol * 16, y = c.missileSubRow * 16 - 2;
    return {x, y, x + 16, y + 16};
}

ScreenRect attackSubSquare(int city) {
    const CityRecord& c = game.cities[city];
    const int x = c.attackSubCol * 16, y = c.attackSubRow * 16;
    return {x, y, x + 16, y + 16};
}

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
    if (level == 0) {
        blit(dc, l.left, l.top, graphics.mapSurface, c.labelRect.left, c.labelRect.top, w, 12);
        return;
    }
    const Surface& masks = graphics.labelMasks;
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
            for (int b = g; b != h; b = (b + step + kMapWidth) % kMapWidth) {
                const uint32_t start = host().tickCount();
                drawMapStrip(dc, b);
                host().present(WindowId::Main);
                slideFrameWait(start);
            }
        }
        drawMapStrip(dc, h);
    }
    game.focusCity = int16_t(newFocus);
    for (int c = 0; c < kCityCount; ++c) drawCity(dc, c, game.cities[c].mark);
    if (game.inputMode == kInputSeaCell) drawSeaCellOverlay(dc, game.focusCity);
    if (game.inputMode == kInputNuclearTarget && game.actingCity >= 0 &&
        game.actingCity < kCityCount)
        drawRangeOverlay(dc, game.focusCity, excessRoot(game.cities[game.actingCity].nuclearTech));
    saveSubBackground(dc, game.focusCity % kCityCount);
}

void saveSubBackground(Surface& dc, int city) {
    if (city < 0 || city >= kCityCount) return;
    const ScreenRect m = toScreenRect(game.focusCity, missileSubSquare(city));
    const ScreenRect a = toScreenRect(game.focusCity, attackSubSquare(city));
    blit(graphics.mapSurface, kMissileSubSave, kSaveRow, dc, m.left, m.top, 16, 16);
    blit(graphics.mapSurface, kAttackSubSave, kSaveRow, dc, a.left, a.top, 16, 16);
}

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
