#include "app/input.h"

#include "commands/selection.h"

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
