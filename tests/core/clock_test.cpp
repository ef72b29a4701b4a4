// The millisecond count wraps every 49.7 days: pauses, waits and the blink
// across the wrap, resume times left from long before, and a caret that
// does not blink.
#include <cstdint>
#include <vector>

#include "core/engine.h"
#include "core/test_support.h"
#include "view/blink.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/palette.h"
#include "view/surface.h"

namespace {

int handlerRuns = 0;

class ClockTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        handlerRuns = 0;
        phaseHandlers[0] = [] { ++handlerRuns; };
        game.phase = Phase::Title;
        startEngineTimer();
    }
    // One timer message of the engine at the count `now`; whether a handler ran.
    bool tickAt(uint32_t now) {
        host.now = now;
        const int before = handlerRuns;
        engineTick(game.engineTimer);
        return handlerRuns > before;
    }
};

constexpr uint32_t kStarts[] = {1000, 0x7fffffffu - 100, 0x80000000u, 0xffffffffu - 1000,
                                0xffffffffu};

}  // namespace

TEST_F(ClockTest, APauseEndsOnTimeWhereverTheCountStands) {
    for (uint32_t start : kStarts)
        for (int16_t wait : {1, 3, 5}) {
            SCOPED_TRACE(testing::Message() << "start " << start << ", wait setting " << wait);
            game.waitSetting = wait;
            host.now = start;
            armStepDelay();
            const uint32_t pause = uint32_t(wait + 1) * 833;
            EXPECT_FALSE(tickAt(start));
            EXPECT_FALSE(tickAt(start + pause / 2));
            EXPECT_FALSE(tickAt(start + pause - 1));
            EXPECT_TRUE(tickAt(start + pause));

            host.now = start;
            armTickDelay(800);  // the longest fixed pause
            EXPECT_FALSE(tickAt(start + 800 * 17 - 1));
            EXPECT_TRUE(tickAt(start + 800 * 17));
        }
}

TEST_F(ClockTest, AResumeTimeFromLongAgoNeverHoldsTheEngine) {
    // The resume time of a pause that ended before the count last passed
    // half its range (a game left at its menu for weeks; a first start on
    // a machine up for more than 24.9 days, with the resume time still 0)
    // looks like one far ahead to a plain signed comparison.
    struct Case {
        uint32_t resume, now;
    };
    const Case cases[] = {
        {0, 0x80000005u},
        {0, 0xf0000000u},
        {1000, 1000 + 0x80000000u},
        {0xfffff000u, 0x7ffff001u},
        {5000, 5000 - kLongestPauseMs - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "resume " << c.resume << ", now " << c.now);
        game.resumeTime = c.resume;
        EXPECT_TRUE(tickAt(c.now));
    }
}

TEST_F(ClockTest, WaitsLastTheirLengthAcrossTheWrap) {
    for (uint32_t start : kStarts)
        for (int n : {1, 2, 10}) {
            host.now = start;
            waitTicks(n);
            EXPECT_EQ(host.now - start, uint32_t(n) * 17) << start << " " << n;
        }
    host.now = 0xfffffff0u;
    waitTicks(0);
    waitTicks(-1);
    EXPECT_EQ(host.now, 0xfffffff0u);
}

TEST_F(ClockTest, TheBlinkKeepsItsRateAcrossTheWrap) {
    game.focusCity = 3;  // on the title screen nothing is drawn, the halves alternate all the same
    for (uint32_t start : kStarts) {
        SCOPED_TRACE(start);
        host.now = start;
        game.blinkDue = start;
        Surface& dc = windowSurface(WindowId::Main);
        blinkStep(dc);
        const uint8_t half = game.blinkPhase;
        host.now = start + 529;
        blinkStep(dc);
        EXPECT_EQ(game.blinkPhase, half);
        host.now = start + 530;
        blinkStep(dc);
        EXPECT_NE(game.blinkPhase, half);
        // A blink time from long ago does not stop it.
        host.now = start + 0x90000000u;
        blinkStep(dc);
        EXPECT_EQ(game.blinkPhase, half);
    }
}

TEST_F(ClockTest, ACaretThatDoesNotBlinkLeavesTheMapStill) {
    loadGraphics();
    host.blinkTime = UINT32_MAX;
    for (CityRecord& c : game.cities) c.mark = kMarkNormal;
    game.phase = Phase::PlayerTurn, game.phaseStep = 2;
    game.actingCity = game.focusCity = 12;
    Surface& dc = windowSurface(WindowId::Main);
    showMap(dc, 12);
    game.blinkDue = 0;
    game.blinkPhase = 1;
    game.inputMode = kInputAmount;
    game.digitCount = 1;
    const int presents = host.presents[WindowId::Main];
    // The label shows, the amount cursor shows, and they stay.
    blinkStep(dc);
    const Surface first = dc;
    const auto l = cityScreenRects(12, 12).label;
    const auto labelAsFirst = [&] {
        for (int y = l.top; y < l.bottom; ++y)
            for (int x = l.left; x < l.right; ++x)
                if (dc.at(x, y) != first.at(x, y)) return false;
        return true;
    };
    bool labelShown = false;  // city 12 needs no scroll: the map at the same place
    for (int y = l.top; y < l.bottom; ++y)
        for (int x = l.left; x < l.right; ++x)
            labelShown |= dc.at(x, y) != graphics.mapSurface.at(x, y);
    EXPECT_TRUE(labelShown);
    for (int tick = 0; tick < 200; ++tick) {
        host.now += 50;
        blinkStep(dc);
        ASSERT_EQ(dc.at(534 + 8, 419), kBlack) << tick;
        ASSERT_TRUE(labelAsFirst()) << tick;
    }
    // Nor is it drawn again at every tick.
    EXPECT_LE(host.presents[WindowId::Main] - presents, 200 * 50 / 250 + 1);
    EXPECT_GT(host.presents[WindowId::Main] - presents, 0);
}
