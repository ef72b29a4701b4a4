// Where the windows stand, as save files record it: measured from the
// windows' client areas when saving, turned back into window rectangles with
// the platform's frame sizes when loading.
#pragma once

#include <vector>

#include "host/host.h"

// The platform's frame sizes in pixels.
struct FrameMetrics {
    int border = 3;  // a fixed frame (main, market, ten-key), each side
    int cyCaption = 19, cyMenu = 19, cySmCaption = 15;
    int cxFrame = 4, cyFrame = 4;  // the city list's sizing frame
    int cxVScroll = 16, cyHScroll = 16;
};

struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;
};

// Client areas in screen coordinates.
struct ClientBoxes {
    ScreenBox main, tenKey, cityList, market;
};

// Window rectangles (frame included) in screen coordinates. Only the city
// list changes size on loading; the others keep theirs (width and height 0).
struct WindowPlacements {
    ScreenBox main, tenKey, cityList, market;
};

// The city list's top is recorded this many pixels below its client area.
inline constexpr int kListTopShift = 19;

WindowRecords recordsFromClients(const ClientBoxes& clients, const FrameMetrics& m);

// `withMarket` is false for files without a market record: the market then
// goes to its default place.
WindowPlacements placementsFromRecords(const WindowRecords& r, bool withMarket,
                                       const FrameMetrics& m);

// Which of a file's window records this desktop can use. A record of zero
// (a file written without windows) or one whose client area lies off every
// screen (a file from another desktop, or a hostile one) is not: its window
// goes to its default place. Without the main window's none is, since the
// others stand relative to it.
struct UsableRecords {
    bool main = false, tenKey = false, cityList = false, market = false;
};
UsableRecords usableRecords(const WindowRecords& r, bool withMarket,
                            const std::vector<ScreenBox>& screens);

// The client size of the city list as a save file snaps it: whole rows of
// 12 pixels and whole columns of 30.
int listHeightValue(int clientHeight, const FrameMetrics& m);
int listWidthValue(int clientWidth, const FrameMetrics& m);
