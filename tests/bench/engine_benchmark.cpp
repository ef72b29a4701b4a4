// The engine's pace on the headless host: a month of the 35 computer turns
// (battles and strikes between computers, reading pauses skipped) with its
// pictures drawn and without, and whole korvane-sim runs counted in the
// months they actually play.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "headless/null_host.h"
#include "headless/sim.h"
#include "phases/engine_tick.h"
#include "resolution/computer_world.h"
#include "view/graphics.h"
#include "view/raster.h"

namespace {

// Ticks the engine until the month after this one begins.
void playMonth(NullHost& host) {
    const int month = game.month;
    while (!(game.month != month && game.phase == Phase::Month && game.phaseStep == 0)) {
        if (game.resumeTime > host.now) host.now = game.resumeTime;
        host.tick();
    }
}

// Argument 1: every picture drawn, as the game draws it; 0: none, as
// korvane-sim plays without a screenshot.
void BM_ComputerMonth(benchmark::State& state) {
    NullHost host;
    setHost(&host);
    loadGraphics();
    setDrawingEnabled(state.range(0) != 0);
    uint32_t seed = 1;
    newComputerWorld(seed);
    startEngineTimer();
    for (auto _ : state) {
        // Months of every stage of a game: a new world every ten years.
        if (game.year == 2020) {
            state.PauseTiming();
            newComputerWorld(++seed);
            startEngineTimer();
            state.ResumeTiming();
        }
        playMonth(host);
    }
    stopEngineTimer();
    setDrawingEnabled(true);
    releaseGraphics();
    setHost(nullptr);
}

// Games of up to ten years played by korvane-sim's default policy, a new
// seed each time, counted in the months they played (many end sooner, with
// the player's nation destroyed).
void BM_SimMonths(benchmark::State& state) {
    const int months = int(state.range(0));
    int seed = 1;
    long played = 0;
    for (auto _ : state) {
        std::ostringstream out, err;
        const std::vector<std::string> args = {"--seed",   std::to_string(seed++), "--city", "12",
                                               "--months", std::to_string(months)};
        if (runSim(args, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
        const std::string summary = out.str();
        played += std::stol(summary.substr(summary.find("months=") + 7));
    }
    state.SetItemsProcessed(played);
    state.counters["months_per_game"] =
        benchmark::Counter(double(played), benchmark::Counter::kAvgIterations);
    state.counters["cpu_per_month"] = benchmark::Counter(
        double(played), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetLabel("items = months played");
}

}  // namespace

BENCHMARK(BM_ComputerMonth)->ArgName("drawing")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimMonths)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
