/*
 * Dispatches a left press on the main window by what the game waits for: a city choice (also in
 * the opening), a yes/no answer, a sea cell or the command menu, and then the panel's window
 * switches. Each handler follows the press through the tracking helpers and only records the
 * result in game state (selectedCity, confirmAnswer or selectedCell), advancing phaseStep for the
 * engine to act on. The waiting command menu can also show another city, open the menu bar, end
 * the turn and switch map overlays. Pointer moves go to followPointer.
 */
#include "input/mouse.h"

#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "input/main_menu.h"
#include "input/menu_tracking.h"
#include "input/pick_region.h"
#include "input/selection.h"
#include "input/tracking.h"
#include "resources/strings.h"
#include "view/city_list.h"
#include "view/map_overlays.h"
#include "view/map_view.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"
#include "view/status_panel.h"

namespace {

constexpr int kDecideCaption = 324;  // further right again: the opening's "決定"

// The player looks at another city while the command menu waits.
void showCity(Surface& dc, int city) {
    showMap(dc, city);
    drawInfoOverlay(dc, game.infoMode);
    drawPanelButtons(dc);
    drawStatusPanel(dc, city);
    buildIdlePickRegion();
    // With an overlay on, the message area is left to the overlay; without one the title becomes
    // the command prompt for the acting city and empty text for any other city.
    if (game.infoMode != kNoOverlay) return;
    copyText(game.commandTitle, city == game.actingCity ? loadString(StringId::ChooseCommand) : "",
             kTextSize);
    drawMessageArea(dc);
}

bool choosingCity() {
    return game.inputMode == kInputCity || game.inputMode == kInputNuclearTarget ||
           game.inputMode == kInputBattleCity;
}

bool answering() {
    return game.inputMode == kInputYesNo || game.inputMode == kInputBattleYesNo;
}

// The panel shows the window switches only while the map and panel of play
// are on the screen (not over the title picture or an ending).
bool panelShown() {
    return game.phase != Phase::Opening && game.inputMode >= kInputIdle &&
           game.inputMode <= kInputBattleYesNo;
}

void cityChoiceClick(int x, int y) {
    // A pick advances phaseStep; the wide button advances it as well and sets selectedCity to -1,
    // its caption shifted by kDecideCaption in the opening.
    game.selectedCity = trackCityPick(x, y);
    if (game.selectedCity != -1) ++game.phaseStep;
    const int caption =
        game.phase == Phase::Opening ? kOtherCaption + kDecideCaption : kOtherCaption;
    if (trackMenuEntry(kWideButton, x, y, caption)) {
        ++game.phaseStep;
        game.selectedCity = -1;
    }
}

void answerClick(int x, int y) {
    // Battle questions use the other caption set, ordinary ones caption 0; No records 0 and Yes
    // records 1.
    const int caption = game.inputMode == kInputBattleYesNo ? kOtherCaption : 0;
    if (trackMenuEntry(kNoButton, x, y, caption)) {
        ++game.phaseStep;
        game.confirmAnswer = 0;
    }
    if (trackMenuEntry(kYesButton, x, y, caption)) {
        ++game.phaseStep;
        game.confirmAnswer = 1;
    }
}

void cellChoiceClick(int x, int y) {
    game.selectedCell = trackCellPick(x, y);
    if (game.selectedCell != -1) ++game.phaseStep;
    if (trackMenuEntry(kWideButton, x, y, kOtherCaption)) {
        ++game.phaseStep;
        game.selectedCell = -1;
    }
}

void switchOverlay(int mode) {
    // Pressing the active mode's button turns the overlay off. Every mode but the submarine one
    // resets the marks and highlights the acting city again; the submarine one clears them. The
    // pick region is rebuilt last because it depends on the mode, leaving out the cities under the
    // submarine overlay.
    if (game.infoMode == mode) {
        game.infoMode = kNoOverlay;
        resetMarks();
        game.cities[game.actingCity].mark = kMarkHighlighted;
    } else if (mode == kSubmarineOverlay) {
        // No label may hide a submarine.
        game.infoMode = InfoMode(mode);
        clearMarks();
    } else {
        game.infoMode = InfoMode(mode);
        resetMarks();
        game.cities[game.actingCity].mark = kMarkHighlighted;
    }
    Surface& dc = mainSurface();
    showMap(dc, game.focusCity);
    drawInfoOverlay(dc, game.infoMode);
    drawPanelButtons(dc);
    host().present(WindowId::Main);
    buildIdlePickRegion();
}

void commandMenuClick(int x, int y, uint32_t time) {
    const int city = trackCityPick(x, y);
    // The pick is stored even when it is -1.
    game.selectedCity = int16_t(city);
    if (city != -1) {
        showCity(mainSurface(), city);
        host().present(WindowId::Main);
        selectListRow(game.focusCity);
    }
    if (menuTable[kMenuBar].screenRect.contains(x, y)) {
        const int entry = trackMenu(kMenuBar, time, x, y);
        // trackMenu gives 0 when no command was chosen, so nothing starts then.
        if (entry != 0) startCommand(entry);
    }
    if (trackMenuEntry(kWideButton, x, y)) game.phaseStep = kPlayerTurnEnd;  // 何もしない
    // Each overlay button from troops to pollution is a toggle drawn pressed while its mode is on.
    for (int mode = kTroopsOverlay; mode <= kPollutionOverlay; ++mode) {
        const MenuEntry& e = menuTable[mode];
        if (trackToggleButton(x, y, e.imageRect, e.screenRect, game.infoMode == mode))
            switchOverlay(mode);
    }
}

void windowSwitchClick(int x, int y) {
    // Menu entries 5 to 7 are the panel's switches for the three tool windows; each is drawn lit
    // while its flag is set, and a completed press goes to switchToolWindow, which flips that
    // flag.
    static const struct {
        int entry;
        WindowId window;
        const uint8_t* flag;
    } switches[] = {{5, WindowId::CityList, &game.cityListShown},
                    {6, WindowId::Market, &game.marketShown},
                    {7, WindowId::TenKey, &game.tenKeyShown}};
    for (const auto& s : switches) {
        const MenuEntry& e = menuTable[s.entry];
        if (trackToggleButton(x, y, e.imageRect, e.screenRect, *s.flag != 0))
            switchToolWindow(s.window);
    }
}

}  // namespace

void onLeftButtonDown(int x, int y, uint32_t time) {
    // The pointer is where the press was: the click counts if it lies in the
    // region, and the cursor and hover texts follow it.
    onMouseMove(x, y);
    const bool accepted = inPickRegion(x, y);
    if ((game.phase == Phase::Opening || choosingCity()) && accepted) {
        cityChoiceClick(x, y);
        // The opening takes only city picks, so it returns before the window switches.
        if (game.phase == Phase::Opening) return;
    } else if (answering() && accepted) {
        answerClick(x, y);
    } else if (game.inputMode == kInputSeaCell && accepted) {
        cellChoiceClick(x, y);
    } else if (commandMenuWaits() && accepted) {
        commandMenuClick(x, y, time);
    }
    // Reached even when the press lay outside the pick region, so the switches answer in every
    // input mode from idle to battle yes/no.
    if (panelShown()) windowSwitchClick(x, y);
}

void onMouseMove(int x, int y) {
    followPointer(x, y);
}

void onListDoubleClick(int tableY) {
    // The row is the height divided by kListRowHeight; a negative height gives -1, and rows past
    // kCityCount are refused below.
    const int row = tableY >= 0 ? tableY / kListRowHeight : -1;
    // Only the waiting command menu may change what the map shows; at any
    // other moment the double click is just the click that selected.
    if (row < 0 || row >= kCityCount || !commandMenuWaits()) return;
    // The main window is brought forward so the city the player asked for is seen.
    host().showWindowActivated(WindowId::Main);
    showCity(mainSurface(), row);
    host().present(WindowId::Main);
}

void startCommand(int entry) {
    const std::optional<Phase> phase = menuCommandPhase(entry);
    // Entries without a phase start nothing and leave Save enabled.
    if (!phase) return;
    enterPhase(*phase);
    setSaveMenuEnabled(false);
}
