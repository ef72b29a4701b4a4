/*
 * Sets every check mark the menus carry from the game flags, the host's full-screen state and the
 * language setting.
 */
#include "app/menu_checks.h"

#include "app/language.h"
#include "core/state.h"
#include "host/host.h"
#include "host/menu_ids.h"

void syncMenuChecks() {
    host().setMenuChecked(kMenuMusic, game.musicOn);
    host().setMenuChecked(kMenuSound, game.soundOn);
    host().setMenuChecked(kMenuFullScreen, host().fullScreen());
    // Only the wait item equal to waitSetting is checked.
    for (int w = 1; w <= 5; ++w) host().setMenuChecked(waitMenuItem(w), game.waitSetting == w);
    host().setMenuChecked(kMenuCityList, game.cityListShown);
    host().setMenuChecked(kMenuMarket, game.marketShown);
    host().setMenuChecked(kMenuTenKey, game.tenKeyShown);
    host().setMenuChecked(kMenuJapanese, languageSetting == Language::Japanese);
    host().setMenuChecked(kMenuEnglish, languageSetting == Language::English);
}
