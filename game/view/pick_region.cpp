/*
 * Keeps `game.pickRegion`, a plain list of screen rectangles, and `inPickRegion` tests a point
 * against each in turn. `buildIdlePickRegion` rebuilds the list from menuTable entries and each
 * city's marker and label. Every rebuild or clear ends by calling `refreshHoverState`, so the
 * cursor follows the new region.
 */
#include "view/pick_region.h"

#include "host/host.h"
#include "view/map_view.h"
#include "view/menu_table.h"

namespace {

constexpr int kMenuBar = 0, kWideButton = 8;

void refreshCursor() {
    const PointerState p = host().pollPointer(WindowId::Main);
    host().setCursor(inPickRegion(p.x, p.y) ? CursorShape::Game : CursorShape::Arrow);
}

}  // namespace

// Starts as the cursor-only refresh; if it is set to null, region changes refresh nothing.
void (*refreshHoverState)() = refreshCursor;

bool inPickRegion(int x, int y) {
    for (const ScreenRect& r : game.pickRegion)
        if (r.contains(x, y)) return true;
    return false;
}

void addToPickRegion(const ScreenRect& r) {
    game.pickRegion.push_back(r);
}

void addMenuEntryToPickRegion(int entry) {
    const MenuRect& r = menuTable[entry].screenRect;
    addToPickRegion({r.left, r.top, r.right, r.bottom});
}

void buildIdlePickRegion() {
    game.pickRegion.clear();
    if (game.actingCity == game.focusCity && game.infoMode == 0) {
        addMenuEntryToPickRegion(kMenuBar);
        addMenuEntryToPickRegion(kWideButton);
    }
    // Entries 1 to 7 are clickable whatever the overlay or city on display.
    for (int entry = 1; entry <= 7; ++entry) addMenuEntryToPickRegion(entry);
    if (game.infoMode != 3)
        for (int c = 0; c < kCityCount; ++c) {
            const CityRects r = cityScreenRects(game.focusCity, c);
            addToPickRegion(r.marker);
            addToPickRegion(r.label);
        }
    if (refreshHoverState) refreshHoverState();
}

void clearPickRegion() {
    game.pickRegion.clear();
    if (refreshHoverState) refreshHoverState();
}
