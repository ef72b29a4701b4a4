/*
 * Opens and closes the four kinds of choice a command asks of the player, each by moving
 * game.inputMode from idle to its own mode, or from battle to its battle mode, and back again.
 * Each begin function redraws the panel's buttons, rebuilds game.pickRegion with what may be
 * clicked and ends with pointerInPickRegion, so the cursor follows the new region. The key
 * handlers record an answer and advance game.phaseStep. flashButton shows a keyboard answer on its
 * button.
 */
#include "input/selection.h"

#include <string>

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/pick_region.h"
#include "input/ten_key.h"
#include "input/tracking.h"
#include "resources/strings.h"
#include "view/map_geometry.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"

namespace {

// Each menuTable entry from kFirstWindowButton through kLastWindowButton joins the region, so the
// window buttons stay clickable in every choice.
void addWindowButtons() {
    for (int entry = kFirstWindowButton; entry <= kLastWindowButton; ++entry)
        addMenuEntryToPickRegion(entry);
}

// True for any input mode numbered from kInputBattle through kInputBattleYesNo; flashButton then
// shows the button's other caption.
bool inBattle() {
    return game.inputMode >= kInputBattle && game.inputMode <= kInputBattleYesNo;
}

}  // namespace

// Idle, battle and the opening's own mode fall to the default and count as no open choice.
bool choiceOpen() {
    switch (game.inputMode) {
        case kInputCity:
        case kInputAmount:
        case kInputYesNo:
        case kInputSeaCell:
        case kInputNuclearTarget:
        case kInputBattleCity:
        case kInputBattleAmount:
        case kInputBattleYesNo:
            return true;
        default:
            return false;
    }
}

// With every city dimmed, beginCityPick offers none of them until some are set back to
// kMarkNormal.
void clearMarks() {
    for (CityRecord& c : game.cities) c.mark = kMarkDimmed;
}

void resetMarks() {
    for (CityRecord& c : game.cities) c.mark = kMarkNormal;
}

// A nuclear or submarine launch always asks for a nuclear target, whatever the mode. Otherwise
// idle becomes a city pick and battle a battle city pick, and any other mode, such as the
// opening's, stays as it is.
void beginCityPick() {
    if (game.phase == Phase::NuclearLaunch || game.phase == Phase::SubmarineLaunch)
        game.inputMode = kInputNuclearTarget;
    else if (game.inputMode == kInputIdle)
        game.inputMode = kInputCity;
    else if (game.inputMode == kInputBattle)
        game.inputMode = kInputBattleCity;
    // The buttons are drawn after the mode changes, so they show the mode just set.
    drawPanelButtons(mainSurface());
    game.pickRegion.clear();
    for (int c = 0; c < kCityCount; ++c) {
        // Only cities at kMarkNormal are offered, each by both its marker and its label, the same
        // two rectangles the city tracker tests.
        if (game.cities[c].mark != kMarkNormal) continue;
        const CityRects r = cityScreenRects(game.focusCity, c);
        addToPickRegion(r.marker);
        addToPickRegion(r.label);
    }
    // During the opening the window buttons are left out, and the wide button joins only once
    // phaseStep has reached kOpeningConsiderCity; in every other mode both are offered.
    if (game.inputMode != kInputOpening) addWindowButtons();
    if (game.inputMode != kInputOpening || game.phaseStep >= kOpeningConsiderCity)
        addMenuEntryToPickRegion(kWideButton);
    host().invalidateWindow(WindowId::Main);
    pointerInPickRegion();
}

// A mode that beginCityPick did not set, such as the opening's, is left unchanged.
void endCityPick() {
    if (game.inputMode == kInputCity || game.inputMode == kInputNuclearTarget)
        game.inputMode = kInputIdle;
    else if (game.inputMode == kInputBattleCity)
        game.inputMode = kInputBattle;
}

// Zeroes the digits and the amount and keeps the bound for tenKeyPress, stored as an int16_t, so
// maximum must fit in 16 bits. For maximum 250 the message gains the RangeOpen text, "250" and the
// RangeClose text, each append limited by kTextSize.
void beginAmountEntry(int maximum) {
    if (game.inputMode == kInputIdle)
        game.inputMode = kInputAmount;
    else if (game.inputMode == kInputBattle)
        game.inputMode = kInputBattleAmount;
    game.digitCount = 0;
    game.enteredAmount = 0;
    game.maxAmount = int16_t(maximum);
    drawPanelButtons(mainSurface());
    game.pickRegion.clear();
    addWindowButtons();
    appendText(game.messageText, loadString(StringId::RangeOpen), kTextSize);
    appendText(game.messageText, std::to_string(maximum).c_str(), kTextSize);
    appendText(game.messageText, loadString(StringId::RangeClose), kTextSize);
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
    host().invalidateWindow(WindowId::TenKey);
    pointerInPickRegion();
}

void endAmountEntry() {
    if (game.inputMode == kInputAmount)
        game.inputMode = kInputIdle;
    else if (game.inputMode == kInputBattleAmount)
        game.inputMode = kInputBattle;
    host().invalidateWindow(WindowId::TenKey);
}

// The region holds only the window buttons, No and Yes; the main window is presented before the
// region is built.
void beginConfirm() {
    if (game.inputMode == kInputIdle)
        game.inputMode = kInputYesNo;
    else if (game.inputMode == kInputBattle)
        game.inputMode = kInputBattleYesNo;
    drawPanelButtons(mainSurface());
    host().present(WindowId::Main);
    game.pickRegion.clear();
    addWindowButtons();
    addMenuEntryToPickRegion(kNoButton);
    addMenuEntryToPickRegion(kYesButton);
    pointerInPickRegion();
}

void endConfirm() {
    if (game.inputMode == kInputYesNo)
        game.inputMode = kInputIdle;
    else if (game.inputMode == kInputBattleYesNo)
        game.inputMode = kInputBattle;
}

// Sets the sea cell mode even from a battle, and endCellPick always returns to idle. Every cell
// for which isSeaCell holds joins as its square at the current focus.
void beginCellPick() {
    game.inputMode = kInputSeaCell;
    drawPanelButtons(mainSurface());
    game.pickRegion.clear();
    for (int row = 0; row < kSeaRows; ++row)
        for (int col = 0; col < kSeaCols; ++col)
            if (isSeaCell(row, col)) addToPickRegion(seaCellSquare(row, col));
    addWindowButtons();
    addMenuEntryToPickRegion(kWideButton);
    host().invalidateWindow(WindowId::Main);
    pointerInPickRegion();
}

void endCellPick() {
    game.inputMode = kInputIdle;
}

// A cancelled city or cell pick stores -1 and still advances phaseStep, so the waiting handler
// moves on with no selection. A yes/no is closed here and answered 0. Other modes ignore Escape.
void selectionEscape() {
    switch (game.inputMode) {
        case kInputCity:
        case kInputNuclearTarget:
        case kInputBattleCity:
            flashButton(kWideButton, true);
            game.selectedCity = -1;
            ++game.phaseStep;
            break;
        case kInputSeaCell:
            flashButton(kWideButton, true);
            game.selectedCell = -1;
            ++game.phaseStep;
            break;
        case kInputYesNo:
        case kInputBattleYesNo:
            flashButton(kNoButton, inBattle());
            endConfirm();
            ++game.phaseStep;
            game.confirmAnswer = 0;
            break;
        default:
            break;
    }
}

// Only a yes/no takes Enter: it is closed before phaseStep advances, and the answer is 1.
void selectionEnter() {
    if (game.inputMode != kInputYesNo && game.inputMode != kInputBattleYesNo) return;
    flashButton(kYesButton, inBattle());
    endConfirm();
    ++game.phaseStep;
    game.confirmAnswer = 1;
}

void selectionDelete() {
    if (game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount)
        tenKeyPress(kTenKeyClear);
}

// Backspace presses back only when there is a digit to remove, which also skips the display redraw
// that tenKeyPress does for every key.
void selectionChar(char ch) {
    if (game.inputMode != kInputAmount && game.inputMode != kInputBattleAmount) return;
    if (ch >= '0' && ch <= '9')
        tenKeyPress(ch - '0');
    else if (ch == '\b' && game.digitCount > 0)
        tenKeyPress(kTenKeyBack);
    else if (ch == '\r')
        tenKeyPress(kTenKeyEnter);
}

// With alternate, the image is shifted by kOtherCaption. The pressed face is drawn and presented,
// held by waitTicks(8), which blocks, and the normal face is then restored and presented.
void flashButton(int entry, bool alternate) {
    const int shift = alternate ? kOtherCaption : 0;
    drawMenuImage(mainSurface(), entry, shift, kMenuPressedShift);
    host().present(WindowId::Main);
    waitTicks(8);
    drawMenuImage(mainSurface(), entry, shift, 0);
    host().present(WindowId::Main);
}
