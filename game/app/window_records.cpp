/*
 * Converts window positions between a save file's records and the desktop. recordsFromClients
 * measures client areas into records and snaps the city list's size. placementsFromRecords turns
 * records back into frame rectangles using the frame metrics. usableRecords decides which records
 * land on a screen that is present before they are applied.
 */
#include "app/window_records.h"

#include <algorithm>
#include <cstdint>

#include "layout/window_places.h"

namespace {

// The file keeps the city list's top 19 pixels lower than its client's.

int16_t fit(int v) {
    // Clamping keeps far-off coordinates at the int16 limits instead of letting them wrap to the
    // other side.
    return int16_t(std::clamp(v, int(INT16_MIN), int(INT16_MAX)));
}

// The client sizes the game gives its windows in a 640 x 480 screen.
constexpr int kMainWidth = 640, kMainHeight = 442;
constexpr WindowSize kTenKey = toolWindowSize(WindowId::TenKey);
constexpr WindowSize kMarket = toolWindowSize(WindowId::Market);
// The city list with the scroll bars of that screen.
constexpr int kListWidth = toolWindowSize(WindowId::CityList).width + FrameMetrics{}.cxVScroll;
constexpr int kListHeight = toolWindowSize(WindowId::CityList).height + FrameMetrics{}.cyHScroll;

// A record (left, top) of a client area of the given size, `shift` pixels
// below its record's top.
bool onSomeScreen(int left, int top, int shift, int width, int height,
                  const std::vector<ScreenBox>& screens) {
    // A record of exactly (0, 0) means no record and is rejected before any screen test.
    if (left == 0 && top == 0) return false;
    top -= shift;
    // The overlap test is half-open: a client area that only touches a screen's edge counts as off
    // it.
    return std::any_of(screens.begin(), screens.end(), [&](const ScreenBox& s) {
        return left < s.x + s.width && left + width > s.x && top < s.y + s.height &&
               top + height > s.y;
    });
}

}  // namespace

UsableRecords usableRecords(const WindowRecords& r, bool withMarket,
                            const std::vector<ScreenBox>& screens) {
    UsableRecords u;
    u.main = onSomeScreen(r.mainLeft, r.mainTop, 0, kMainWidth, kMainHeight, screens);
    if (!u.main) return u;
    u.tenKey = onSomeScreen(r.tenKeyLeft, r.tenKeyTop, 0, kTenKey.width, kTenKey.height, screens);
    u.cityList =
        onSomeScreen(r.listLeft, r.listTop, kListTopShift, kListWidth, kListHeight, screens);
    u.market = withMarket &&
               onSomeScreen(r.marketLeft, r.marketTop, 0, kMarket.width, kMarket.height, screens);
    return u;
}

int listHeightValue(int clientHeight, const FrameMetrics& m) {
    // Example with cyHScroll 16: a client 200 high gives (200 - 16 - 17) / 12 = 13 rows, and 13 *
    // 12 + 35 = 191.
    return (clientHeight - m.cyHScroll - 17) / 12 * 12 + 35;
}

int listWidthValue(int clientWidth, const FrameMetrics& m) {
    // Example with cxVScroll 16: a client 300 wide gives (300 - 16 - 89) / 30 = 6 columns, and 6 *
    // 30 + 115 = 295.
    return (clientWidth - m.cxVScroll - 89) / 30 * 30 + 115;
}

WindowRecords recordsFromClients(const ClientBoxes& c, const FrameMetrics& m) {
    WindowRecords r;
    r.mainTop = fit(c.main.y);
    r.mainLeft = fit(c.main.x);
    r.tenKeyTop = fit(c.tenKey.y);
    r.tenKeyLeft = fit(c.tenKey.x);
    r.listTop = fit(c.cityList.y + kListTopShift);
    r.listLeft = fit(c.cityList.x);
    r.listHeightValue = fit(listHeightValue(c.cityList.height, m));
    r.listWidthValue = fit(listWidthValue(c.cityList.width, m));
    r.marketTop = fit(c.market.y);
    r.marketLeft = fit(c.market.x);
    return r;
}

WindowPlacements placementsFromRecords(const WindowRecords& r, bool withMarket,
                                       const FrameMetrics& m) {
    WindowPlacements p;
    p.main.x = r.mainLeft - m.border;
    // A client top lies below the caption, the menu bar and the border, so all three are taken off
    // to reach the window's top.
    p.main.y = r.mainTop - m.cyCaption - m.cyMenu - m.border;
    p.tenKey.x = r.tenKeyLeft - m.border;
    p.tenKey.y = r.tenKeyTop - m.cySmCaption - m.border;
    p.cityList.x = r.listLeft - m.cxFrame;
    p.cityList.y = r.listTop - m.cyFrame - m.cyCaption - kListTopShift;
    p.cityList.width = r.listWidthValue + 2 * m.cxFrame + m.cxVScroll - 11;
    p.cityList.height = r.listHeightValue + m.cyCaption + 2 * m.cyFrame + m.cyHScroll - 12;
    if (withMarket) {
        p.market.x = r.marketLeft - m.border;
        p.market.y = r.marketTop - m.cyCaption - m.border;
    } else {
        p.market.x = 1;
        p.market.y = 19 - m.cyCaption;
    }
    return p;
}
