// An idle game shows nothing new: at the title and while the command menu
// waits, the engine's ticks draw and present nothing but what blinks, and
// that only where it blinks. It asks for no tick meanwhile but the blink's,
// so that the real game can sleep until input comes.
#include <algorithm>
#include <map>

#include "app/menu_bar.h"
#include "commands/turn_support.h"
#include "host/menu_ids.h"
#include "phases/paint.h"
#include "view/map_geometry.h"

namespace {

constexpr int kLondon = 12;
constexpr int kIdleTicks = 100;
constexpr WindowId kWindows[] = {WindowId::Main,   WindowId::CityList, WindowId::Market,
                                 WindowId::TenKey, WindowId::Date,     WindowId::Report};

// Forgets what was drawn so far, as if every window had been shown.
void showAll() {
    for (WindowId w : kWindows) windowSurface(w).takeChanged();
}

bool drawnSinceShown() {
    for (WindowId w : kWindows)
        if (!windowSurface(w).changed.empty()) return true;
    return false;
}

bool inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

using IdleTest = TurnTest;

TEST_F(IdleTest, TheTitleShowsNothingNewWhileItWaits) {
    game.phase = Phase::Title;
    game.phaseStep = 0;
    host.tick();
    paintWindow(WindowId::Main);  // as the host paints the window the title asked for
    showAll();
    const std::map<WindowId, int> presents = host.presents;
    for (int i = 0; i < kIdleTicks; ++i) {
        host.tick();
        ASSERT_FALSE(drawnSinceShown()) << "tick " << i;
        // Nothing blinks: the engine needs no tick before input.
        ASSERT_TRUE(host.engineResting) << "tick " << i;
        ASSERT_FALSE(host.restUntil) << "tick " << i;
    }
    EXPECT_EQ(host.presents, presents);
    EXPECT_EQ(game.phase, Phase::Title);

    // The player starts a game: the engine has work on every tick again.
    onMenuCommand(kMenuNewGame);
    EXPECT_FALSE(host.engineResting);
    host.tick();
    EXPECT_EQ(game.phase, Phase::Opening);
    EXPECT_FALSE(host.engineResting);
}

TEST_F(IdleTest, TheCommandMenuShowsOnlyTheBlinkingLabelAndSubmarines) {
    CityRecord& london = game.cities[kLondon];
    london.hasMissileSub = london.hasAttackSub = 1;
    london.missileSubRow = 4, london.missileSubCol = 34;
    london.attackSubRow = 10, london.attackSubCol = 5;
    startTurn(kLondon);
    showAll();
    const CityRects city = cityScreenRects(kLondon, kLondon);
    const ScreenRect blinking[] = {
        {std::min(city.marker.left, city.label.left), std::min(city.marker.top, city.label.top),
         std::max(city.marker.right, city.label.right),
         std::max(city.marker.bottom, city.label.bottom)},
        toScreenRect(kLondon, missileSubSquare(kLondon)),
        toScreenRect(kLondon, attackSubSquare(kLondon))};

    const int before = host.presents[WindowId::Main];
    int wakes = 0;
    for (int i = 0; i < kIdleTicks; ++i) {
        const int presents = host.presents[WindowId::Main];
        // The engine asked to be woken for the next blink and for nothing
        // before it: a tick earlier than that changes nothing.
        ASSERT_TRUE(host.engineResting) << "tick " << i;
        ASSERT_TRUE(host.restUntil) << "tick " << i;
        ASSERT_EQ(*host.restUntil, game.blinkDue) << "tick " << i;
        const bool woken = int32_t(host.timerDue - *host.restUntil) >= 0;
        wakes += woken;
        host.tick();
        // What blinks is shown at once; nothing else is drawn.
        ASSERT_FALSE(drawnSinceShown()) << "tick " << i;
        ASSERT_TRUE(woken || host.presents[WindowId::Main] == presents) << "tick " << i;
        if (host.presents[WindowId::Main] == presents) continue;
        for (const ScreenRect& r : host.lastPresented[WindowId::Main]) {
            bool blinks = false;
            for (const ScreenRect& b : blinking) blinks |= inside(r, b);
            ASSERT_TRUE(blinks) << "tick " << i << ": " << r.left << "," << r.top << " - "
                                << r.right << "," << r.bottom;
        }
    }
    // Five seconds of a blink every 530 ms, and a wake for each.
    EXPECT_GE(host.presents[WindowId::Main] - before, 8);
    EXPECT_EQ(wakes, host.presents[WindowId::Main] - before);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, kPlayerTurnCommands);
}

}  // namespace
