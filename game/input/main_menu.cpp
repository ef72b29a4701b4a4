#include "input/main_menu.h"

#include "core/state.h"
#include "host/menu_ids.h"
#include "view/panel_buttons.h"
#include "view/surface.h"

namespace {

bool inPlay() {
    return inGamePhase(game.phase);
}

}  // namespace

void setSaveMenuEnabled(bool enabled) {
    host().setMenuEnabled(kMenuSave, enabled);
    host().setMenuEnabled(kMenuSaveAs, enabled);
}

void switchToolWindow(WindowId window) {
    uint8_t* flag = nullptr;
    int item = 0;
    switch (window) {
        case WindowId::CityList:
            flag = &game.cityListShown;
            item = kMenuCityList;
            break;
        case WindowId::Market:
            flag = &game.marketShown;
            item = kMenuMarket;
            break;
        case WindowId::TenKey:
            flag = &game.tenKeyShown;
            item = kMenuTenKey;
            break;
        default:
            return;
    }
    if (*flag) {
        host().showWindow(window, false);
        host().setMenuChecked(item, false);
        *flag = 0;
    } else {
        // Before play begins the wish is only recorded; the window comes with
        // the end of the opening or a load. The ten-key floats over the map
        // without taking the focus; the other two come to the front.
        if (inPlay()) {
            if (window == WindowId::TenKey)
                host().showWindow(window, true);
            else
                host().showWindowActivated(window);
        }
        host().setMenuChecked(item, true);
        *flag = 1;
    }
    // The panel's window switches show the same state.
    drawPanelButtons(windowSurface(WindowId::Main));
    host().present(WindowId::Main);
}
