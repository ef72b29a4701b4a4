// The commands of the main window's menu bar, by the ids the menu resource
// gives them.
#pragma once

constexpr int kMenuNewGame = 40001;
constexpr int kMenuOpen = 40002;
constexpr int kMenuSave = 40003;
constexpr int kMenuSaveAs = 40004;
constexpr int kMenuExit = 40005;
constexpr int kMenuMusic = 40006;
constexpr int kMenuSound = 40007;
constexpr int kMenuFullScreen = 40008;
// Wait 1..5 are 40009..40013: the item of wait setting w is kMenuFullScreen + w.
constexpr int kMenuWaitFirst = 40009;
constexpr int kMenuWaitLast = 40013;
constexpr int kMenuCityList = 40014;
constexpr int kMenuMarket = 40015;
constexpr int kMenuTenKey = 40016;
constexpr int kMenuHelp = 40017;
constexpr int kMenuAbout = 40020;
// The window scale: every game pixel as 1 x 1, 2 x 2 or 3 x 3 screen pixels.
constexpr int kMenuWindowScale1 = 40021;
constexpr int kMenuWindowScale3 = 40023;
constexpr int kWindowScaleLargest = 3;

// The item of a window scale (1..3).
constexpr int windowScaleMenuItem(int scale) {
    return kMenuWindowScale1 - 1 + scale;
}
// The language the game speaks from the next start on.
constexpr int kMenuJapanese = 40024;
constexpr int kMenuEnglish = 40025;

// The item that carries the check mark of a wait setting (1..5).
constexpr int waitMenuItem(int waitSetting) {
    return kMenuFullScreen + waitSetting;
}
