// The command menu and the panel's buttons: where each control lies on the
// main window, where its image lies in the parts bitmap, and the menu tree.
#pragma once

#include <cstdint>
#include <optional>

#include "core/phase.h"

struct MenuRect {
    int32_t left, top, right, bottom;
    bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

struct MenuEntry {
    MenuRect screenRect;  // client coordinates of the main window
    MenuRect imageRect;   // normal image in the parts bitmap; +148 rows pressed, +296 dimmed
    int32_t childCount;   // 0 for a command and for a button
    int32_t firstChild;   // sub-entries are consecutive
    int32_t parent;       // -1 for the root, 0 for the buttons 1..10
};

constexpr int kMenuEntryCount = 45;
// The entries the input names: the menu bar (the root), the overlay switches
// 1..4, the window switches 5..7 (city list, market, ten-key), the wide
// button ("何もしない", "キャンセル"), and No and Yes.
constexpr int kMenuBar = 0;
constexpr int kFirstWindowButton = 5, kLastWindowButton = 7;
constexpr int kWideButton = 8, kNoButton = 9, kYesButton = 10;
// Columns from a button's image to that of its second caption.
constexpr int kOtherCaption = 108;
constexpr int kMenuPressedShift = 148;  // rows from a normal image to its pressed one
constexpr int kMenuDimmedShift = 296;   // rows from a normal image to its dimmed one

extern const MenuEntry menuTable[kMenuEntryCount];

// The caption that each entry's image shows (UTF-8; "▶" marks an entry that
// opens a further column). Entries 0 and 1..7 show pictures, not captions;
// 8..10 show the captions of their normal faces.
extern const char* const menuCaptions[kMenuEntryCount];
extern const char* const englishMenuCaptions[kMenuEntryCount];

// The caption of an entry in the language the game speaks.
const char* menuCaption(int entry);

// The phase a command (a leaf of the menu) starts; none for every other entry.
std::optional<Phase> menuCommandPhase(int entry);
