/*
 * Keeps game.pickRegion, the rectangles where a press counts, and keeps the cursor and the message
 * area's hover texts in step with it. buildIdlePickRegion fills it for the waiting command menu,
 * clearPickRegion empties it, and both then poll the pointer so the cursor shape updates without
 * waiting for a move.
 */
#include "input/pick_region.h"

#include <cstring>

#include "core/text.h"
#include "host/host.h"
#include "resources/strings.h"
#include "view/map_view.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/surface.h"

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
    // The menu bar and the wide button count only while the map shows the acting city without an
    // overlay; the seven panel buttons always count.
    if (game.actingCity == game.focusCity && game.infoMode == kNoOverlay) {
        addMenuEntryToPickRegion(kMenuBar);
        addMenuEntryToPickRegion(kWideButton);
    }
    for (int entry = 1; entry <= 7; ++entry) addMenuEntryToPickRegion(entry);
    if (game.infoMode != kSubmarineOverlay)
        for (int c = 0; c < kCityCount; ++c) {
            const CityRects r = cityScreenRects(game.focusCity, c);
            addToPickRegion(r.marker);
            addToPickRegion(r.label);
        }
    pointerInPickRegion();
}

void clearPickRegion() {
    game.pickRegion.clear();
    pointerInPickRegion();
}

void followPointer(int x, int y) {
    host().setCursor(inPickRegion(x, y) ? CursorShape::Game : CursorShape::Arrow);
    if (!commandMenuWaits()) return;
    // Both start empty, so with the pointer off every switch, another city shown or an overlay on,
    // the texts are cleared.
    char title[kTextSize] = "", text[kTextSize] = "";
    if (game.focusCity == game.actingCity && game.infoMode == kNoOverlay)
        copyText(title, loadString(StringId::ChooseCommand), kTextSize);
    for (int i = 1; i <= 7; ++i) {
        if (!menuTable[i].screenRect.contains(x, y)) continue;
        copyText(title, loadString(StringId::HoverTitles, i), kTextSize);
        copyText(text, loadString(StringId::HoverTexts, i), kTextSize);
        break;
    }
    // Moves within one button change nothing on the screen.
    if (std::strcmp(title, game.commandTitle) == 0 && std::strcmp(text, game.messageText) == 0)
        return;
    copyText(game.commandTitle, title, kTextSize);
    copyText(game.messageText, text, kTextSize);
    drawMessageArea(windowSurface(WindowId::Main));
    host().present(WindowId::Main);
}

bool pointerInPickRegion() {
    const PointerState p = host().pollPointer(WindowId::Main);
    const Surface& dc = windowSurface(WindowId::Main);
    // The hover texts follow only a pointer inside the surface, but the region test runs on the
    // position as polled.
    if (p.x >= 0 && p.y >= 0 && p.x < dc.width && p.y < dc.height) followPointer(p.x, p.y);
    return inPickRegion(p.x, p.y);
}
