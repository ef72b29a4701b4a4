// The language the player chose: kept in the settings and taken at the next start, so that a
// running game never mixes the two.
#pragma once

#include "resources/strings.h"

// The language of the next start; the settings read and write it.
extern Language languageSetting;

// The menu's 日本語 / English: sets the check mark and, for a change, says in the chosen
// language that it takes effect at the next start.
void chooseLanguage(Language language);
