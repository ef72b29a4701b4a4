// The player's turn on the headless host, driven as the window drives it:
// engine ticks on the virtual clock, presses routed through input/mouse
// with the pointer states the tracking loops will poll, keys through the
// selection keys.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/state.h"
#include "core/test_support.h"
#include "core/text.h"
#include "input/mouse.h"
#include "input/pick_region.h"
#include "input/selection.h"
#include "rules/formulas.h"
#include "rules/random.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/menu_table.h"
#include "view/palette.h"

class TurnTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        loadGraphics();
        startEngineTimer();
    }

    // Whether the engine waits for the player now.
    static bool waiting() {
        if (game.phase == Phase::PlayerTurn) return game.phaseStep == 2;
        if (game.phase == Phase::Opening) return game.phaseStep == 1 || game.phaseStep == 3;
        return game.phase >= Phase::TransportBudget && game.phase <= Phase::Spy &&
               game.phaseStep % 2 == 1;
    }
    // Engine ticks until `done` holds (at most `limit` of them).
    void tickUntil(const std::function<bool()>& done, int limit = 5000) {
        for (int i = 0; i < limit && !done(); ++i) host.tick();
        ASSERT_TRUE(done()) << "phase " << game.phase << " step " << game.phaseStep;
    }
    void runUntilWaiting() { tickUntil(waiting); }

    // City `city` becomes the player's and its turn begins; the command menu
    // waits when this returns.
    void startTurn(int city) {
        game.year = 2010;
        game.month = 1;
        game.cities[city].owner = kPlayerNation;
        game.actingCity = game.focusCity = int16_t(city);
        game.inputMode = kInputIdle;
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 0;
        runUntilWaiting();
    }

    // A press at (x, y), then the pointer states the tracking loops poll,
    // ending with a release where the last one is (or at the press).
    void press(int x, int y, std::vector<std::pair<int, int>> moves = {}) {
        host.clearPointerQueue();
        host.queuePointer(x, y, true);
        for (auto [mx, my] : moves) host.queuePointer(mx, my, true);
        const auto [rx, ry] = moves.empty() ? std::pair{x, y} : moves.back();
        host.queuePointer(rx, ry, false);
        onLeftButtonDown(x, y, host.now);
        host.clearPointerQueue();
    }
    void click(std::pair<int, int> p) { press(p.first, p.second); }

    // The middle of a city's marker and of a menu entry as they are shown now.
    static std::pair<int, int> cityPoint(int city) {
        const ScreenRect r = cityScreenRects(game.focusCity, city).marker;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    static std::pair<int, int> entryPoint(int entry) {
        const MenuRect& r = menuTable[entry].screenRect;
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
    // The command bar: drags from the category through the entries given,
    // releasing on the last.
    void dragMenu(std::vector<int> entries) {
        const auto [x, y] = entryPoint(entries.front());
        std::vector<std::pair<int, int>> moves;
        for (std::size_t i = 1; i < entries.size(); ++i) moves.push_back(entryPoint(entries[i]));
        press(x, y, moves);
    }

    void type(const std::string& keys) {
        for (char ch : keys) selectionChar(ch);
    }
};
