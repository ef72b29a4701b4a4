/*
 * Turns presses and pointer moves on the main window into the player's answers. onLeftButtonDown
 * refreshes the cursor and hover text, then hands a press inside the pick region to the handler
 * for what the game awaits: a city, a yes/no answer, a sea cell or the command menu. Each handler
 * records its choice in the game state and advances phaseStep for the engine. Buttons are tracked
 * by polling the pointer until release, drawing their pressed image from menuTable, and count only
 * when released over their rectangle.
 */
#include "commands/click_router.h"

#include <cstring>

#include "commands/main_menu.h"
#include "commands/menu_tracking.h"
#include "commands/player_turn.h"
#include "commands/selection.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "resources/strings.h"
#include "view/city_list.h"
#include "view/drawing.h"
#include "view/main_window.h"
#include "view/map_overlays.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"
#include "view/pick_region.h"

namespace {

// These index menuTable: entry 0 is the command menu bar, 1 to 4 are the overlay switches, 5 to 7
// the window switches, and these three are the wide, No and Yes buttons.
constexpr int kMenuBar = 0, kWideButton = 8, kNoButton = 9, kYesButton = 10;
constexpr int kSubmarineOverlay = 3;
// Caption offsets are added only to the image's x (see trackEntry); in the opening the wide button
// uses their sum, 108 + 324 = 432.
constexpr int kOtherCaption = 108;   // the image of a button's second caption
constexpr int kDecideCaption = 324;  // further right again: the opening's "決定"

Surface& screen() {
    return windowSurface(WindowId::Main);
}

bool inside(const MenuRect& r, int x, int y) {
    return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

MenuRect shifted(const MenuRect& r, int dx, int dy = 0) {
    return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
}

void drawImage(const MenuRect& image, const MenuRect& place, int dy) {
    drawParts(screen(), image.left, image.top + dy, image.right - image.left,
              image.bottom - image.top, place.left, place.top);
    host().present(WindowId::Main);
}

bool trackEntry(int entry, int x, int y, int dx = 0) {
    return trackPushButton(x, y, shifted(menuTable[entry].imageRect, dx),
                           menuTable[entry].screenRect);
}

bool choosingCity() {
    return game.inputMode == kInputCity || game.inputMode == kInputNuclearTarget ||
           game.inputMode == kInputBattleCity;
}

bool answering() {
    return game.inputMode == kInputYesNo || game.inputMode == kInputBattleYesNo;
}

bool menuWaits() {
    return game.phase == Phase::PlayerTurn && game.phaseStep == kPlayerTurnCommands;
}

// The panel shows the window switches only while the map and panel of play
// are on the screen (not over the title picture or an ending).
bool panelShown() {
    // The range test needs the input modes from kInputIdle to kInputBattleYesNo to be numbered
    // consecutively.
    return game.phase != Phase::Opening && game.inputMode >= kInputIdle &&
           game.inputMode <= kInputBattleYesNo;
}

void cityChoiceClick(int x, int y) {
    game.selectedCity = trackCityPick(x, y);
    // A picked city and a press on the wide button each advance phaseStep; the button also clears
    // the choice to -1.
    if (game.selectedCity != -1) ++game.phaseStep;
    const int caption =
        game.phase == Phase::Opening ? kOtherCaption + kDecideCaption : kOtherCaption;
    if (trackEntry(kWideButton, x, y, caption)) {
        ++game.phaseStep;
        game.selectedCity = -1;
    }
}

void answerClick(int x, int y) {
    // No and Yes are tracked separately. Each sets confirmAnswer to 0 or 1 and advances phaseStep;
    // the battle question draws them with the second caption.
    const int caption = game.inputMode == kInputBattleYesNo ? kOtherCaption : 0;
    if (trackEntry(kNoButton, x, y, caption)) {
        ++game.phaseStep;
        game.confirmAnswer = 0;
    }
    if (trackEntry(kYesButton, x, y, caption)) {
        ++game.phaseStep;
        game.confirmAnswer = 1;
    }
}

void cellChoiceClick(int x, int y) {
    game.selectedCell = trackCellPick(x, y);
    if (game.selectedCell != -1) ++game.phaseStep;
    if (trackEntry(kWideButton, x, y, kOtherCaption)) {
        ++game.phaseStep;
        game.selectedCell = -1;
    }
}

void switchOverlay(int mode) {
    // Pressing the active overlay's switch turns overlays off; any other switch replaces the
    // active overlay. Every case except the submarine overlay resets the marks and marks the
    // acting city again.
    if (game.infoMode == mode) {
        game.infoMode = 0;
        resetMarks();
        game.cities[game.actingCity].mark = 2;
    } else if (mode == kSubmarineOverlay) {
        // No label may hide a submarine.
        game.infoMode = int16_t(mode);
        clearMarks();
    } else {
        game.infoMode = int16_t(mode);
        resetMarks();
        game.cities[game.actingCity].mark = 2;
    }
    // The map, the overlay and the panel buttons are redrawn in that order, so the overlay lies on
    // the fresh map; then the idle pick region is built again.
    Surface& dc = screen();
    showMap(dc, game.focusCity);
    drawInfoOverlay(dc, game.infoMode);
    drawPanelButtons(dc);
    host().present(WindowId::Main);
    buildIdlePickRegion();
}

void commandMenuClick(int x, int y, uint32_t time) {
    // selectedCity is overwritten on every press, with -1 when no city was hit.
    const int city = trackCityPick(x, y);
    game.selectedCity = int16_t(city);
    if (city != -1) {
        showCity(screen(), city);
        host().present(WindowId::Main);
        selectListRow(game.focusCity);
    }
    if (inside(menuTable[kMenuBar].screenRect, x, y)) {
        const int entry = trackMenu(kMenuBar, time, x, y);
        // trackMenu returns 0 when no entry was chosen; any other entry starts that command.
        if (entry != 0) startCommand(entry);
    }
    if (trackEntry(kWideButton, x, y)) game.phaseStep = kPlayerTurnEnd;  // 何もしない
    for (int mode = 1; mode <= 4; ++mode) {
        const MenuEntry& e = menuTable[mode];
        if (trackToggleButton(x, y, e.imageRect, e.screenRect, game.infoMode == mode))
            switchOverlay(mode);
    }
}

void windowSwitchClick(int x, int y) {
    static const struct {
        int entry;
        WindowId window;
        const uint8_t* flag;
    } switches[] = {{5, WindowId::CityList, &game.cityListShown},
                    {6, WindowId::Market, &game.marketShown},
                    {7, WindowId::TenKey, &game.tenKeyShown}};
    for (const auto& s : switches) {
        const MenuEntry& e = menuTable[s.entry];
        // Each switch passes its flag as the on state; a release over the switch calls
        // switchToolWindow.
        if (trackToggleButton(x, y, e.imageRect, e.screenRect, *s.flag != 0))
            switchToolWindow(s.window);
    }
}

}  // namespace

void onLeftButtonDown(int x, int y, uint32_t time) {
    // The pointer is where the press was: the click counts if it lies in the
    // region, and the cursor and hover texts follow it.
    onMouseMove(x, y);
    // The region test uses the press point; when it fails, only the window switches below may
    // react.
    const bool accepted = inPickRegion(x, y);
    if ((game.phase == Phase::Opening || choosingCity()) && accepted) {
        cityChoiceClick(x, y);
        if (game.phase == Phase::Opening) return;
    } else if (answering() && accepted) {
        answerClick(x, y);
    } else if (game.inputMode == kInputSeaCell && accepted) {
        cellChoiceClick(x, y);
    } else if (menuWaits() && accepted) {
        commandMenuClick(x, y, time);
    }
    if (panelShown()) windowSwitchClick(x, y);
}

void onMouseMove(int x, int y) {
    host().setCursor(inPickRegion(x, y) ? CursorShape::Game : CursorShape::Arrow);
    if (!menuWaits()) return;
    char title[kTextSize] = "", text[kTextSize] = "";
    // The default title appears only when the map shows the acting city with no overlay; otherwise
    // both texts stay empty unless a button is under the pointer.
    if (game.focusCity == game.actingCity && game.infoMode == 0)
        copyText(title, loadString(StringId::ChooseCommand), kTextSize);
    // The first of entries 1 to 7 whose screen rectangle holds the pointer supplies both texts,
    // looked up by the same number.
    for (int i = 1; i <= 7; ++i) {
        if (!inside(menuTable[i].screenRect, x, y)) continue;
        copyText(title, loadString(StringId::HoverTitles, i), kTextSize);
        copyText(text, loadString(StringId::HoverTexts, i), kTextSize);
        break;
    }
    // Moves within one button change nothing on the screen.
    if (std::strcmp(title, game.commandTitle) == 0 && std::strcmp(text, game.messageText) == 0)
        return;
    copyText(game.commandTitle, title, kTextSize);
    copyText(game.messageText, text, kTextSize);
    drawMessageArea(screen());
    host().present(WindowId::Main);
}

bool pointerInPickRegion() {
    const PointerState p = host().pollPointer(WindowId::Main);
    const Surface& dc = screen();
    // The hover text is refreshed only for a point on the surface, but the region test runs on any
    // polled point, including one outside the window.
    if (p.x >= 0 && p.y >= 0 && p.x < dc.width && p.y < dc.height) onMouseMove(p.x, p.y);
    return inPickRegion(p.x, p.y);
}

bool trackPushButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect) {
    if (!inside(screenRect, x, y)) return false;
    PointerState p = host().pollPointer(WindowId::Main);
    // A press already released by the time of the poll counts as no click.
    if (!p.leftDown) return false;
    bool pressed = false;
    // Polls until release, redrawing the image only when the pointer crosses the button's edge,
    // shifted by kMenuPressedShift while the pointer is inside.
    while (p.leftDown) {
        const bool in = inside(screenRect, p.x, p.y);
        if (in != pressed) {
            drawImage(imageRect, screenRect, in ? kMenuPressedShift : 0);
            pressed = in;
        }
        p = host().pollPointer(WindowId::Main);
    }
    if (pressed) drawImage(imageRect, screenRect, 0);
    // The click counts only if the release point lies on the button, wherever the pointer went in
    // between.
    return inside(screenRect, p.x, p.y);
}

bool trackToggleButton(int x, int y, const MenuRect& imageRect, const MenuRect& screenRect,
                       bool isOn) {
    if (!inside(screenRect, x, y)) return false;
    PointerState p = host().pollPointer(WindowId::Main);
    if (!p.leftDown) return false;
    // A switch that is on shows pressed all along; one that is off shows
    // pressed while the pointer is on it.
    bool pressed = isOn;
    while (p.leftDown) {
        const bool look = isOn || inside(screenRect, p.x, p.y);
        if (look != pressed) {
            drawImage(imageRect, screenRect, look ? kMenuPressedShift : 0);
            pressed = look;
        }
        p = host().pollPointer(WindowId::Main);
    }
    const bool flip = inside(screenRect, p.x, p.y);
    // Its new look: off released normal, on released pressed; unchanged when
    // the release was elsewhere.
    const bool look = flip ? !isOn : isOn;
    if (look != pressed) drawImage(imageRect, screenRect, look ? kMenuPressedShift : 0);
    return flip;
}

void onListDoubleClick(int tableY) {
    // Rows are kListRowHeight pixels tall. A negative y maps to -1, so it fails the row check
    // instead of truncating toward row 0.
    const int row = tableY >= 0 ? tableY / kListRowHeight : -1;
    // Only the waiting command menu may change what the map shows; at any
    // other moment the double click is just the click that selected.
    if (row < 0 || row >= kCityCount || game.phase != Phase::PlayerTurn ||
        game.phaseStep != kPlayerTurnCommands)
        return;
    host().showWindowActivated(WindowId::Main);
    showCity(windowSurface(WindowId::Main), row);
    host().present(WindowId::Main);
}
