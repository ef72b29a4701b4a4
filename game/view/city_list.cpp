/*
 * Keeps a snapshot of every city's figures in cityListTable. refreshCityList fills it from
 * game.cities, putting kListHidden in the cells the player may not see. The table is drawn into
 * three off-screen panes (headings, names, figures) and the window's own corner. The selected row
 * lives in game.selectedListRow. Refreshing or selecting only invalidates the window, and the
 * repaint then goes through drawCityList. The pane surfaces are built on first use and kept.
 */
#include "view/city_list.h"

#include <string>

#include "host/host.h"
#include "resources/strings.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/palette.h"
#include "view/raster.h"

int32_t cityListTable[kCityCount][kListColumns];

namespace {

// One size for the headings, the names and the figures alike.
constexpr int kListFont = 9;
// The column whose value is drawn as submarine marks instead of a number.
constexpr int kSubmarineColumn = 13;
// The small submarine marks of the icon bitmaps, 12 x 8 each.
constexpr int kSubMarkX = 328, kMissileSubMarkY = 0, kAttackSubMarkY = 8;

struct Panes {
    Surface header{kListTableWidth, kListHeaderHeight};
    Surface names{kListNamesWidth, kListTableHeight};
    Surface grid{kListTableWidth, kListTableHeight};
};

// A function-local static, so the three surfaces are built on the first call.
Panes& panes() {
    static Panes p;
    return p;
}

// Navy on white-text until setListHighlightColours replaces it with the platform's colours.
struct Highlight {
    uint32_t back = rgb(0, 0, 128), text = rgb(255, 255, 255);
} highlight;

uint8_t lightGrey() {
    return nearestStaticIndex(rgb(192, 192, 192));
}

bool visibleToPlayer(const CityRecord& c) {
    // A city shows every figure when its owner number is kPlayerNation or above, or when it has
    // been spied on.
    return c.owner >= kPlayerNation || c.spied;
}

bool selected(int row) {
    return row == game.selectedListRow;
}

uint8_t textColour(int row) {
    return selected(row) ? nearestPaletteIndex(highlight.text) : kBlack;
}

void fillSelection(Surface& dc, int row, int width) {
    if (selected(row))
        fillRect(dc, 0, kListRowHeight * row, width, kListRowHeight,
                 nearestPaletteIndex(highlight.back));
}

void drawSubMark(Surface& dc, int x, int y, int markY) {
    blitMask(dc, x, y, graphics.iconMaskBitmap, kSubMarkX, markY, 12, 8, Rop::And);
    blit(dc, x, y, graphics.iconBitmap, kSubMarkX, markY, 12, 8, Rop::Paint);
}

}  // namespace

void createCityList() {
    refreshCityList();
    game.selectedListRow = -1;
}

void refreshCityList() {
    for (int r = 0; r < kCityCount; ++r) {
        const CityRecord& c = game.cities[r];
        int32_t* row = cityListTable[r];
        const bool full = visibleToPlayer(c);
        // Wraps each figure the player may not see. Owner, pollution, ore and uranium are stored
        // unwrapped and are always shown.
        auto shown = [full](int32_t value) { return full ? value : kListHidden; };
        row[0] = c.owner;
        row[1] = c.pollution;
        row[2] = shown(c.budget);
        row[3] = shown(c.goods);
        row[4] = shown(c.economy);
        row[5] = shown(c.population);
        row[6] = shown(c.troops);
        // Without troops there is nothing to arm.
        row[7] = shown(c.troops == 0 ? 0 : c.armament);
        row[8] = shown(c.nuclearMaterial);
        row[9] = shown(c.nuclearWeapons);
        row[10] = shown(c.nuclearTech);
        row[11] = c.ore;
        row[12] = c.uranium;
        // Missile adds 1 and attack adds 2, so a city with both stores 3. drawListGrid tests the
        // two bits separately.
        row[13] = shown((c.hasMissileSub ? 1 : 0) + (c.hasAttackSub ? 2 : 0));
    }
    host().invalidateWindow(WindowId::CityList);
}

void selectListRow(int row) {
    // Below the last row (a grid taller than the table) nothing is selected.
    game.selectedListRow = int16_t(row >= 0 && row < kCityCount ? row : -1);
    host().invalidateWindow(WindowId::CityList);
}

void onListButtonDown(int tableY) {
    // Rows are 12 pixels high: y = 30 selects row 2. A negative y selects none.
    selectListRow(tableY >= 0 ? tableY / kListRowHeight : -1);
}

Surface& listPaneSurface(ListPane pane) {
    switch (pane) {
        case ListPane::Header:
            return panes().header;
        case ListPane::Names:
            return panes().names;
        case ListPane::Grid:
            break;
    }
    // Grid, and any value the switch does not name, returns the figures pane.
    return panes().grid;
}

uint8_t listPaneBackground(ListPane pane) {
    return pane == ListPane::Header ? lightGrey() : kWhite;
}

void setListHighlightColours(uint32_t back, uint32_t text) {
    highlight = {back, text};
}

void drawCityList(Surface& dc) {
    fillRect(dc, 0, 0, dc.width, dc.height, lightGrey());
    drawText(dc, 22, 4, loadString(StringId::NameHeading), kBlack, kListFont);
    drawListHeader(panes().header);
    drawListNames(panes().names);
    drawListGrid(panes().grid);
}

void drawListHeader(Surface& dc) {
    fillRect(dc, 0, 0, dc.width, dc.height, listPaneBackground(ListPane::Header));
    // Headings 0..12 label value columns 1..13. Heading k is centred on x = 30k + 18.
    for (int k = 0; k < kListColumns - 1; ++k) {
        const std::string title = loadString(StringId::ColumnHeadings, k);
        drawText(dc, kListCellWidth * k + 18 - textWidth(title, kListFont) / 2, 4, title, kBlack,
                 kListFont);
    }
}

void drawListNames(Surface& dc) {
    fillRect(dc, 0, 0, dc.width, dc.height, listPaneBackground(ListPane::Names));
    for (int r = 0; r < kCityCount; ++r) {
        const int y = kListRowHeight * r;
        fillSelection(dc, r, kListNamesWidth);
        drawOwnerSquare(dc, cityListTable[r][0], 8, y + 2);
        drawText(dc, 20, y + 1, loadString(StringId::CityNames, r), textColour(r), kListFont);
    }
}

void drawListGrid(Surface& dc) {
    fillRect(dc, 0, 0, dc.width, dc.height, listPaneBackground(ListPane::Grid));
    for (int r = 0; r < kCityCount; ++r) {
        const int y = kListRowHeight * r;
        fillSelection(dc, r, kListTableWidth);
        // Column 0, the owner, is drawn as the names pane's square, not here. Value column c sits
        // in cell c - 1.
        for (int c = 1; c < kListColumns; ++c) {
            const int32_t value = cityListTable[r][c];
            // Value 3 draws both marks, at x 362 and 376. A hidden value falls through and shows
            // as asterisks like any other figure.
            if (c == kSubmarineColumn && value != kListHidden) {
                if (value & 1) drawSubMark(dc, 362, y + 2, kMissileSubMarkY);
                if (value & 2) drawSubMark(dc, 376, y + 2, kAttackSubMarkY);
                continue;
            }
            // The text is right-aligned to end at 30(c-1) + 28, so column 1 ends at x = 28.
            const std::string text = value == kListHidden ? "***" : std::to_string(value);
            // On the names' line.
            drawText(dc, kListCellWidth * (c - 1) + 28 - textWidth(text, kListFont), y + 1, text,
                     textColour(r), kListFont);
        }
    }
}
