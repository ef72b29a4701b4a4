// The numbered texts of the game, UTF-8, looked up by name.
#pragma once

#include <cstdint>

// A text's number. The names come from string_table.def; a range (city names, command titles,
// ...) is named where it counts from, and a member of it is that name plus an offset.
enum class StringId : int16_t {
#define KORVANE_STRING(name, number, text) name = (number),
#define KORVANE_STRING_NEXT(number, text)
#define KORVANE_STRING_BASE(name, number) name = (number),
#include "resources/string_table.def"
#undef KORVANE_STRING
#undef KORVANE_STRING_NEXT
#undef KORVANE_STRING_BASE
};

// The text of string `id` + `offset`; an empty text for a number that has none.
const char* loadString(StringId id, int offset = 0);
