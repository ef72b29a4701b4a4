/*
 * Runs the opening of a new game as a chain of steps: openingPhase() dispatches on game.phaseStep,
 * and each step does its work and stores the step that follows, so one call runs one step. The
 * city is chosen in two picks, a first choice and a confirmation, and the two waiting steps do
 * nothing here. The chosen city becomes game.actingCity and the player's, the typed name passes
 * through nationNameFrom(), and startGame() hands over to the month phase with fresh prices and an
 * empty price history.
 */
#include "commands/opening.h"

#include <cstring>

#include "core/engine.h"
#include "core/scenario.h"
#include "core/shift_jis.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/pick_region.h"
#include "input/selection.h"
#include "resources/strings.h"
#include "rules/random.h"
#include "sound/music.h"
#include "view/city_list.h"
#include "view/drawing.h"
#include "view/graphics.h"
#include "view/map_view.h"
#include "view/message_area.h"
#include "view/palette.h"
#include "view/raster.h"
#include "view/status_panel.h"
#include "view/title_screen.h"

namespace {

// A city in the middle of the unscrolled map: clicks are tested against
// the view that shows it.
constexpr int kMiddleCity = 12;
// The byte limit of the nation's name in Shift-JIS, suffix included.
constexpr std::size_t kSaveNameBytes = 255;
// Each step blackens column 2k from the left and 639 − 2k from the right, so the 320 steps
// together cover all 640 columns, the even ones from the left and the odd ones from the right.
constexpr int kCurtainSteps = 320;
constexpr int kIntroductionPause = 180;  // ticks, about 3 s

void showMessages() {
    drawMessageArea(mainSurface());
    host().present(WindowId::Main);
}

void centredFade(int y, const std::string& text) {
    fadeInText(mainSurface(), introductionLineLeft(text), y, text, introductionLineField(y));
}

void begin() {
    stopMusic();
    playMusic();
    game.inputMode = kInputOpening;
    // Every new game starts from the same world.
    loadScenario();
    refreshCityList();
    host().invalidateWindow(WindowId::Main);
    resetMarks();
    showMap(mainSurface(), -1);
    game.focusCity = kMiddleCity;
    copyText(game.commandTitle, loadString(StringId::WhichCity), kTextSize);
    game.messageText[0] = '\0';
    showMessages();
    beginCityPick();
    game.phaseStep = kOpeningChooseCity;
}

// kOpeningConsiderCity: the city under consideration is shown for confirmation.
void considerCity() {
    clearPickRegion();
    // The picked city becomes the acting one; the title reads its name followed by the confirm
    // question, and a fresh pick lets the player confirm or choose again.
    game.actingCity = game.selectedCity;
    showMap(mainSurface(), game.actingCity);
    host().invalidateWindow(WindowId::Main);
    copyText(game.commandTitle, loadString(StringId::CityNames, game.actingCity), kTextSize);
    appendText(game.commandTitle, loadString(StringId::ConfirmCity), kTextSize);
    copyText(game.messageText, loadString(StringId::OrAnother), kTextSize);
    showMessages();
    beginCityPick();
    game.phaseStep = kOpeningConfirmCity;
}

// kOpeningConfirmed: "決定" (selectedCity -1) or another city.
void confirmOrReconsider() {
    // Any other city picked goes back to kOpeningConsiderCity, which takes that city in its turn.
    if (game.selectedCity != -1) {
        game.phaseStep = kOpeningConsiderCity;
        return;
    }
    clearPickRegion();
    // Ownership is set before the map is drawn again, so the redrawn map shows the city as the
    // player's.
    game.cities[game.actingCity].owner = kPlayerNation;
    showMap(mainSurface(), game.actingCity);
    host().invalidateWindow(WindowId::Main);
    game.phaseStep = kOpeningNameNation;
}

void nameNation() {
    // The tool windows are switched off while the name dialog is open and on again once it
    // returns.
    host().enableToolWindows(false);
    const std::string typed = host().nationNameDialog();
    host().enableToolWindows(true);
    copyText(game.playerNationName(), nationNameFrom(typed).c_str(), kNameSize);
    game.phaseStep = kOpeningCurtain;
    // A new game has no file yet.
    game.currentFilePath[0] = '\0';
}

// kOpeningCurtain: a curtain closes over the panel from both sides, then the first
// line of the introduction.
void curtain() {
    Surface& dc = mainSurface();
    const int height = dc.height - kPanelTop;
    for (int k = 0; k < kCurtainSteps; ++k) {
        fillRect(dc, 2 * k, kPanelTop, 1, height, kBlack);
        fillRect(dc, 639 - 2 * k, kPanelTop, 1, height, kBlack);
        host().present(WindowId::Main);
        waitTicks(1);
    }
    // One last fill leaves the whole panel black before the first line fades in at row 300.
    fillRect(dc, 0, kPanelTop, 640, height, kBlack);
    host().present(WindowId::Main);
    centredFade(300, loadString(StringId::Introduction));
    armTickDelay(kIntroductionPause);
    game.phaseStep = kOpeningIntroduction;
}

void independence() {
    // The second line, the nation's name followed by the independence text, fades in at row 350,
    // below the first line at 300.
    centredFade(350, std::string(game.playerNationName()) + loadString(StringId::Independence));
    armTickDelay(kIntroductionPause);
    game.phaseStep = kOpeningIndependence;
}

// kOpeningIndependence: January 2010.
void startGame() {
    if (game.cityListShown) host().showWindow(WindowId::CityList, true);
    if (game.marketShown) host().showWindow(WindowId::Market, true);
    if (game.tenKeyShown) host().showWindow(WindowId::TenKey, true);
    game.year = 2010;
    game.month = 1;
    // The two prices start from different bases, 5 for goods and 20 for nuclear material, with the
    // same random spread.
    game.goodsPrice() = int16_t(5 + randomBelow(10));
    game.nuclearMaterialPrice() = int16_t(20 + randomBelow(10));
    // No history yet.
    for (auto& series : game.priceHistory)
        for (PricePoint& point : series) point.close = 0;
    game.commandTitle[0] = '\0';
    game.messageText[0] = '\0';
    game.phaseStep = kMonthOpen;
    game.phase = Phase::Month;
    game.inputMode = kInputIdle;
    host().invalidateWindow(WindowId::Main);
    game.turnIndex = 0;
}

}  // namespace

void openingPhase() {
    switch (game.phaseStep) {
        case kOpeningBegin:
            begin();
            break;
        case kOpeningConsiderCity:
            considerCity();
            break;
        case kOpeningConfirmed:
            confirmOrReconsider();
            break;
        case kOpeningNameNation:
            nameNation();
            break;
        case kOpeningCurtain:
            curtain();
            break;
        case kOpeningIntroduction:
            independence();
            break;
        case kOpeningIndependence:
            startGame();
            break;
        default:
            break;  // kOpeningChooseCity and kOpeningConfirmCity wait for a click
    }
}

// The suffix's Shift-JIS size is taken off the 255 bytes first, so a suffix of two bytes leaves
// room for 253. The loop then adds one UTF-8 character at a time: next skips the bytes of the form
// 10xxxxxx that continue it, its Shift-JIS size is added to used, and the character is kept only
// while used stays within room and the typed text up to it, with the suffix appended, fits
// kNationNameWidth.
std::string nationNameFrom(const std::string& typed) {
    const std::string suffix = loadString(StringId::NationSuffix);
    const std::size_t room = kSaveNameBytes - utf8ToShiftJis(suffix, kSaveNameBytes).size();
    // Whole characters only, as many as their Shift-JIS form has room for
    // and the battle panel shows whole.
    std::size_t used = 0, end = 0;
    while (end < typed.size()) {
        std::size_t next = end + 1;
        while (next < typed.size() && (static_cast<unsigned char>(typed[next]) & 0xC0) == 0x80)
            ++next;
        used += utf8ToShiftJis(typed.substr(end, next - end), 2).size();
        if (used > room || textWidth(typed.substr(0, next) + suffix) > kNationNameWidth) break;
        end = next;
    }
    // end stays 0 when nothing was typed or when the first character does not fit.
    if (end == 0) return loadString(StringId::DefaultNation);
    return typed.substr(0, end) + loadString(StringId::NationSuffix);
}
