#include "app/startup.h"

#include "app/menu_bar.h"
#include "app/menu_checks.h"
#include "core/scenario.h"
#include "core/state.h"
#include "host/host.h"
#include "phases/engine_tick.h"
#include "rules/random.h"
#include "view/city_list.h"
#include "view/graphics.h"

void onCreate() {
    loadGraphics();
    setRandomSeed(host().tickCount());
    // Nation names, the scenario, the turn order, the options and a wait of 3.
    resetGameState();
    game.inputMode = kInputTitle;
    enterPhase(Phase::Title);
    startEngineTimer();
    setSaveMenuEnabled(false);
    syncMenuChecks();
    // The city list window comes up with the main one.
    createCityList();
}

std::string commandLinePath(int argc, const char* const* argv) {
    std::string path;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) path += ' ';
        path += argv[i];
    }
    return path;
}

void openFromCommandLine(const std::string& path) {
    if (path.empty()) return;
    stopEngineTimer();
    openCommand(path);
    startEngineTimer();
}
