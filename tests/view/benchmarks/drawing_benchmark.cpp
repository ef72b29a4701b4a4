// How long the main window's pictures take to draw: a full redraw during
// play (map, cities, overlay, panel, texts), with the sea-cell hatching, and
// the title screen.
#include <benchmark/benchmark.h>

#include "core/scenario.h"
#include "core/state.h"
#include "headless/null_host.h"
#include "phases/paint.h"
#include "view/graphics.h"
#include "view/surface.h"

namespace {

// Sets up one game for a benchmark: a null host, a fresh state, the loaded graphics, and a
// player's turn at step 2 with city 12 acting and in focus.
struct Game {
    Game(Phase phase, int16_t inputMode, int16_t infoMode) {
        setHost(&host);
        resetGameState();
        loadGraphics();
        game.phase = phase;
        game.phaseStep = 2;
        game.inputMode = inputMode;
        game.infoMode = InfoMode(infoMode);
        game.actingCity = game.focusCity = 12;
        // Every city gets the normal mark, so each redraw draws the same city marks.
        for (CityRecord& c : game.cities) c.mark = kMarkNormal;
    }
    // Undoes the constructor in reverse order: the graphics are released before the host is
    // removed.
    ~Game() {
        releaseGraphics();
        setHost(nullptr);
    }
    NullHost host;
};

void redraw(benchmark::State& state, Phase phase, int16_t inputMode, int16_t infoMode) {
    // The game is built before the timing loop, so only the painting is measured.
    Game g(phase, inputMode, infoMode);
    for (auto _ : state) {
        paintWindow(WindowId::Main);
        // Keeps the painted pixels in use, so the compiler cannot drop the painting as work with
        // no effect.
        benchmark::DoNotOptimize(windowSurface(WindowId::Main).pixels.data());
    }
}

void BM_MainWindowRedraw(benchmark::State& state) {
    redraw(state, Phase::PlayerTurn, kInputIdle, 0);
}
void BM_MainWindowRedrawTroopsOverlay(benchmark::State& state) {
    // The same redraw with info mode 1 instead of 0.
    redraw(state, Phase::PlayerTurn, kInputIdle, 1);
}
void BM_MainWindowRedrawSeaCellChoice(benchmark::State& state) {
    redraw(state, Phase::MoveMissileSubmarine, kInputSeaCell, 0);
}
void BM_TitleScreen(benchmark::State& state) {
    redraw(state, Phase::Title, kInputTitle, 0);
}

}  // namespace

BENCHMARK(BM_MainWindowRedraw)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowRedrawTroopsOverlay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MainWindowRedrawSeaCellChoice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TitleScreen)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
