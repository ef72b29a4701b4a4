#include "commands/title.h"

#include "core/scenario.h"
#include "core/state.h"
#include "host/host.h"
#include "sound/music.h"

void titlePhase() {
    if (game.phaseStep != kTitleShow) return;  // the title dialog's buttons act
    game.inputMode = kInputTitle;
    // The map shows the starting world, whatever the last game left.
    loadScenario();
    playMusic();
    host().invalidateWindow(WindowId::Main);
    host().showWindow(WindowId::TitleDialog, true);
    game.phaseStep = kTitleWaiting;
}
