#include "app/input.h"

#include "core/state.h"

namespace {

// A choice of a city or a sea cell is open.
bool choosing() {
    switch (game.inputMode) {
        case kInputCity:
        case kInputNuclearTarget:
        case kInputBattleCity:
        case kInputSeaCell:
            return true;
        default:
            return false;
    }
}

bool enteringAmount() {
    return game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
}

bool askingYesNo() {
    return game.inputMode == kInputYesNo || game.inputMode == kInputBattleYesNo;
}

}  // namespace

void onKeyDown(GameKey key) {
    if (choosing()) {
        // Escape cancels like the cancel button.
        if (key != GameKey::Escape) return;
        if (game.inputMode == kInputSeaCell)
            game.selectedCell = -1;
        else
            game.selectedCity = -1;
        ++game.phaseStep;
    } else if (askingYesNo()) {
        if (key != GameKey::Escape && key != GameKey::Enter) return;
        // The question is over: a second key must not answer again.
        game.inputMode = game.inputMode == kInputBattleYesNo ? kInputBattle : kInputIdle;
        game.confirmAnswer = key == GameKey::Enter;
        ++game.phaseStep;
    }
    // Delete while an amount is entered clears the ten-key's display: the
    // ten-key arrives with its window.
}

void onChar(char ch) {
    if (!enteringAmount()) return;
    // Digits, Backspace and Enter press the ten-key's keys: they arrive
    // with its window.
    (void)ch;
}
