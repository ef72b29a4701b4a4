// Bounded text buffers. Texts are UTF-8; a cut never splits a character.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Copies `src` into `dst` (at most size - 1 bytes) and terminates it.
void copyText(char* dst, const char* src, std::size_t size);
// Appends `src` to the text in `dst` as far as it fits below `size` bytes.
void appendText(char* dst, const char* src, std::size_t size);

// The length of the longest prefix of `text` that is at most `limit` bytes
// and does not end inside a UTF-8 character.
std::size_t utf8PrefixLength(const char* text, std::size_t limit);

// How many characters of a text a message quotes at most.
constexpr std::size_t kQuotedCharacters = 80;

// `text` as an error message may quote it: at most `limit` characters, "..."
// after a cut, and every control character, byte that is not UTF-8, or
// character that could turn the terminal's text around written as an
// escape (\t, \x07, \u202e).
std::string quoteForMessage(std::string_view text, std::size_t limit = kQuotedCharacters);
