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
#include "view/pick_region.h"
#include "view/status_panel.h"

namespace {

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
        drawStatusPanel(dc, game.focusCity % kCityCount);
    }
    drawMessageArea(dc);
}

void showTurnStart(Surface& dc) {
    buildIdlePickRegion();
    drawPanelButtons(dc);
    for (CityRecord& c : game.cities) c.mark = 1;
    if (game.actingCity >= 0 && game.actingCity < kCityCount) game.cities[game.actingCity].mark = 2;
    for (int c = 0; c < kCityCount; ++c) drawCity(dc, c, game.cities[c].mark);
    saveSubBackground(dc, game.focusCity % kCityCount);
    refreshCityList();
    host().invalidateWindow(WindowId::Market);
}

void showCity(Surface& dc, int city) {
    showMap(dc, city);
    drawInfoOverlay(dc, game.infoMode);
    drawPanelButtons(dc);
    drawStatusPanel(dc, city);
    buildIdlePickRegion();
    if (game.infoMode != 0) return;
    copyText(game.commandTitle, city == game.actingCity ? loadString(StringId::ChooseCommand) : "",
             kTextSize);
    drawMessageArea(dc);
}
