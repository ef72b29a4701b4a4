/*
 * Converts world-map positions of city markers, labels and submarines into main-window positions
 * for a given focus. The map wraps horizontally at kMapWidth. mapOffset picks a scroll offset in
 * whole 128-pixel columns, and toScreenRect shifts rectangles left by that offset with wraparound.
 * Labels are first resized to their measured width by labelMapRect.
 */
#include "view/map_geometry.h"

#include "view/graphics.h"

namespace {

constexpr int kColumnWidth = 128;

ScreenRect fromMapRect(const MapRect& r) {
    return {r.left, r.top, r.right, r.bottom};
}

// The focus's 128-pixel column of the map, or -1 for no focus.
int focusColumn(int focus) {
    // Foci 0..kCityCount-1 are cities, the next kCityCount their missile submarines, the next
    // their attack submarines. Submarine columns count 16-pixel cells, so dividing by 8 gives the
    // 128-pixel column.
    if (focus < 0 || focus >= 3 * kCityCount) return -1;
    const CityRecord& c = game.cities[focus % kCityCount];
    if (focus < kCityCount) return c.markerRect.left / kColumnWidth;
    if (focus < 2 * kCityCount) return c.missileSubCol / 8;
    return c.attackSubCol / 8;
}

}  // namespace

int mapOffset(int focus) {
    const int k = focusColumn(focus);
    // On a map five columns wide, column k moves to column (k − (k+3)) mod 5 = 2, the middle one.
    // For example, k = 4 gives an offset of 2·128 = 256.
    return k < 0 ? 0 : ((k + 3) % 5) * kColumnWidth;
}

ScreenRect toScreenRect(int focus, const ScreenRect& r) {
    const int o = mapOffset(focus);
    // The right edge is computed minus one and then plus one, so an edge landing on the seam
    // becomes kMapWidth rather than 0. For example, right 256 with offset 256 gives (0 + 639) %
    // 640 + 1 = 640.
    return {(r.left - o + kMapWidth) % kMapWidth, r.top,
            (r.right - o + kMapWidth - 1) % kMapWidth + 1, r.bottom};
}

ScreenRect labelMapRect(int city) {
    const CityRecord& c = game.cities[city];
    const ScreenRect l = fromMapRect(c.labelRect), m = fromMapRect(c.markerRect);
    const int w = graphics.labelWidths[city];
    // A zero width means no measured name, and the stored label rectangle is kept as it is.
    if (w == 0) return l;
    // Beside the marker the label grows away from it; under or over it, it
    // keeps the edge it shares with the marker, or its centre.
    const bool beside = l.top < m.bottom && m.top < l.bottom;
    const bool rightwards = beside ? l.left + l.right > m.left + m.right : l.left >= m.left;
    const bool leftwards = beside ? l.left + l.right < m.left + m.right : l.right <= m.right;
    // Centred example: label 100..140 with w = 60 gives left (240 − 60) / 2 = 90, so the label
    // spans 90..150.
    const int left = rightwards ? l.left : leftwards ? l.right - w : (l.left + l.right - w) / 2;
    return {left, l.top, left + w, l.bottom};
}

CityRects cityScreenRects(int focus, int city) {
    const CityRecord& c = game.cities[city];
    return {toScreenRect(focus, fromMapRect(c.markerRect)),
            toScreenRect(focus, labelMapRect(city))};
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
