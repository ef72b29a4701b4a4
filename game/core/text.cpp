#include "core/text.h"

#include <cstdint>
#include <cstdio>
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

namespace {

// The length of the well-formed UTF-8 sequence at the start of `s` and its
// code point, or 0 when the first byte does not begin one.
std::size_t decodeUtf8(std::string_view s, char32_t& cp) {
    const auto b = [&](std::size_t i) { return uint8_t(s[i]); };
    const uint8_t lead = b(0);
    std::size_t n = 0;
    if (lead < 0x80) {
        cp = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2, cp = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3, cp = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4, cp = lead & 0x07;
    } else {
        return 0;
    }
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (b(i) & 0x3F);
    }
    const bool overlong = (n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000);
    if (overlong || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) return 0;
    return n;
}

// Characters a terminal does not show as themselves: controls, and the
// marks that reorder or hide the text around them.
bool needsEscape(char32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF;
}

}  // namespace

std::string quoteForMessage(std::string_view text, std::size_t limit) {
    std::string quoted;
    std::size_t characters = 0;
    while (!text.empty()) {
        if (characters++ == limit) return quoted + "...";
        char32_t cp = 0;
        const std::size_t n = decodeUtf8(text, cp);
        char escape[16];
        if (n == 0) {
            std::snprintf(escape, sizeof escape, "\\x%02x", unsigned(uint8_t(text[0])));
            quoted += escape;
        } else if (cp == '\t') {
            quoted += "\\t";
        } else if (needsEscape(cp)) {
            std::snprintf(escape, sizeof escape, cp < 0x80 ? "\\x%02x" : "\\u%04x", unsigned(cp));
            quoted += escape;
        } else {
            quoted.append(text.substr(0, n));
        }
        text.remove_prefix(n == 0 ? 1 : n);
    }
    return quoted;
}
