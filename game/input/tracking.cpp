/*
 * Follows a press on the main window from the click until the button is released, polling the
 * host's pointer on each pass and redrawing only when the pressed look changes. Push buttons and
 * menu entries draw a source image moved down by kMenuPressedShift for the pressed face, cities
 * are redrawn with 2 while pressed and 1 otherwise, and sea cells are inverted. Each tracker first
 * hit-tests the click and returns no hit when the button is already up at the first poll.
 */
#include "input/tracking.h"

#include "host/host.h"
#include "view/drawing.h"
#include "view/map_geometry.h"
#include "view/map_view.h"
#include "view/raster.h"
#include "view/surface.h"

namespace {

// Sea cells are kCellSize map units on a side before toScreenRect; trackCellPick also inverts that
// many screen pixels.
constexpr int kCellSize = 16;

// Copies the image rectangle, moved down by dy in the source, to the place's top-left corner and
// presents at once.
void drawImage(const MenuRect& image, const MenuRect& place, int dy) {
    drawParts(mainSurface(), image.left, image.top + dy, image.right - image.left,
              image.bottom - image.top, place.left, place.top);
    host().present(WindowId::Main);
}

// Only the source moves sideways, so another caption of the same size is drawn in the same place.
MenuRect shifted(const MenuRect& r, int dx) {
    return {r.left + dx, r.top, r.right + dx, r.bottom};
}

bool cityContains(int city, int x, int y) {
    const CityRects r = cityScreenRects(game.focusCity, city);
    return r.marker.contains(x, y) || r.label.contains(x, y);
}

}  // namespace

// The result is tested at the last polled position, taken with the button up, and the normal face
// is restored whenever the pressed one is still shown.
bool trackPushButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect) {
    if (!screenRect.contains(x, y)) return false;
    PointerState p = host().pollPointer(WindowId::Main);
    if (!p.leftDown) return false;
    bool pressed = false;
    while (p.leftDown) {
        const bool in = screenRect.contains(p.x, p.y);
        if (in != pressed) {
            drawImage(imageRect, screenRect, in ? kMenuPressedShift : 0);
            pressed = in;
        }
        p = host().pollPointer(WindowId::Main);
    }
    if (pressed) drawImage(imageRect, screenRect, 0);
    return screenRect.contains(p.x, p.y);
}

// Example: on and released on it, flip is true and look false, so it is drawn normal; off and
// released elsewhere, look stays false and nothing is drawn.
bool trackToggleButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect,
                       bool isOn) {
    if (!screenRect.contains(x, y)) return false;
    PointerState p = host().pollPointer(WindowId::Main);
    if (!p.leftDown) return false;
    // A switch that is on shows pressed all along; one that is off shows
    // pressed while the pointer is on it.
    bool pressed = isOn;
    while (p.leftDown) {
        const bool look = isOn || screenRect.contains(p.x, p.y);
        if (look != pressed) {
            drawImage(imageRect, screenRect, look ? kMenuPressedShift : 0);
            pressed = look;
        }
        p = host().pollPointer(WindowId::Main);
    }
    const bool flip = screenRect.contains(p.x, p.y);
    // Its new look: off released normal, on released pressed; unchanged when
    // the release was elsewhere.
    const bool look = flip ? !isOn : isOn;
    if (look != pressed) drawImage(imageRect, screenRect, look ? kMenuPressedShift : 0);
    return flip;
}

bool trackMenuEntry(int entry, int x, int y, int dx) {
    return trackPushButton(x, y, shifted(menuTable[entry].imageRect, dx),
                           menuTable[entry].screenRect);
}

// The first city whose marker or label holds the click is tracked, whatever its mark. The look at
// the last poll with the button down decides the result, and a release on the city leaves it drawn
// with 2.
int16_t trackCityPick(int x, int y) {
    int city = -1;
    for (int c = 0; c < kCityCount && city < 0; ++c)
        if (cityContains(c, x, y)) city = c;
    if (city < 0) return -1;
    PointerState p = host().pollPointer(WindowId::Main);
    if (!p.leftDown) return -1;
    bool pressed = false;
    while (p.leftDown) {
        const bool inside = cityContains(city, p.x, p.y);
        if (inside != pressed) {
            drawCity(mainSurface(), city, inside ? 2 : 1);
            host().present(WindowId::Main);
            pressed = inside;
        }
        p = host().pollPointer(WindowId::Main);
    }
    return pressed ? int16_t(city) : int16_t(-1);
}

// Row 2, column 3 covers 48..64 across and 32..48 down in map units before toScreenRect maps them
// through focusCity.
ScreenRect seaCellSquare(int row, int col) {
    return toScreenRect(game.focusCity, {col * kCellSize, row * kCellSize, (col + 1) * kCellSize,
                                         (row + 1) * kCellSize});
}

// Indices run by rows: i / kSeaCols is the row and i % kSeaCols the column. Inverting twice undoes
// itself, so one call both presses and releases the look, and a release on the cell leaves it
// inverted.
int16_t trackCellPick(int x, int y) {
    int cell = -1;
    for (int i = 0; i < kSeaCells && cell < 0; ++i)
        if (seaCellSquare(i / kSeaCols, i % kSeaCols).contains(x, y)) cell = i;
    if (cell < 0) return -1;
    PointerState p = host().pollPointer(WindowId::Main);
    if (!p.leftDown) return -1;
    const ScreenRect square = seaCellSquare(cell / kSeaCols, cell % kSeaCols);
    bool pressed = false;
    while (p.leftDown) {
        const bool inside = square.contains(p.x, p.y);
        if (inside != pressed) {
            invertRect(mainSurface(), square.left, square.top, kCellSize, kCellSize);
            host().present(WindowId::Main);
            pressed = inside;
        }
        p = host().pollPointer(WindowId::Main);
    }
    return pressed ? int16_t(cell) : int16_t(-1);
}
