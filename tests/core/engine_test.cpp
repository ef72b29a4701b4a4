/*
 * Drives the engine's timer step through the test host. On each tick the engine either waits out a
 * pause set by resumeTime or runs the handler of the current phase. The Month and ComputerTurn
 * phases chain within one tick until a player's city comes up or the month ends. Stub handlers
 * record their calls in file-level globals. SetUp clears the count and starts the engine timer
 * before any test ticks.
 */
#include "core/engine.h"

#include "phases/month_phase.h"
#include "test_support.h"

namespace {

int calls = 0;
// Set inside the handler, so a test can check that the host held no live timer while handlers ran.
bool timerAliveInHandler = false;
// SetUp fills this in because a plain function used as a handler cannot capture the fixture's
// host.
TestHost* currentHost = nullptr;

void countingHandler() {
    ++calls;
    timerAliveInHandler = currentHost->timerId != 0;
    // Advancing phaseStep lets a test see that exactly one step ran for each call.
    ++game.phaseStep;
}

// A computer city's turn that does nothing but end.
void computerTurnStub() {
    ++calls;
    ++game.turnIndex;
    // Returning to Month at kMonthNextCity is what lets the engine start the next city's turn
    // within the same tick.
    game.phase = Phase::Month;
    game.phaseStep = kMonthNextCity;
}

}  // namespace

class EngineTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        calls = 0;
        currentHost = &host;
        startEngineTimer();
    }
};

TEST_F(EngineTest, PauseStopsEverythingUntilResumeTime) {
    game.phase = Phase::TransportBudget;
    phaseHandler(Phase::TransportBudget) = countingHandler;
    game.resumeTime = host.now + 500;
    // Ticks only while a whole timer period still lies before resumeTime, and every such tick must
    // run nothing.
    while (host.now + kEngineTimerPeriodMs < game.resumeTime) {
        ASSERT_TRUE(host.tick());
        EXPECT_EQ(calls, 0);
    }
    // This tick crosses resumeTime, so the handler runs once and moves phaseStep from 0 to 1.
    ASSERT_TRUE(host.tick());  // the tick that passes resumeTime runs one step
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(game.phaseStep, 1);
}

TEST_F(EngineTest, OnlyTheEngineTimerDrivesTheEngine) {
    game.phase = Phase::TransportBudget;
    phaseHandler(Phase::TransportBudget) = countingHandler;
    // A timer id that is not the engine's own, and zero, are both ignored.
    engineTick(game.engineTimer + 7);
    engineTick(0);
    EXPECT_EQ(calls, 0);
    engineTick(game.engineTimer);
    EXPECT_EQ(calls, 1);
}

TEST_F(EngineTest, TimerIsStoppedWhileHandlersRunAndRecreatedAfter) {
    game.phase = Phase::TransportBudget;
    phaseHandler(Phase::TransportBudget) = countingHandler;
    const uint32_t before = game.engineTimer;
    host.tick();
    EXPECT_FALSE(timerAliveInHandler);
    EXPECT_NE(game.engineTimer, 0u);
    // The timer comes back under a new id, and the host's live id matches the one the game stores.
    EXPECT_NE(game.engineTimer, before);
    EXPECT_EQ(host.timerId, game.engineTimer);
}

// Every phase from the title to the destruction ending has its handler; only
// quitting has none.
TEST_F(EngineTest, EveryPhaseButQuittingHasAHandler) {
    for (int n = 0; n < kPhaseCount; ++n)
        EXPECT_EQ(phaseHandlers[size_t(n)] != nullptr, phaseFromIndex(n) != Phase::Quit) << n;
}

TEST_F(EngineTest, QuittingPhaseRunsNothing) {
    game.phase = Phase::Quit;
    host.tick();
    EXPECT_EQ(game.phase, Phase::Quit);
    EXPECT_NE(host.timerId, 0u);
}

TEST_F(EngineTest, OtherPhasesMakeOneStepPerTick) {
    game.phase = Phase::TransportBudget;
    phaseHandler(Phase::TransportBudget) = countingHandler;
    host.tick();
    host.tick();
    EXPECT_EQ(calls, 2);
}

TEST_F(EngineTest, ComputerTurnsAndMonthHandOverRunWithinOneTick) {
    phaseHandler(Phase::ComputerTurn) = computerTurnStub;
    game.phase = Phase::Month;
    game.phaseStep = kMonthNextCity;
    game.turnIndex = 0;
    host.tick();
    // Each city in turn order runs its stub once. The month then ends, moving the month counter
    // from 1 to 2.
    EXPECT_EQ(calls, kCityCount);  // every city is a computer's at the start
    EXPECT_EQ(game.phase, Phase::Month);
    EXPECT_EQ(game.phaseStep, 0);  // the month ended; the next tick opens the next
    EXPECT_EQ(game.month, 2);
    EXPECT_EQ(game.turnIndex, 0);
}

TEST_F(EngineTest, ChainStopsAtThePlayersCity) {
    phaseHandler(Phase::ComputerTurn) = computerTurnStub;
    // The cities at turn positions 0 to 4 run, and the chain stops before turnOrder[5], which
    // gives 5 calls.
    game.cities[game.turnOrder[5]].owner = kPlayerNation;
    game.phase = Phase::Month;
    game.phaseStep = kMonthNextCity;
    game.turnIndex = 0;
    host.tick();
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(game.phase, Phase::PlayerTurn);
    EXPECT_EQ(game.phaseStep, 0);
    EXPECT_EQ(game.actingCity, game.turnOrder[5]);
}

TEST_F(EngineTest, ReadingPauseFollowsTheWaitSetting) {
    const struct {
        int16_t setting;
        uint32_t pause;
    } cases[] = {{1, 1666}, {2, 2499}, {3, 3332}, {4, 4165}, {5, 4998}};
    for (const auto& c : cases) {
        game.waitSetting = c.setting;
        EXPECT_EQ(armStepDelay(), c.setting + 1);
        EXPECT_EQ(game.resumeTime - host.now, c.pause);
    }
    armTickDelay(180);
    // armTickDelay counts 17 ms ticks: 180 × 17 = 3060.
    EXPECT_EQ(game.resumeTime - host.now, 3060u);
}

TEST_F(EngineTest, WaitTicksAdvancesTheClockEvenAcrossItsWrap) {
    const uint32_t start = host.now;
    waitTicks(4);
    // Four ticks of 17 ms each make 68 ms.
    EXPECT_EQ(host.now - start, 68u);
    host.now = 0xFFFFFFF0u;
    waitTicks(2);
    // The unsigned sum wraps past 0xFFFFFFFF, and the expected value wraps in the same way.
    EXPECT_EQ(host.now, 0xFFFFFFF0u + 34u);
}
