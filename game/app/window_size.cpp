#include "app/window_size.h"

#include "core/state.h"
#include "host/host.h"
#include "host/menu_ids.h"
#include "sound/music.h"

uint8_t fullScreenSetting = 0;

namespace {
// The main window was minimized and the music stopped for it.
bool minimizedFlag = false;

void showFreeWindowsInPlay() {
    if (!inGamePhase(game.phase)) return;
    if (game.marketShown) host().showWindow(WindowId::Market, true);
    if (game.cityListShown) host().showWindow(WindowId::CityList, true);
}
}  // namespace

void onSize(SizeChange change) {
    switch (change) {
        case SizeChange::Minimized:
            // The flags keep their values: the windows come back on restoring.
            if (game.marketShown) host().showWindow(WindowId::Market, false);
            if (game.cityListShown) host().showWindow(WindowId::CityList, false);
            if (game.musicOn) stopMusic();
            minimizedFlag = true;
            return;
        case SizeChange::Maximized:
            host().setMenuChecked(kMenuFullScreen, true);
            fullScreenSetting = 1;
            // Back from the task bar straight into full screen: the windows
            // hidden for the minimize come back too.
            if (minimizedFlag) showFreeWindowsInPlay();
            break;
        case SizeChange::Restored:
            if (fullScreenSetting == 1) {
                host().setMenuChecked(kMenuFullScreen, false);
                fullScreenSetting = 0;
            }
            showFreeWindowsInPlay();
            break;
    }
    if (minimizedFlag && game.musicOn) playMusic();
    minimizedFlag = false;
}
