#include "core/text.h"

#include <cstring>

std::size_t utf8PrefixLength(const char* text, std::size_t limit) {
    std::size_t n = std::strlen(text);
    if (n <= limit) return n;
    n = limit;
    // Step back over continuation bytes to the start of the cut character.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
    return n;
}

void copyText(char* dst, const char* src, std::size_t size) {
    if (size == 0) return;
    std::size_t n = utf8PrefixLength(src, size - 1);
    std::memmove(dst, src, n);
    dst[n] = '\0';
}

void appendText(char* dst, const char* src, std::size_t size) {
    std::size_t used = std::strlen(dst);
    if (used + 1 >= size) return;
    copyText(dst + used, src, size - used);
}
