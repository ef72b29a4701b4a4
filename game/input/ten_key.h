// The ten-key pad: the keys' effect on the amount being entered, and the
// tracking of a press on the pad's window.
#pragma once

// Keys 0..9 the digits, 10 "00", 11 back, 12 clear, 13 maximum, 14 enter.
enum TenKey {
    kTenKey00 = 10,
    kTenKeyBack = 11,
    kTenKeyClear = 12,
    kTenKeyMax = 13,
    kTenKeyEnter = 14
};

// Applies a key to enteredAmount (any other value changes nothing) and
// redraws the amount display.
void tenKeyPress(int key);

// Tracks a press at (x, y) of the pad's window until the button is released:
// the key released on, or -1.
int tenKeyHitTest(int x, int y);
