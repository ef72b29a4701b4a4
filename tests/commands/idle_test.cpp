// An idle game shows nothing new: at the title, while the command menu
// waits and while any choice waits for its answer, the engine's ticks draw
// and present nothing but what blinks, and that only where it blinks. It
// asks for no tick meanwhile but the blink's, so that the real game can
// sleep until input comes.
#include <algorithm>
#include <functional>
#include <map>

#include "app/menu_bar.h"
#include "commands/turn_support.h"
#include "host/menu_ids.h"
#include "phases/paint.h"
#include "view/map_geometry.h"

namespace {

constexpr int kLondon = 12, kBerlin = 14, kRome = 15;
constexpr int kNewYork = 7, kReykjavik = 10;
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

    // The player starts a game: the engine works again, until the opening
    // waits for the player's city.
    onMenuCommand(kMenuNewGame);
    EXPECT_FALSE(host.engineResting);
    host.tick();
    EXPECT_EQ(game.phase, Phase::Opening);
    EXPECT_EQ(game.phaseStep, kOpeningChooseCity);
    EXPECT_TRUE(host.engineResting);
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

class IdleWaitTest;

// Every wait for the player's answer, each reached as play reaches it.
struct Wait {
    const char* name;
    std::function<void(IdleWaitTest&)> reach;
    int16_t inputMode;
};

class IdleWaitTest : public TurnTest, public ::testing::WithParamInterface<Wait> {
  public:
    using TurnTest::cityPoint;
    using TurnTest::click;
    using TurnTest::startTurn;
    using TurnTest::tickUntil;
    using TurnTest::type;
};

bool at(Phase phase, int16_t step) {
    return game.phase == phase && game.phaseStep == step;
}

void openingCity(IdleWaitTest& w) {
    game.phase = Phase::Opening;
    game.phaseStep = kOpeningBegin;
    w.tickUntil([] { return at(Phase::Opening, kOpeningChooseCity); });
}

void openingConfirm(IdleWaitTest& w) {
    openingCity(w);
    w.click(w.cityPoint(kLondon));
    w.tickUntil([] { return at(Phase::Opening, kOpeningConfirmCity); });
}

// London's turn; Berlin is the player's too.
void londonsTurn(IdleWaitTest& w) {
    game.cities[kBerlin].owner = kPlayerNation;
    game.cities[kLondon].goods = 300;
    game.cities[kLondon].troops = 100;
    w.startTurn(kLondon);
}

void command(IdleWaitTest& w, Phase phase) {
    londonsTurn(w);
    game.phase = phase;
    game.phaseStep = kPhaseBegin;
    w.tickUntil([] { return game.inputMode != kInputIdle; }, 1);
}

void transportCity(IdleWaitTest& w) {
    command(w, Phase::TransportGoods);
}

void transportAmount(IdleWaitTest& w) {
    transportCity(w);
    w.click(w.cityPoint(kBerlin));
    w.tickUntil([] { return game.inputMode == kInputAmount; }, 1);
}

void invasionQuestion(IdleWaitTest& w) {
    command(w, Phase::TroopMovement);
    w.click(w.cityPoint(kRome));
    w.tickUntil([] { return game.inputMode == kInputAmount; }, 1);
    w.type("1\r");
    w.tickUntil([] { return game.inputMode == kInputYesNo; }, 1);
}

void seaCell(IdleWaitTest& w) {
    CityRecord& london = game.cities[kLondon];
    london.hasMissileSub = 1;
    london.missileSubRow = 4, london.missileSubCol = 34;
    command(w, Phase::MoveMissileSubmarine);
}

// New York's troops invade Reykjavik, up to the first fight or retreat.
void battleChoice(IdleWaitTest& w) {
    CityRecord& home = game.cities[kNewYork];
    home.owner = kPlayerNation;
    home.troops = 50;
    game.cities[kReykjavik].troops = 30;
    game.inputMode = kInputIdle;
    game.focusCity = game.actingCity = kNewYork;
    game.selectedCity = kReykjavik;
    game.attackingTroops = 100;
    game.phase = Phase::Battle;
    game.phaseStep = kPhaseBegin;
    w.tickUntil([] { return game.inputMode == kInputBattleYesNo; });
}

void retreatCity(IdleWaitTest& w) {
    battleChoice(w);
    selectionEscape();  // retreat
    w.tickUntil([] { return game.inputMode == kInputBattleCity; });
}

void retreatAmount(IdleWaitTest& w) {
    retreatCity(w);
    w.click(w.cityPoint(kNewYork));
    w.tickUntil([] { return game.inputMode == kInputBattleAmount; });
}

const Wait kWaits[] = {
    {"OpeningCity", openingCity, kInputOpening},
    {"OpeningConfirm", openingConfirm, kInputOpening},
    {"TargetCity", transportCity, kInputCity},
    {"Amount", transportAmount, kInputAmount},
    {"YesNo", invasionQuestion, kInputYesNo},
    {"SeaCell", seaCell, kInputSeaCell},
    {"FightOrRetreat", battleChoice, kInputBattleYesNo},
    {"RetreatCity", retreatCity, kInputBattleCity},
    {"RetreatAmount", retreatAmount, kInputBattleAmount},
};

TEST_P(IdleWaitTest, RestsButForTheBlink) {
    GetParam().reach(*this);
    ASSERT_EQ(game.inputMode, GetParam().inputMode);
    const Phase phase = game.phase;
    const int16_t step = game.phaseStep;
    showAll();
    const int before = host.presents[WindowId::Main];
    int wakes = 0;
    for (int i = 0; i < kIdleTicks; ++i) {
        const int presents = host.presents[WindowId::Main];
        // No tick is asked for before the next blink, if anything blinks.
        ASSERT_TRUE(host.engineResting) << "tick " << i;
        const bool woken = host.restUntil && int32_t(host.timerDue - *host.restUntil) >= 0;
        wakes += woken;
        host.tick();
        ASSERT_FALSE(drawnSinceShown()) << "tick " << i;
        ASSERT_TRUE(woken || host.presents[WindowId::Main] == presents) << "tick " << i;
    }
    // Each wake shows a blink, and five seconds hold no more blinks than that.
    EXPECT_EQ(wakes, host.presents[WindowId::Main] - before);
    EXPECT_LE(wakes, int(kIdleTicks * kEngineTimerPeriodMs / host.caretBlinkTime()) + 1);
    // Still waiting for the same answer.
    EXPECT_EQ(game.phase, phase);
    EXPECT_EQ(game.phaseStep, step);
    EXPECT_EQ(game.inputMode, GetParam().inputMode);
}

INSTANTIATE_TEST_SUITE_P(EveryWait, IdleWaitTest, ::testing::ValuesIn(kWaits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
