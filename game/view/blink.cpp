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

// What blinks in the game's state now.
struct Blinking {
    bool subs = false, label = false, cursor = false;
    bool any() const { return subs || label || cursor; }
};

Blinking blinking() {
    Blinking b;
    const int focus = game.focusCity;
    if (focus < 0 || focus >= 3 * kCityCount) return b;
    const int c = focus % kCityCount;
    const CityRecord& city = game.cities[c];
    const bool own = city.owner == kPlayerNation;
    // The submarines blink while the command menu waits (the player's own,
    // or a spied city's) and while a submarine takes an order.
    b.subs = (game.phase == Phase::PlayerTurn && game.phaseStep == kPlayerTurnCommands &&
              ((game.infoMode == kNoOverlay && (own || city.spied)) ||
               (game.infoMode == kSubmarineOverlay && own))) ||
             (game.phase >= Phase::MoveMissileSubmarine && game.phase <= Phase::SubmarineResupply);
    b.label = (game.phase == Phase::Opening && game.phaseStep == kOpeningConfirmCity) ||
              (inGamePhase(game.phase) && focus < kCityCount && game.infoMode != kSubmarineOverlay);
    b.cursor = game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
    return b;
}

// A blink time beyond what a wrapping count can measure (the platform's
// "never") means no blink at all.
bool steadyBlink(uint32_t blinkTime) {
    return blinkTime > uint32_t(INT32_MAX);
}

// The time between two blink steps.
uint32_t blinkInterval(uint32_t blinkTime) {
    return steadyBlink(blinkTime) ? kSteadyRedrawMs : blinkTime;
}

}  // namespace

void blinkStep(Surface& dc) {
    const uint32_t now = host().tickCount();
    const int focus = game.focusCity;
    const uint32_t blinkTime = host().caretBlinkTime();
    const bool steady = steadyBlink(blinkTime);
    const uint32_t interval = blinkInterval(blinkTime);
    if (tickBefore(now, game.blinkDue, interval) || focus < 0 || focus >= 3 * kCityCount) return;
    const int c = focus % kCityCount;
    const auto [subs, label, cursor] = blinking();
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

std::optional<uint32_t> nextBlink(uint32_t now) {
    if (!blinking().any()) return std::nullopt;
    return tickBefore(now, game.blinkDue, blinkInterval(host().caretBlinkTime())) ? game.blinkDue
                                                                                  : now;
}
