/*
 * Plays the game's two endings as step machines on game.phaseStep. In unificationPhase, step 0
 * wipes the panel, flashes random city markers, wipes the map and shows the picture with the date.
 * Each later step fades in one line and arms a tick delay, and phaseStep then goes up by one; past
 * the last line the game returns to the title. destructionPhase shows one still picture with its
 * line, waits, then returns. Both hide the tool windows and restart the music, and the two draw
 * functions repaint the still part of each screen.
 */
#include "resolution/endings.h"

#include <string>

#include "commands/title.h"
#include "core/engine.h"
#include "core/state.h"
#include "host/host.h"
#include "resolution/report.h"
#include "resources/strings.h"
#include "rules/random.h"
#include "sound/music.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/main_window.h"
#include "view/map_view.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view/title_screen.h"

namespace {

// The number of flashes, not of cities: each picks a city at random, so a city may flash several
// times or not at all.
constexpr int kFlashes = 200;
constexpr int kTextLeft = 260, kTextTop = 100, kTextBottom = 424;
constexpr int kClosingFont = 18;
// Pauses in ticks, passed to armTickDelay.
constexpr int kLinePause = 240, kLastPause = 480, kDestructionPause = 800;
constexpr int kWidth = 640, kHeight = 442;

void hideToolWindows() {
    host().showWindow(WindowId::CityList, false);
    host().showWindow(WindowId::Market, false);
    host().showWindow(WindowId::TenKey, false);
}

// Two combs black out rows top..bottom-1: the even columns from the left,
// the odd ones from the right.
void wipe(Surface& dc, int top, int bottom) {
    // k runs 0, 2, ..., 638, which is 320 passes. Each pass blacks even column k and odd column
    // 639 - k, so together the passes cover all 640 columns, one tick apart.
    for (int k = 0; kWidth - k > 0; k += 2) {
        fillRect(dc, k, top, 1, bottom - top, kBlack);
        fillRect(dc, kWidth - 1 - k, top, 1, bottom - top, kBlack);
        host().present(WindowId::Main);
        waitTicks(1);
    }
}

void flashCities(Surface& dc) {
    for (int i = 0; i < kFlashes; ++i) {
        const int city = randomBelow(kCityCount);
        // Each flash paints the city's marker white for three ticks, then redraws its owner square
        // so the map is left as it was.
        const ScreenRect m = cityScreenRects(game.focusCity, city).marker;
        fillRect(dc, m.left, m.top, m.right - m.left, m.bottom - m.top, kWhite);
        host().present(WindowId::Main);
        waitTicks(3);
        drawOwnerSquare(dc, game.cities[city].owner, m.left, m.top);
        host().present(WindowId::Main);
    }
}

// Clears from x 260 to the right edge, rows 100..423, leaving the picture on the left.
void clearTextArea(Surface& dc) {
    fillRect(dc, kTextLeft, kTextTop, kWidth - kTextLeft, kTextBottom - kTextTop, kBlack);
}

void fadeIn(int x, int y, const std::string& text) {
    fadeInText(mainSurface(), x, y, text);
}

// The unification's steps: the screen with the date, then one line each.
enum UnificationStep : int16_t {
    kUnificationDate,
    kUnifiedLine,
    kPeaceLine,
    kThisWarLine,
    kHistoryLine,
    kTheEndLine,
};

// The destruction's steps: the screen, then back to the title.
enum DestructionStep : int16_t { kDestructionScreen, kDestructionOver };

void backToTitle() {
    stopMusic();
    // titlePhase is called at once so the title's first step runs in this same call.
    enterPhase(Phase::Title);
    titlePhase();
}

void beginUnification() {
    Surface& dc = mainSurface();
    game.inputMode = kInputUnification;
    hideToolWindows();
    // The map is redrawn and shown first, so the wipe starts from the current state of play.
    redrawMainWindow(dc);
    host().present(WindowId::Main);
    stopMusic();
    playMusic();
    // The panel below the map goes first, the flashes play on the map, and then the map rows are
    // wiped too.
    wipe(dc, kPanelTop, kHeight);
    flashCities(dc);
    wipe(dc, 0, kPanelTop);
    drawUnificationScreen(dc);
    host().present(WindowId::Main);
    fadeIn(kTextLeft, 200,
           monthAndYear(game.year, game.month, StringId::Year, StringId::MonthEllipsis));
    armTickDelay(kLinePause);
}

}  // namespace

void drawUnificationScreen(Surface& dc) {
    fillRect(dc, 0, 0, kWidth, kHeight, kBlack);
    drawBitmapResource(dc, kUnificationPicture, 20, 100, 222, 224);
}

void drawDestructionScreen(Surface& dc) {
    fillRect(dc, 0, 0, kWidth, kHeight, kBlack);
    drawBitmapResource(dc, kDestructionPicture, 20, 100, 224, 224);
    const std::string line =
        monthAndYear(game.year, game.month, StringId::YearOf, StringId::MonthOf) +
        game.playerNationName() + loadString(StringId::Perished);
    drawText(dc, kTextLeft, 220, line, kWhite, kClosingFont);
}

void unificationPhase() {
    Surface& dc = mainSurface();
    switch (game.phaseStep) {
        case kUnificationDate:
            beginUnification();
            break;
        case kUnifiedLine:
            // The date stays on screen: this line goes below it at y 240 without clearing.
            fadeIn(kTextLeft, 240,
                   std::string(game.playerNationName()) + loadString(StringId::Unified));
            armTickDelay(kLinePause);
            break;
        case kPeaceLine:
            clearTextArea(dc);
            fadeIn(kTextLeft, 220, loadString(StringId::Peace));
            armTickDelay(kLinePause);
            break;
        case kThisWarLine:
            clearTextArea(dc);
            fadeIn(kTextLeft, 200, loadString(StringId::ThisWar));
            armTickDelay(kLinePause);
            break;
        case kHistoryLine:
            // No clearing here, so this line appears at y 240 under the line at 200 shown in the
            // step before.
            fadeIn(kTextLeft, 240, loadString(StringId::History));
            armTickDelay(kLinePause);
            break;
        case kTheEndLine:
            clearTextArea(dc);
            fadeIn(300, 220, loadString(StringId::TheEnd));
            armTickDelay(kLastPause);
            break;
        default:
            backToTitle();
            // The return skips the increment, so the phase leaves its steps to the title.
            return;
    }
    // Each shown step moves on by one, so the switch cases follow the enum order.
    ++game.phaseStep;
}

void destructionPhase() {
    if (game.phaseStep == kDestructionScreen) {
        game.inputMode = kInputDestruction;
        hideToolWindows();
        drawDestructionScreen(mainSurface());
        host().present(WindowId::Main);
        stopMusic();
        playMusic();  // the lament, played once
        armTickDelay(kDestructionPause);
        game.phaseStep = kDestructionOver;
    } else {
        backToTitle();
    }
}
