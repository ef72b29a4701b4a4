/*
 * Redraws one window from the game state and then presents it. The main window gets the title,
 * opening, unification or destruction screen in those phases and the map view in every other. Each
 * tool window has its own drawing function.
 */
#include "phases/paint.h"

#include "core/state.h"
#include "resolution/endings.h"
#include "view/city_list.h"
#include "view/floating_windows.h"
#include "view/main_window.h"
#include "view/market_chart.h"
#include "view/surface.h"
#include "view/title_screen.h"

namespace {

// Battles, turns and every other phase not named here go through redrawMainWindow.
void paintMainWindow(Surface& dc) {
    switch (game.phase) {
        case Phase::Title:
            drawTitleScreen(dc);
            break;
        case Phase::Opening:
            drawOpeningScreen(dc);
            break;
        case Phase::Unification:
            drawUnificationScreen(dc);
            break;
        case Phase::Destruction:
            drawDestructionScreen(dc);
            break;
        default:
            redrawMainWindow(dc);
            break;
    }
}

}  // namespace

void paintWindow(WindowId window) {
    Surface& dc = windowSurface(window);
    switch (window) {
        case WindowId::Main:
            paintMainWindow(dc);
            break;
        case WindowId::Date:
            drawDateWindow(dc);
            break;
        case WindowId::TenKey:
            drawTenKeyWindow(dc);
            break;
        case WindowId::Report:
            drawReportWindow(dc);
            break;
        case WindowId::CityList:
            drawCityList(dc);
            break;
        case WindowId::Market:
            drawPriceChart(dc);
            break;
        // The title dialog, having no case, returns before presenting, so its surface is fetched
        // but left untouched.
        default:
            return;
    }
    host().present(window);
}
