#include "view/blink.h"

#include <cstdint>

#include "core/engine.h"
#include "core/state.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/palette.h"
#include "view/raster.h"

namespace {

// With the caret blink switched off, what blinks stays shown; it is drawn
// again this often, so that it follows a change of focus or of the digits.
constexpr uint32_t kSteadyRedrawMs = 250;

}  // namespace

void blinkStep(Surface& dc) {
    const uint32_t now = host().tickCount();
    const int focus = game.focusCity;
    // A blink time beyond what a wrapping count can measure (the platform's
    // "never") means no blink at all.
    const uint32_t blinkTime = host().caretBlinkTime();
    const bool steady = blinkTime > uint32_t(INT32_MAX);
    const uint32_t interval = steady ? kSteadyRedrawMs : blinkTime;
    if (tickBefore(now, game.blinkDue, interval) || focus < 0 || focus >= 3 * kCityCount) return;
    const int c = focus % kCityCount;
    const CityRecord& city = game.cities[c];
    const bool own = city.owner == kPlayerNation;

    // The submarines blink while the command menu waits (the player's own,
    // or a spied city's) and while a submarine takes an order.
    const bool subs =
        (game.phase == Phase::PlayerTurn && game.phaseStep == kPlayerTurnCommands &&
         ((game.infoMode == 0 && (own || city.spied)) || (game.infoMode == 3 && own))) ||
        (game.phase >= Phase::MoveMissileSubmarine && game.phase <= Phase::SubmarineResupply);
    const bool label = (game.phase == Phase::Opening && game.phaseStep == kOpeningConfirmCity) ||
                       (inGamePhase(game.phase) && focus < kCityCount && game.infoMode != 3);
    const bool cursor = game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
    const int cursorX = 534 + 8 * game.digitCount;

    if (steady) {
        if (label) drawCity(dc, focus, focus == game.actingCity ? 2 : 1);
        if (subs) drawCitySubs(dc, c, true);
        if (cursor) fillRect(dc, cursorX, 418, 7, 2, kBlack);
        game.blinkPhase = 1;
    } else if (game.blinkPhase == 1) {
        if (subs) drawCitySubs(dc, c, false);
        if (label) drawCity(dc, focus, focus == game.actingCity ? 2 : 1);
        if (cursor) fillRect(dc, cursorX, 418, 7, 2, kBlack);
        game.blinkPhase = 0;
    } else {
        if (label) drawCity(dc, focus, 0);
        if (subs) drawCitySubs(dc, c, true);
        if (cursor) fillPanelColour(dc, cursorX, 418, 7, 2);
        game.blinkPhase = 1;
    }
    game.blinkDue = now + interval;
    if (subs || label || cursor) host().present(WindowId::Main);
}
