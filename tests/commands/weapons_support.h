// The player's nuclear, submarine and diplomacy commands on the headless
// host: a city of the player with its command menu waiting, the handlers run
// step by step as the engine runs them, and the player's choices recorded as
// the mouse routing and the keys record them.
#pragma once

#include <string>

#include "core/state.h"
#include "core/test_support.h"
#include "input/pick_region.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/formulas.h"
#include "view/graphics.h"
#include "view/map_view.h"

class WeaponsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        loadGraphics();
    }

    // City `city` of the player has its turn and the command menu waits.
    void giveTurn(int city) {
        CityRecord& c = game.cities[city];
        c.owner = kPlayerNation;
        game.actingCity = int16_t(city);
        game.prices[2] = int16_t(soldierCost(c.economy, c.population));
        game.prices[3] = int16_t(nuclearWeaponCost(c.nuclearTech));
        game.inputMode = kInputIdle;
        showMap(windowSurface(WindowId::Main), city);
        game.phase = Phase::PlayerTurn;
        game.phaseStep = 2;
    }
    // The player chooses command `phase` from the menu; its first step runs.
    void command(Phase phase) {
        game.phase = phase;
        game.phaseStep = 0;
        step();
    }
    // One engine dispatch of the current phase, once any pause is over.
    void step() {
        if (game.resumeTime > host.now) host.now = game.resumeTime;
        pausedBefore = host.now;
        phaseHandler(game.phase)();
    }
    // Steps until the game reaches (phase, phaseStep).
    void stepTo(Phase phase, int phaseStep, int limit = 50) {
        for (int i = 0; i < limit && !(game.phase == phase && game.phaseStep == phaseStep); ++i)
            step();
    }

    // A click on a city where the map shows it now, as the router takes it.
    void clickCity(int city) {
        const ScreenRect r = cityScreenRects(game.focusCity, city).marker;
        ASSERT_TRUE(inPickRegion((r.left + r.right) / 2, (r.top + r.bottom) / 2))
            << "city " << city << " cannot be clicked";
        game.selectedCity = int16_t(city);
        ++game.phaseStep;
        step();
    }
    // A click on a sea cell where the map shows it now.
    void clickCell(int row, int col) {
        const ScreenRect r =
            toScreenRect(game.focusCity, {col * 16, row * 16, col * 16 + 16, row * 16 + 16});
        ASSERT_TRUE(inPickRegion(r.left + 8, r.top + 8)) << "cell " << row << "," << col;
        game.selectedCell = int16_t(row * kSeaCols + col);
        ++game.phaseStep;
        step();
    }
    // "キャンセル" under a city or sea-cell choice.
    void clickCancel() {
        ASSERT_TRUE(inPickRegion(570, 410));
        if (game.inputMode == kInputSeaCell)
            game.selectedCell = -1;
        else
            game.selectedCity = -1;
        ++game.phaseStep;
        step();
    }
    void pressEscape() {
        selectionEscape();
        step();
    }
    // "はい" or "いいえ".
    void answer(bool yes) {
        ASSERT_EQ(game.inputMode, kInputYesNo);
        ASSERT_TRUE(inPickRegion(yes ? 600 : 540, 410));
        game.confirmAnswer = yes ? 1 : 0;
        ++game.phaseStep;
        step();
    }

    // The command was refused with `messageId`, shown for the reading pause,
    // and the command menu comes back with the turn still open.
    void expectRefused(int messageId, const std::string& what = "") {
        EXPECT_EQ(game.phase, Phase::PlayerTurn) << what;
        EXPECT_EQ(game.phaseStep, 1) << what;
        EXPECT_EQ(std::string(game.messageText), str(messageId)) << what;
        EXPECT_GT(game.resumeTime, pausedBefore) << what;
    }
    // Back to the command menu at once, without a word.
    void expectCancelled(const std::string& what = "") {
        EXPECT_EQ(game.phase, Phase::PlayerTurn) << what;
        EXPECT_EQ(game.phaseStep, 1) << what;
        EXPECT_LE(game.resumeTime, pausedBefore) << what;
    }
    // The command is done and the city's turn ends after the pause.
    void expectTurnEnded(const std::string& message) {
        EXPECT_EQ(game.phase, Phase::PlayerTurn);
        EXPECT_EQ(game.phaseStep, 3);
        EXPECT_EQ(std::string(game.messageText), message);
        EXPECT_GT(game.resumeTime, pausedBefore);
    }

    // Leaves only `cities` to other nations; every other city is the player's.
    static void onlyForeign(std::initializer_list<int> cities, int16_t nation = 1) {
        for (CityRecord& c : game.cities) c.owner = kPlayerNation;
        for (int c : cities) game.cities[c].owner = nation;
    }
    // Moves a city's marker (and label) so that its top-left corner is (x, y).
    static void placeCity(int city, int x, int y) {
        CityRecord& c = game.cities[city];
        const int dx = x - c.markerRect.left, dy = y - c.markerRect.top;
        for (MapRect* r : {&c.markerRect, &c.labelRect}) {
            r->left = int16_t(r->left + dx);
            r->right = int16_t(r->right + dx);
            r->top = int16_t(r->top + dy);
            r->bottom = int16_t(r->bottom + dy);
        }
    }

    static std::string str(int id) { return loadString(static_cast<StringId>(id)); }
    static std::string cityName(int id) { return loadString(StringId::CityNames, id); }

    uint32_t pausedBefore = 0;
};
