/*
 * Passes keys and typed characters on to the open choice, and lets the ten-key's mouse events work
 * only during an amount entry, plain or in battle. A click on a floating window sets the resume
 * time to the current tick count.
 */
#include "input/keys.h"

#include "core/state.h"
#include "host/host.h"
#include "input/selection.h"
#include "input/ten_key.h"

void onKeyDown(GameKey key) {
    // Only an open choice listens to keys; it decides what each one means.
    switch (key) {
        case GameKey::Escape:
            selectionEscape();
            break;
        case GameKey::Enter:
            selectionEnter();
            break;
        case GameKey::Delete:
            selectionDelete();
            break;
        case GameKey::Other:
            break;
    }
}

void onChar(char ch) {
    selectionChar(ch);
}

namespace {
bool enteringAmount() {
    return game.inputMode == kInputAmount || game.inputMode == kInputBattleAmount;
}
}  // namespace

void onTenKeyMouseMove() {
    // The game's pointer marks the pad as live; the arrow shows presses there do nothing.
    host().setCursor(enteringAmount() ? CursorShape::Game : CursorShape::Arrow);
}

void onTenKeyButtonDown(int x, int y) {
    // Outside an amount entry a press on the pad is ignored.
    if (!enteringAmount()) return;
    tenKeyPress(tenKeyHitTest(x, y));
}

void onFloatingWindowClick() {
    game.resumeTime = host().tickCount();
}
