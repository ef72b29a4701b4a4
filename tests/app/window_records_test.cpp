/*
 * Tests how window positions are turned into saved records and back. recordsFromClients takes each
 * window's client box and stores the main window's corner, the other windows' corners and the city
 * list's size snapped to whole rows and columns. placementsFromRecords rebuilds outer window boxes
 * for a set of frame metrics, and clientsOf turns those boxes back into client boxes so a full
 * round trip can be compared. usableRecords decides which records lie on a given set of screens.
 */
#include "app/window_records.h"

#include <gtest/gtest.h>

namespace {

// The client area each placement gives on a desktop with these frames.
ClientBoxes clientsOf(const WindowPlacements& p, const FrameMetrics& m, ClientBoxes sizes) {
    ClientBoxes c = sizes;
    // The main window's client area sits below its border, caption and menu, the ten-key's below a
    // small caption, and the market's below a caption with no menu. The city list loses its sizing
    // frame on every side, plus a caption height.
    c.main.x = p.main.x + m.border;
    c.main.y = p.main.y + m.border + m.cyCaption + m.cyMenu;
    c.tenKey.x = p.tenKey.x + m.border;
    c.tenKey.y = p.tenKey.y + m.border + m.cySmCaption;
    c.market.x = p.market.x + m.border;
    c.market.y = p.market.y + m.border + m.cyCaption;
    c.cityList = {p.cityList.x + m.cxFrame, p.cityList.y + m.cyFrame + m.cyCaption,
                  p.cityList.width - 2 * m.cxFrame,
                  p.cityList.height - m.cyCaption - 2 * m.cyFrame};
    return c;
}

TEST(WindowRecords, ClassicDesktopValues) {
    const FrameMetrics classic;  // 3-pixel frames, 19-pixel captions and menu, 16-pixel scroll bars
    ClientBoxes c;
    c.main = {100, 80, 640, 442};
    c.tenKey = {641, 84, 91, 91};
    c.cityList = {6, 26, 240, 207};  // the starting size: 224 + 16 by 191 + 16
    c.market = {26, 46, 232, 165};
    const WindowRecords r = recordsFromClients(c, classic);
    EXPECT_EQ(r.mainTop, 80);
    EXPECT_EQ(r.mainLeft, 100);
    // The list's record is its client top plus the 19-pixel caption: 26 + 19 = 45.
    EXPECT_EQ(r.listTop, 26 + 19);
    // Height: 207 - 16 - 17 = 174, rounded down to 12-pixel rows is 168, plus 35 gives 203. Width:
    // 240 - 16 - 89 = 135, rounded down to 30-pixel columns is 120, plus 115 gives 235.
    EXPECT_EQ(r.listHeightValue, (207 - 16 - 17) / 12 * 12 + 35);
    EXPECT_EQ(r.listWidthValue, (240 - 16 - 89) / 30 * 30 + 115);

    // Traced: main.x = 100 - 3 = 97, main.y = 80 - 19 - 19 - 3 = 39, tenKey.y = 84 - 15 - 3 = 66.
    // The list box is 235 + 13 = 248 wide and 203 + 31 = 234 high, and market.y = 46 - 19 - 3 =
    // 24.
    const WindowPlacements p = placementsFromRecords(r, true, classic);
    EXPECT_EQ(p.main.x, 97);
    EXPECT_EQ(p.main.y, 80 - 19 - 19 - 3);
    EXPECT_EQ(p.tenKey.y, 84 - 15 - 3);
    EXPECT_EQ(p.cityList.x, 2);
    EXPECT_EQ(p.cityList.width, r.listWidthValue + 8 + 16 - 11);
    EXPECT_EQ(p.cityList.height, r.listHeightValue + 19 + 8 + 16 - 12);
    EXPECT_EQ(p.market.y, 46 - 19 - 3);
}

// Saving and loading puts every window back where it was, the city list in
// whole rows and columns; that holds for any frame sizes.
TEST(WindowRecords, RoundTripOnAnyFrames) {
    FrameMetrics thin;
    thin.border = 1;
    thin.cyCaption = 24;
    thin.cyMenu = 22;
    thin.cySmCaption = 18;
    thin.cxFrame = thin.cyFrame = 5;
    thin.cxVScroll = thin.cyHScroll = 14;
    const FrameMetrics none{0, 0, 21, 0, 0, 0, 16, 16};
    // Each of the three metric sets gets the same boxes, including a main window partly left of
    // the screen.
    for (const FrameMetrics& m : {FrameMetrics{}, thin, none}) {
        ClientBoxes c;
        c.main = {-20, 300, 640, 442};
        c.tenKey = {1200, 5, 91, 91};
        // A list 200 x 150 beyond its scroll bars snaps to 5 columns, 11 rows.
        c.cityList = {30, 40, 224 + m.cxVScroll + 7, 191 + m.cyHScroll + 5};
        c.market = {500, 600, 232, 165};
        const WindowRecords r = recordsFromClients(c, m);
        // Records, then placements, then client boxes, then records again must give the same
        // records. Positions come back exactly, while the list's size comes back snapped.
        const ClientBoxes back = clientsOf(placementsFromRecords(r, true, m), m, c);
        EXPECT_EQ(recordsFromClients(back, m), r);
        EXPECT_EQ(back.main.x, c.main.x);
        EXPECT_EQ(back.main.y, c.main.y);
        EXPECT_EQ(back.cityList.x, c.cityList.x);
        EXPECT_EQ(back.cityList.y, c.cityList.y);
        EXPECT_EQ(back.cityList.width, 224 + m.cxVScroll);   // snapped to whole columns
        EXPECT_EQ(back.cityList.height, 191 + m.cyHScroll);  // and whole rows
        EXPECT_EQ(back.tenKey.x, c.tenKey.x);
        EXPECT_EQ(back.tenKey.y, c.tenKey.y);
        EXPECT_EQ(back.market.x, c.market.x);
        EXPECT_EQ(back.market.y, c.market.y);
    }
}

TEST(WindowRecords, OldFilesPutTheMarketAtItsDefaultPlace) {
    const FrameMetrics m;
    // With empty records and no market record, the market goes to x 1, and its y is 19 less the
    // caption height.
    const WindowPlacements p = placementsFromRecords(WindowRecords{}, false, m);
    EXPECT_EQ(p.market.x, 1);
    EXPECT_EQ(p.market.y, 19 - m.cyCaption);
}

}  // namespace

// Records of zero or off every screen send their windows to the default
// places; without the main window's none is used.
TEST(WindowRecords, UsableOnlyOnSomeScreen) {
    // The two screens sit side by side, the second covering x 1024 to 2944 and y 0 to 1080.
    const std::vector<ScreenBox> screens = {{0, 0, 1024, 768}, {1024, 0, 1920, 1080}};
    WindowRecords onScreen;
    // The base records all lie on the first screen, so each case changes only what it names.
    onScreen.mainTop = 80, onScreen.mainLeft = 100;
    onScreen.tenKeyTop = 84, onScreen.tenKeyLeft = 641;
    onScreen.listTop = 45, onScreen.listLeft = 6;
    onScreen.marketTop = 46, onScreen.marketLeft = 26;
    // Each row changes the records and expects which of the four windows may use them. Any change
    // that makes the main window's record unusable gives the empty expectation for all four. The
    // main window at x 2900, y 1000 still starts on the second screen, so every record is used.
    const struct {
        const char* what;
        void (*change)(WindowRecords&);
        bool withMarket;
        UsableRecords usable;
    } cases[] = {
        {"all on the screens", [](WindowRecords&) {}, true, {true, true, true, true}},
        {"a file without windows", [](WindowRecords& r) { r = {}; }, true, {}},
        {"main at zero", [](WindowRecords& r) { r.mainTop = r.mainLeft = 0; }, true, {}},
        {"main far off", [](WindowRecords& r) { r.mainLeft = 30000; }, true, {}},
        {"main above every screen", [](WindowRecords& r) { r.mainTop = -442; }, true, {}},
        {"main partly on the second screen",
         [](WindowRecords& r) { r.mainLeft = 2900, r.mainTop = 1000; },
         true,
         {true, true, true, true}},
        {"ten-key at zero",
         [](WindowRecords& r) { r.tenKeyTop = r.tenKeyLeft = 0; },
         true,
         {true, false, true, true}},
        {"list far below",
         [](WindowRecords& r) { r.listTop = 20000; },
         true,
         {true, true, false, true}},
        {"list at zero",
         [](WindowRecords& r) { r.listTop = r.listLeft = 0; },
         true,
         {true, true, false, true}},
        {"market left of every screen",
         [](WindowRecords& r) { r.marketLeft = -3000; },
         true,
         {true, true, true, false}},
        {"an old file has no market record",
         [](WindowRecords&) {},
         false,
         {true, true, true, false}},
    };
    for (const auto& c : cases) {
        WindowRecords r = onScreen;
        c.change(r);
        const UsableRecords u = usableRecords(r, c.withMarket, screens);
        EXPECT_EQ(u.main, c.usable.main) << c.what;
        EXPECT_EQ(u.tenKey, c.usable.tenKey) << c.what;
        EXPECT_EQ(u.cityList, c.usable.cityList) << c.what;
        EXPECT_EQ(u.market, c.usable.market) << c.what;
    }
}
