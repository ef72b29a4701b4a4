// The numbered texts of the game, UTF-8, looked up by number.
#pragma once

// The text of string `id`; an empty text for a number that has none.
const char* loadString(int id);
