/*
 * Paints the whole main window back to front, so later steps cover earlier ones: the map (which
 * also sets the focus), the info overlay, the panel bitmap, the buttons, then either the battle
 * picture and panel or the status panel, and last the message area.
 */
#include "view/main_window.h"

#include "core/state.h"
#include "core/text.h"
#include "resources/strings.h"
#include "view/city_list.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_overlays.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"
#include "view/status_panel.h"

namespace {

// True for every mode from kInputBattle to kInputBattleYesNo inclusive, so the battle modes must
// stay numbered consecutively.
bool inBattle() {
    return game.inputMode >= kInputBattle && game.inputMode <= kInputBattleYesNo;
}

}  // namespace

void redrawMainWindow(Surface& dc) {
    showMap(dc, game.focusCity);
    drawInfoOverlay(dc, game.infoMode);
    drawBitmapResource(dc, inBattle() ? kBattlePanelBitmap : kPlayPanelBitmap, 0, kPanelTop, 640,
                       202);
    drawPanelButtons(dc);
    if (inBattle()) {
        drawBattlePicture(dc, 0, 0);
        drawBattlePanel(dc, game.focusCity);
    } else {
        // A submarine focus, kCityCount + c or 2·kCityCount + c, reduces to its city c.
        drawStatusPanel(dc, game.focusCity % kCityCount);
    }
    drawMessageArea(dc);
}
