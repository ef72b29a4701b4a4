#include "core/state.h"

#include "core/scenario.h"
#include "core/text.h"
#include "resources/strings.h"

GameState game{};

void resetGameState() {
    const uint32_t seed = game.randomSeed;
    game = GameState{};
    game.randomSeed = seed;
    game.year = 2010;
    game.month = 1;
    loadScenario();
    for (int n = 0; n < 4; ++n)
        copyText(game.nationNames[n], loadString(StringId::NationNames, n), kNameSize);
    for (int c = 0; c < kCityCount; ++c) game.turnOrder[c] = int16_t(c);
    game.dirty = 1;
    game.musicOn = game.soundOn = 1;
    game.tenKeyShown = game.cityListShown = game.marketShown = 1;
    game.waitSetting = 3;
}
