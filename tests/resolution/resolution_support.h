// A game on the headless host in which the resolution phases run step by
// step, with the player's answers given as the input routes give them.
#pragma once

#include <string>

#include "core/state.h"
#include "core/test_support.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "rules/random.h"

class ResolutionTest : public GameTest {
  protected:
    // Runs the handler of the current phase once, as an engine tick does
    // once a pause is over.
    void step() {
        if (game.resumeTime > host.now) host.now = game.resumeTime;
        phaseHandler(game.phase)();
    }
    // Steps until the game waits for input (an odd step no handler acts on)
    // or leaves for `phase`.
    void stepUntilPhase(Phase phase, int limit = 200) {
        for (int i = 0; i < limit && game.phase != phase; ++i) step();
    }
    void stepTo(Phase phase, int phaseStep, int limit = 200) {
        for (int i = 0; i < limit && !(game.phase == phase && game.phaseStep == phaseStep); ++i)
            step();
    }
    // The player's answers, recorded as input/mouse records them.
    void answer(bool yes) {
        game.confirmAnswer = yes ? 1 : 0;
        ++game.phaseStep;
    }
    void pickCity(int city) {
        game.selectedCity = int16_t(city);
        ++game.phaseStep;
    }
    void enterAmount(int amount) {
        game.enteredAmount = int16_t(amount);
        ++game.phaseStep;
    }
    static std::string str(int id) { return loadString(static_cast<StringId>(id)); }
    static std::string city(int id) { return loadString(StringId::CityNames, id); }
    static std::string nation(int id) { return game.nationNames[id]; }
};
