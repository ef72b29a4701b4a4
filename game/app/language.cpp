/*
 * Records the language for the next start and answers the menu's language items, moving the check
 * marks even when the choice is unchanged.
 */
#include "app/language.h"

#include "host/host.h"
#include "host/menu_ids.h"

Language languageSetting = Language::Japanese;

void chooseLanguage(Language language) {
    host().setMenuChecked(kMenuJapanese, language == Language::Japanese);
    host().setMenuChecked(kMenuEnglish, language == Language::English);
    // Choosing the current language again shows no notice.
    if (language == languageSetting) return;
    languageSetting = language;
    host().enableToolWindows(false);
    host().messageBox(loadString(language, StringId::MainCaption),
                      loadString(language, StringId::LanguageAtNextStart), MessageIcon::Information,
                      MessageButtons::Ok);
    host().enableToolWindows(true);
}
