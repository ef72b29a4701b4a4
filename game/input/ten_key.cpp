/*
 * Turns ten-key presses into changes of game.enteredAmount and game.digitCount, keeping a typed
 * amount between 1 and game.maxAmount, and tracks a mouse press on the pad's window. tenKeyHitTest
 * returns a key number that tenKeyPress takes as it is. Each key is redrawn from tenKeyBitmap,
 * whose pressed faces sit kPressedRow pixels below the normal ones.
 */
#include "input/ten_key.h"

#include "core/state.h"
#include "host/host.h"
#include "view/graphics.h"
#include "view/panel_buttons.h"
#include "view/raster.h"

namespace {

constexpr int kPressedRow = 92;

// The keys' rectangles on the pad, in hit-test order.
constexpr ScreenRect kKeys[15] = {
    {0, 69, 23, 91},  {0, 46, 23, 69},  {23, 46, 46, 69}, {46, 46, 69, 69}, {0, 23, 23, 46},
    {23, 23, 46, 46}, {46, 23, 69, 46}, {0, 0, 23, 23},   {23, 0, 46, 23},  {46, 0, 69, 23},
    {23, 69, 46, 91}, {69, 0, 91, 23},  {69, 23, 91, 46}, {69, 46, 91, 69}, {46, 69, 91, 91},
};

// Copies the key's rectangle from the same place in the bitmap, or kPressedRow lower when pressed,
// and presents the pad at once.
void drawKey(int key, bool pressed) {
    const ScreenRect& r = kKeys[key];
    Surface& pad = windowSurface(WindowId::TenKey);
    blit(pad, r.left, r.top, graphics.tenKeyBitmap, r.left, r.top + (pressed ? kPressedRow : 0),
         r.right - r.left, r.bottom - r.top);
    host().present(WindowId::TenKey);
}

// Counts decimal digits by raising powers of ten: for 250, p runs 1, 10, 100 and stops at 1000,
// giving 3; a value below 1 gives 0.
int digitsOf(int value) {
    int n = 0;
    for (long p = 1; p <= value; p *= 10) ++n;
    return n;
}

}  // namespace

void tenKeyPress(int key) {
    // 32-bit arithmetic: no intermediate value overflows.
    const int amount = game.enteredAmount;
    // A digit is taken only if the result stays within 1..maxAmount: with maxAmount 500, 45 then 6
    // gives 456 and is taken, while 56 then 1 gives 561 and is refused. A leading 0 gives 0 and is
    // refused.
    if (key >= 0 && key <= 9) {
        const int v = amount * 10 + key;
        if (v > 0 && v <= game.maxAmount) {
            game.enteredAmount = int16_t(v);
            ++game.digitCount;
        }
    } else if (key == kTenKey00) {
        const int v = amount * 100;
        if (v > 0 && v <= game.maxAmount) {
            game.enteredAmount = int16_t(v);
            game.digitCount = int16_t(game.digitCount + 2);
        }
    } else if (key == kTenKeyBack) {
        if (game.digitCount > 0) {
            --game.digitCount;
            // Integer division drops the last digit: 456 becomes 45.
            game.enteredAmount = int16_t(amount / 10);
        }
    } else if (key == kTenKeyClear) {
        game.enteredAmount = 0;
        game.digitCount = 0;
    } else if (key == kTenKeyMax) {
        game.enteredAmount = game.maxAmount;
        // 500 gives 3 digits; a maximum below 1 gives 0.
        game.digitCount = int16_t(game.maxAmount < 1 ? 0 : digitsOf(game.maxAmount));
    } else if (key == kTenKeyEnter) {
        // The amount is accepted as it stands, even 0.
        ++game.phaseStep;
    }
    drawAmountDisplay(windowSurface(WindowId::Main));
    host().present(WindowId::Main);
}

int tenKeyHitTest(int x, int y) {
    int key = -1;
    // The first key containing the click is tracked; the button already up at the first poll
    // returns -1.
    for (int k = 0; k < 15 && key < 0; ++k)
        if (kKeys[k].contains(x, y)) key = k;
    if (key < 0) return -1;
    PointerState p = host().pollPointer(WindowId::TenKey);
    if (!p.leftDown) return -1;
    bool inside = false;
    while (p.leftDown) {
        const bool now = kKeys[key].contains(p.x, p.y);
        if (now != inside) {
            drawKey(key, now);
            inside = now;
        }
        p = host().pollPointer(WindowId::TenKey);
    }
    // A release off the key returns -1 with the normal face already shown; a release on it
    // restores that face before the key is returned.
    if (!inside) return -1;
    drawKey(key, false);
    return key;
}
