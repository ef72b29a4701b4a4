// The numbered texts of the game, UTF-8, looked up by name in the language the game speaks.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A text's number. The names come from string_table.def; a range (city names, command titles,
// ...) is named where it counts from, and a member of it is that name plus an offset.
enum class StringId : int16_t {
#define KORVANE_STRING(name, number, japanese, english) name = (number),
#define KORVANE_STRING_NEXT(number, japanese, english)
#define KORVANE_STRING_BASE(name, number) name = (number),
#include "resources/string_table.def"
#undef KORVANE_STRING
#undef KORVANE_STRING_NEXT
#undef KORVANE_STRING_BASE
};

// The languages the game speaks. Japanese unless the player chose otherwise.
enum class Language : uint8_t { Japanese, English };

// The language every text is looked up in from now on.
void setLanguage(Language language);
Language currentLanguage();

// "ja" and "en", as settings and command lines spell them; nothing for anything else.
std::optional<Language> languageFromCode(std::string_view code);
const char* languageCode(Language language);

// The text of string `id` + `offset` in the current language (or in `language`); an empty
// text for a number that has none.
const char* loadString(StringId id, int offset = 0);
const char* loadString(Language language, StringId id, int offset = 0);

// A month of a year as the language writes it, with the marks that follow the year and the
// month: Japanese "2010" yearMark "3" monthMark, English "March 2010" monthMark.
std::string monthAndYear(int year, int month, StringId yearMark, StringId monthMark);
