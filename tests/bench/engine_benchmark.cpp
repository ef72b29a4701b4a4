// The engine's pace on the headless host: a month of the 35 computer turns
// (battles and strikes between computers fought unseen, reading pauses
// skipped), and whole korvane-sim runs in months per second.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/state.h"
#include "headless/headless_host.h"
#include "headless/sim.h"
#include "phases/engine_tick.h"
#include "resolution/computer_world.h"
#include "view/graphics.h"

namespace {

// Ticks the engine until the month after this one begins.
void playMonth(HeadlessHost& host) {
    const int month = game.month;
    while (!(game.month != month && game.phase == Phase::Month && game.phaseStep == 0)) {
        if (game.resumeTime > host.now) host.now = game.resumeTime;
        host.tick();
    }
}

void BM_ComputerMonth(benchmark::State& state) {
    HeadlessHost host;
    setHost(&host);
    loadGraphics();  // the map and the flights are drawn as in play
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
    releaseGraphics();
    setHost(nullptr);
}

// Ten years of a game played by korvane-sim's default policy.
void BM_SimMonths(benchmark::State& state) {
    const int months = int(state.range(0));
    int seed = 1;
    for (auto _ : state) {
        std::ostringstream out, err;
        const std::vector<std::string> args = {"--seed",   std::to_string(seed++), "--city", "12",
                                               "--months", std::to_string(months)};
        if (runSim(args, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * months);
    state.SetLabel("items = months");
}

}  // namespace

BENCHMARK(BM_ComputerMonth)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SimMonths)->Arg(120)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
