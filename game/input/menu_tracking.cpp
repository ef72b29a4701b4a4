#include "input/menu_tracking.h"

#include "core/engine.h"
#include "core/state.h"
#include "core/text.h"
#include "host/host.h"
#include "resources/strings.h"
#include "view/graphics.h"
#include "view/menu_table.h"
#include "view/message_area.h"
#include "view/panel_buttons.h"
#include "view/raster.h"

namespace {

constexpr int kClickSlack = 3;

// How the open menu reacts to the button: 0 held since the press that opened
// it, 1 released after a short click (the menu stays open), 2 pressed again,
// 3 closing.
enum TrackState { kHeld = 0, kOpenAfterClick = 1, kPressedAgain = 2, kClosing = 3 };
int menuTrackState = kHeld;

int width(const MenuRect& r) {
    return r.right - r.left;
}
int height(const MenuRect& r) {
    return r.bottom - r.top;
}

void showTitle(StringId first, int offset = 0) {
    copyText(game.commandTitle, loadString(first, offset), kTextSize);
    drawMessageArea(mainSurface());
}

// The sub-entry of `entry` under the pointer, or -1.
int childAt(int entry, int x, int y) {
    const MenuEntry& e = menuTable[entry];
    for (int s = e.firstChild; s < e.firstChild + e.childCount; ++s)
        if (menuTable[s].screenRect.contains(x, y)) return s;
    return -1;
}

// The column of sub-entries, drawn over the screen, which is kept in the
// map surface's scratch rows at the same place to come back when it closes.
// The root's sub-entries are the bar itself: nothing to keep there (and the
// submarines' backgrounds lie just above it).
void openColumn(int entry) {
    const MenuEntry& e = menuTable[entry];
    for (int s = e.firstChild; s < e.firstChild + e.childCount; ++s) {
        const MenuRect& r = menuTable[s].screenRect;
        if (entry != 0)
            blit(graphics.mapSurface, r.left, r.top, mainSurface(), r.left, r.top, width(r),
                 height(r));
        drawMenuImage(mainSurface(), s);
    }
}

void closeColumn(int entry) {
    if (entry == 0) return;
    const MenuEntry& e = menuTable[entry];
    for (int s = e.firstChild; s < e.firstChild + e.childCount; ++s) {
        const MenuRect& r = menuTable[s].screenRect;
        blit(mainSurface(), r.left, r.top, graphics.mapSurface, r.left, r.top, width(r), height(r));
    }
}

void blinkChosen(int entry) {
    for (int i = 0; i < 3; ++i) {
        drawMenuImage(mainSurface(), entry);
        host().present(WindowId::Main);
        waitTicks(3);
        drawMenuImage(mainSurface(), entry, 0, kMenuPressedShift);
        host().present(WindowId::Main);
        waitTicks(3);
    }
}

// The button's part of one pass; false once the menu closes.
bool followButton(const PointerState& p, uint32_t clickTime, int clickX, int clickY) {
    if (p.leftDown) {
        if (menuTrackState == kOpenAfterClick) menuTrackState = kPressedAgain;
        return true;
    }
    const bool shortClick = host().tickCount() - clickTime < host().doubleClickTime() &&
                            p.x >= clickX - kClickSlack && p.x <= clickX + kClickSlack &&
                            p.y >= clickY - kClickSlack && p.y <= clickY + kClickSlack;
    if (menuTrackState == kHeld && shortClick) {
        menuTrackState = kOpenAfterClick;
    } else if (menuTrackState == kHeld || menuTrackState == kPressedAgain) {
        menuTrackState = kClosing;
        discardMessages(kFirstMouseMessage, kLastMouseMessage);
        return false;
    }
    return true;
}

}  // namespace

int trackMenu(int a, uint32_t clickTime, int clickX, int clickY) {
    const MenuEntry& e = menuTable[a];
    int result = 0;
    if (a != 0) {
        drawMenuImage(mainSurface(), a, 0, kMenuPressedShift);
        showTitle(StringId::MenuDescriptions, a);
    } else {
        menuTrackState = kHeld;
    }
    if (e.childCount == 0) result = a;
    if (e.childCount > 0) openColumn(a);
    host().present(WindowId::Main);

    bool closed = false;
    for (bool first = true; menuTrackState < kClosing; first = false) {
        // The music goes on while the menu is open.
        if (!first) host().serviceMusicNotification();
        const PointerState p = host().pollPointer(WindowId::Main);
        if (!followButton(p, clickTime, clickX, clickY)) {
            closed = true;
            break;
        }
        if (a != 0 && e.screenRect.contains(p.x, p.y)) continue;
        const int s = childAt(a, p.x, p.y);
        if (s >= 0) {
            result = trackMenu(s, clickTime, clickX, clickY);
            continue;
        }
        // Another branch of the tree: the level that holds it takes over.
        bool elsewhere = false;
        for (int up = e.parent; up != -1 && !elsewhere; up = menuTable[up].parent)
            elsewhere = childAt(up, p.x, p.y) >= 0;
        if (elsewhere) {
            result = 0;
            break;
        }
        // Off the menu: this level closes; a level whose inner level has
        // closed so waits on for the pointer to come back.
        if (result != -1) {
            result = -1;
            break;
        }
    }
    if (menuTrackState >= kClosing) closed = true;
    if (closed && result == -1) result = 0;
    if (e.childCount == 0 && result > 0) blinkChosen(a);
    if (e.childCount > 0) closeColumn(a);
    if (a != 0) drawMenuImage(mainSurface(), a);
    if (e.parent < 1)
        showTitle(StringId::ChooseCommand);
    else
        showTitle(StringId::MenuDescriptions, e.parent);
    host().present(WindowId::Main);
    if (a == 0 && result < 0) result = 0;
    return result;
}
