#include "app/window_size.h"

#include "core/state.h"
#include "host/host.h"
#include "sound/music.h"

namespace {
// The main window was minimized and the music stopped for it.
bool minimizedFlag = false;
}  // namespace

void onSize(SizeChange change) {
    if (change == SizeChange::Minimized) {
        // The flags keep their values: the windows come back on restoring.
        if (game.marketShown) host().showWindow(WindowId::Market, false);
        if (game.cityListShown) host().showWindow(WindowId::CityList, false);
        if (game.musicOn) stopMusic();
        minimizedFlag = true;
        return;
    }
    if (game.phase >= 2 && game.phase <= 32) {
        if (game.marketShown) host().showWindow(WindowId::Market, true);
        if (game.cityListShown) host().showWindow(WindowId::CityList, true);
    }
    if (minimizedFlag && game.musicOn) playMusic();
    minimizedFlag = false;
}
