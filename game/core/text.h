// Bounded text buffers. Texts are UTF-8; a cut never splits a character.
#pragma once

#include <cstddef>

// Copies `src` into `dst` (at most size - 1 bytes) and terminates it.
void copyText(char* dst, const char* src, std::size_t size);
// Appends `src` to the text in `dst` as far as it fits below `size` bytes.
void appendText(char* dst, const char* src, std::size_t size);

// The length of the longest prefix of `text` that is at most `limit` bytes
// and does not end inside a UTF-8 character.
std::size_t utf8PrefixLength(const char* text, std::size_t limit);
