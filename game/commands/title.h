// The title screen: the starting world on the map, the title music and the
// title dialog, whose buttons start, open or leave a game.
#pragma once

// The handler of phase 0. The endings come back here with step 0.
void titlePhase();
