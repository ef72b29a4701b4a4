#include "app/window_records.h"

#include <gtest/gtest.h>

namespace {

// The client area each placement gives on a desktop with these frames.
ClientBoxes clientsOf(const WindowPlacements& p, const FrameMetrics& m, ClientBoxes sizes) {
    ClientBoxes c = sizes;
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
    EXPECT_EQ(r.listTop, 26 + 19);
    EXPECT_EQ(r.listHeightValue, (207 - 16 - 17) / 12 * 12 + 35);
    EXPECT_EQ(r.listWidthValue, (240 - 16 - 89) / 30 * 30 + 115);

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
    for (const FrameMetrics& m : {FrameMetrics{}, thin, none}) {
        ClientBoxes c;
        c.main = {-20, 300, 640, 442};
        c.tenKey = {1200, 5, 91, 91};
        // A list 200 x 150 beyond its scroll bars snaps to 5 columns, 11 rows.
        c.cityList = {30, 40, 224 + m.cxVScroll + 7, 191 + m.cyHScroll + 5};
        c.market = {500, 600, 232, 165};
        const WindowRecords r = recordsFromClients(c, m);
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
    const WindowPlacements p = placementsFromRecords(WindowRecords{}, false, m);
    EXPECT_EQ(p.market.x, 1);
    EXPECT_EQ(p.market.y, 19 - m.cyCaption);
}

}  // namespace
