/*
 * Draws every button face of the panel from the game state, each with `drawParts`, where the
 * source offset picks the face: normal, pressed or dimmed. It draws nothing on the title screen,
 * from `kInputUnification` upward, or during the opening except at its city-confirmation step. In
 * the command modes it draws the menu bar and the overlay switches, and from idle upward the three
 * window switches. It then picks the action button's face by input mode and, while an amount is
 * being entered, draws the amount over that face.
 */
#include "view/panel_buttons.h"

#include "core/state.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/menu_table.h"

namespace {

// Where the action button sits on screen; `drawActionFace` copies a 108 x 32 face to it from the
// given source point.
constexpr int kActionX = 518, kActionY = 396;

void drawActionFace(Surface& dc, int sx, int sy) {
    drawParts(dc, sx, sy, 108, 32, kActionX, kActionY);
}

bool enteringAmount() {
    return game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
}

}  // namespace

void drawMenuImage(Surface& dc, int entry, int dx, int dy) {
    const MenuEntry& e = menuTable[entry];
    drawParts(dc, e.imageRect.left + dx, e.imageRect.top + dy, e.imageRect.right - e.imageRect.left,
              e.imageRect.bottom - e.imageRect.top, e.screenRect.left, e.screenRect.top);
}

void drawPanelButtons(Surface& dc) {
    const int mode = game.inputMode;
    // Relies on the input-mode constants being ordered, so one comparison covers every mode from
    // `kInputUnification` upward.
    if (mode == kInputTitle || mode >= kInputUnification) return;
    if (game.phase == Phase::Opening && game.phaseStep != kOpeningConfirmCity) return;

    if (mode >= kInputIdle && mode <= kInputNuclearTarget) {
        // The menu bar looks live only when idle, no overlay is on and the city on display is the
        // acting one; otherwise it is shifted to its dimmed face.
        const bool menuOpen =
            mode == kInputIdle && game.infoMode == kNoOverlay && game.actingCity == game.focusCity;
        drawMenuImage(dc, 0, 0, menuOpen ? 0 : kMenuDimmedShift);
        // The four overlay switches are one image.
        drawParts(dc, 291, 32 + (mode == kInputIdle ? 0 : kMenuDimmedShift), 125, 24, 391, 255);
        // `infoMode` doubles as the menuTable entry of its own switch, so the active overlay's
        // switch alone is redrawn pressed over the strip.
        if (game.infoMode >= kTroopsOverlay && game.infoMode <= kPollutionOverlay)
            drawMenuImage(dc, game.infoMode, 0, kMenuPressedShift);
    }
    if (mode >= kInputIdle) {
        // Entries 5 to 7 are the window switches, each pressed while its window is shown.
        drawMenuImage(dc, 5, 0, game.cityListShown ? kMenuPressedShift : 0);
        drawMenuImage(dc, 6, 0, game.marketShown ? kMenuPressedShift : 0);
        drawMenuImage(dc, 7, 0, game.tenKeyShown ? kMenuPressedShift : 0);
    }

    switch (mode) {
        case kInputAmount:
        case kInputBattleAmount:
            drawActionFace(dc, 108, 296);
            break;
        case kInputCity:
        case kInputSeaCell:
        case kInputNuclearTarget:
        case kInputBattleCity:
            drawActionFace(dc, 108, 0);
            break;
        case kInputYesNo:
            drawActionFace(dc, 216, 0);
            break;
        case kInputBattle:
        case kInputBattleYesNo:
            drawActionFace(dc, 324, 0);
            break;
        default:
            // Idle and every other mode: the opening face, else the row-296 face under the same
            // condition that dims the menu bar.
            if (game.phase == Phase::Opening)
                drawActionFace(dc, 432, 0);
            else if (game.infoMode != kNoOverlay || game.focusCity != game.actingCity)
                drawActionFace(dc, 0, 296);
            else
                drawActionFace(dc, 0, 0);
    }
    // Drawn last, so the digits sit on top of the action face just drawn.
    if (enteringAmount()) drawAmountDisplay(dc);
}

void drawAmountDisplay(Surface& dc) {
    // Clearing the field first keeps a shorter amount from leaving digits of a longer one behind.
    fillPanelColour(dc, 534, 404, 76, 16);
    drawNumber(dc, 534, 404, game.digitCount, game.enteredAmount);
}
