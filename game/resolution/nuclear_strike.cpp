/*
 * Flies and resolves a nuclear missile as a three-step machine on game.phaseStep: announce, fly
 * and strike, return. The launch point is the launcher's missile submarine when focusCity is 35 +
 * city, otherwise the launcher's city marker, and the target is selectedCity's marker. Both points
 * are moved into the scrolled view. The strike always hits when the target has no nuclear weapons;
 * otherwise it is decided by a random test of the two cities' nuclear tech. A hit cuts the
 * target's economy, troops and population and adds pollution, while an interception uses up one of
 * the target's weapons.
 */
#include "resolution/nuclear_strike.h"

#include <cmath>
#include <numbers>

#include "core/engine.h"
#include "core/state.h"
#include "resolution/report.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "rules/world.h"
#include "sound/effects.h"
#include "view/graphics.h"
#include "view/main_window.h"
#include "view/map_view.h"
#include "view/raster.h"

namespace {

constexpr int kExplosionFrames = 6, kFirstExplosionIcon = 12;
// A spot on mapSurface used to hold the 16x16 background under the missile while it is drawn.
constexpr int kSaveX = 32, kSaveY = 240;

struct Point {
    int x, y;
};

bool fromSubmarine() {
    return game.focusCity >= kMissileSubObject;
}

CityRecord& launcher() {
    return game.cities[game.actingCity];
}

CityRecord& target() {
    return game.cities[game.selectedCity];
}

// A map point in the view that is on screen.
Point onScreen(int x, int y) {
    // Adding kMapWidth before the modulo keeps the dividend non-negative when x lies left of the
    // view's offset, so the point wraps round the map.
    return {(x - mapOffset(game.focusCity) + kMapWidth) % kMapWidth, y};
}

Point launchPoint() {
    const CityRecord& c = launcher();
    // A submarine's cell is 16 pixels wide; adding 4 puts the point inside the cell.
    if (fromSubmarine()) return onScreen(c.missileSubCol * 16 + 4, c.missileSubRow * 16 + 4);
    return onScreen(c.markerRect.left, c.markerRect.top);
}

Point targetPoint() {
    return onScreen(target().markerRect.left, target().markerRect.top);
}

// Icon `image` of the icon bitmap through its mask.
void drawMaskedIcon(Surface& dc, int x, int y, int image) {
    // The mask is ANDed first to cut the icon's shape, then the icon is painted into it, so the
    // background shows around it.
    blitMask(dc, x, y, graphics.iconMaskBitmap, 16 * image, 0, 16, 16, Rop::And);
    blit(dc, x, y, graphics.iconBitmap, 16 * image, 0, 16, 16, Rop::Paint);
}

// The missile rises into an arc 64 pixels above the straight line at mid-flight.
void flyMissile(Point s, Point t) {
    Surface& dc = mainSurface();
    const int dx = t.x - s.x, dy = t.y - s.y;
    // n is half the flight's length with 20000 added under the root, so even a zero distance gets
    // int(sqrt(20000)) / 2 = 70 frames. For dx 300 and dy 400, sqrt(270000) is 519, giving 259
    // frames.
    const int n = int(std::sqrt(double(dx * dx + dy * dy + 20000))) / 2;
    const bool watched = host().showsFrames();
    for (int i = 0; i < n; ++i) {
        // When frames are not shown, each frame still waits its two ticks, so the flight takes the
        // same time.
        if (!watched) {  // each frame puts back what it drew over
            waitTicks(2);
            continue;
        }
        const int x = s.x + (i * dx) / n - 4;
        // With t = i / n the added term is 256 t (t - 1): zero at both ends and -64 at t = 1/2,
        // upward on screen.
        const int y = s.y + (i * dy) / n + (256 * i * i) / n / n - (256 * i) / n - 4;
        // The background is saved before the icon is drawn and put back after it is shown, so no
        // trail is left.
        blit(graphics.mapSurface, kSaveX, kSaveY, dc, x, y, 16, 16);
        drawMaskedIcon(dc, x, y, missileImage(i, n, dx, dy));
        host().present(WindowId::Main);
        waitTicks(2);
        blit(dc, x, y, graphics.mapSurface, kSaveX, kSaveY, 16, 16);
    }
    // The last present shows the map with the final frame's background restored.
    host().present(WindowId::Main);
}

void explode(Point t) {
    Surface& dc = mainSurface();
    for (int f = 0; f < kExplosionFrames; ++f) {
        drawMaskedIcon(dc, t.x - 4, t.y - 4, kFirstExplosionIcon + f);
        host().present(WindowId::Main);
        waitTicks(10);
    }
}

void launchReport() {
    if (fromSubmarine())
        composeReport(kLaunchPicture, {loadString(StringId::UnknownSubLaunched)});
    else
        composeReport(kLaunchPicture,
                      {cityName(game.actingCity), loadString(StringId::Of),
                       nationName(launcher().owner), loadString(StringId::ArmyLaunched)});
}

void strikeReport(bool hit) {
    const char* who =
        fromSubmarine() ? loadString(StringId::SubsWeapon) : nationName(launcher().owner);
    const char* weapon = fromSubmarine() ? "" : loadString(StringId::ArmysWeapon);
    composeReport(hit ? kHitPicture : kInterceptedPicture,
                  {who, weapon, cityName(game.selectedCity),
                   loadString(hit ? StringId::Hit : StringId::Intercepted)});
}

// The strike's steps.
enum StrikeStep : int16_t { kAnnounceLaunch, kFlyAndStrike, kReturnToLauncher };

void announceLaunch() {
    launchReport();
    showReport();
    playSound(kLaunchSound);
    armStepDelay();
    game.phaseStep = kFlyAndStrike;
}

void flyAndStrike() {
    hideReport();
    redrawMainWindow(mainSurface());
    host().present(WindowId::Main);
    const Point s = launchPoint(), t = targetPoint();
    flyMissile(s, t);
    CityRecord& c = target();
    const bool hit =
        c.nuclearWeapons == 0 || randomRatioTest(launcher().nuclearTech, c.nuclearTech);
    if (hit) {
        explode(t);
        // Pollution rises by 50 up to kMaxPollution. Economy and troops keep 40.0 to 59.9 percent,
        // so 1000 troops with a roll of 100 keep 500, and population keeps 70.0 to 89.9 percent.
        c.pollution = int16_t(minValue(c.pollution + 50, kMaxPollution));
        c.economy = int16_t((400 + randomBelow(200)) * c.economy / 1000);
        c.troops = int16_t((400 + randomBelow(200)) * c.troops / 1000);
        c.population = int16_t((700 + randomBelow(200)) * c.population / 1000);
        strikeReport(true);
        playSound(kHitSound);
    } else {
        // An interception costs the target one of its nuclear weapons.
        --c.nuclearWeapons;
        strikeReport(false);
        playSound(kInterceptedSound);
    }
    showReport();
    armStepDelay();
    game.phaseStep = kReturnToLauncher;
}

void returnToLauncher() {
    hideReport();
    stopSound();
    if (launcher().owner == kPlayerNation) {
        // The player's launch returns to the phase it came from, at kLaunchAfterStrike.
        enterPhase(fromSubmarine() ? Phase::SubmarineLaunch : Phase::NuclearLaunch,
                   kLaunchAfterStrike);
    } else {
        // A submarine's shot comes before the city's own decision of the turn.
        enterPhase(Phase::ComputerTurn,
                   fromSubmarine() ? kComputerTurnDecide : kComputerTurnDecided);
    }
}

}  // namespace

int missileImage(int i, int n, int dx, int dy) {
    // The sine follows the arc's slope, dy - 256 + 512 i / n, which is the derivative of the climb
    // in flyMissile.
    const double angle = std::atan2(dy - 256 + 512.0 * i / n, double(dx));
    // Radians times 6 / pi gives twelfths of a turn. Adding 15.5 rounds the value and shifts it so
    // that up (-pi/2) gives 12.5, which becomes 0, and right (0) gives 15.5, which becomes 3. The
    // sum stays between 9.5 and 21.5, so truncation acts as rounding.
    return int(angle * 6 / std::numbers::pi + 15.5) % 12;
}

void nuclearStrikePhase() {
    switch (game.phaseStep) {
        case kAnnounceLaunch:
            announceLaunch();
            break;
        case kFlyAndStrike:
            flyAndStrike();
            break;
        case kReturnToLauncher:
            returnToLauncher();
            break;
        default:
            break;
    }
}
