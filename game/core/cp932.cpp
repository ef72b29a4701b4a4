/*
 * Converts between CP932 bytes and UTF-8 by binary search in two tables of 16-bit pairs, read once
 * from the embedded file cp932.bin: codes to characters, then characters to codes, each kept
 * sorted by its first value. Each half of the file is a 32-bit big-endian count followed by that
 * many pairs of big-endian 16-bit values.
 */
#include "core/cp932.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "resources/embedded.h"

namespace {

struct Pair {
    uint16_t first, second;
};

struct Table {
    std::vector<Pair> decoding;  // code -> character, by code
    std::vector<Pair> encoding;  // character -> code, by character
};

// A big-endian 16-bit value, or 0 when fewer than two bytes remain.
uint32_t read16(std::span<const unsigned char> b, std::size_t at) {
    return at + 2 <= b.size() ? uint32_t(b[at]) << 8 | b[at + 1] : 0;
}

std::vector<Pair> readHalf(std::span<const unsigned char> b, std::size_t& at) {
    const std::size_t count = read16(b, at) << 16 | read16(b, at + 2);
    at += 4;
    std::vector<Pair> pairs;
    // A count that runs past the data yields an empty half, with `at` moved past the count only.
    if (at + count * 4 > b.size()) return pairs;
    pairs.reserve(count);
    for (std::size_t i = 0; i < count; ++i, at += 4)
        pairs.push_back(
            {static_cast<uint16_t>(read16(b, at)), static_cast<uint16_t>(read16(b, at + 2))});
    return pairs;
}

const Table& table() {
    // A function-local static, so the file is read on first use and only once.
    static const Table t = [] {
        const std::span<const unsigned char> b = embeddedFile("cp932.bin");
        Table t;
        std::size_t at = 0;
        t.decoding = readHalf(b, at);
        t.encoding = readHalf(b, at);
        return t;
    }();
    return t;
}

std::optional<uint16_t> find(const std::vector<Pair>& pairs, uint32_t key) {
    // Keys above 0xFFFF cannot be in a table of 16-bit values.
    if (key > 0xFFFF) return std::nullopt;
    const auto it = std::lower_bound(pairs.begin(), pairs.end(), key,
                                     [](const Pair& p, uint32_t k) { return p.first < k; });
    if (it == pairs.end() || it->first != key) return std::nullopt;
    return it->second;
}

// Table characters are at most 0xFFFF, so three bytes suffice; for example, U+00E9 gives 0xC3
// (0xC0 | 3) and 0xA9 (0x80 | 0x29).
void appendUtf8(std::string& out, uint32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | ch >> 6);
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | ch >> 12);
        out += static_cast<char>(0x80 | (ch >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// The code point of exactly one well-formed UTF-8 character (no overlong
// form, no surrogate, nothing past U+10FFFF).
std::optional<uint32_t> decodeUtf8(std::string_view s) {
    if (s.empty()) return std::nullopt;
    const auto lead = static_cast<unsigned char>(s[0]);
    std::size_t len;
    uint32_t ch, least;
    if (lead < 0x80) return s.size() == 1 ? std::optional<uint32_t>(lead) : std::nullopt;
    if ((lead & 0xE0) == 0xC0)
        len = 2, ch = lead & 0x1F, least = 0x80;
    else if ((lead & 0xF0) == 0xE0)
        len = 3, ch = lead & 0x0F, least = 0x800;
    else if ((lead & 0xF8) == 0xF0)
        len = 4, ch = lead & 0x07, least = 0x10000;
    else
        return std::nullopt;
    // The string must be exactly the length its lead byte announces.
    if (s.size() != len) return std::nullopt;
    for (std::size_t i = 1; i < len; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c & 0xC0) != 0x80) return std::nullopt;
        ch = ch << 6 | (c & 0x3F);
    }
    // least rejects overlong forms: C0 80 decodes to 0, which is below 0x80.
    if (ch < least || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) return std::nullopt;
    return ch;
}

}  // namespace

std::optional<std::string> cp932ToUtf8(std::string_view bytes) {
    const Table& t = table();
    std::string out;
    for (std::size_t i = 0; i < bytes.size();) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        // A byte found as a one-byte code is taken alone; any other byte is the lead of a two-byte
        // code, and a missing second byte or an unknown pair fails the whole conversion.
        if (const auto ch = find(t.decoding, b0)) {
            appendUtf8(out, *ch);
            ++i;
            continue;
        }
        if (i + 1 >= bytes.size()) return std::nullopt;
        const auto ch =
            find(t.decoding, uint32_t(b0) << 8 | static_cast<unsigned char>(bytes[i + 1]));
        if (!ch) return std::nullopt;
        appendUtf8(out, *ch);
        i += 2;
    }
    return out;
}

std::optional<std::string> utf8CharToCp932(std::string_view utf8) {
    const auto ch = decodeUtf8(utf8);
    if (!ch) return std::nullopt;
    // The language tags U+E0000..E007F are dropped, as the C library does.
    if (*ch >= 0xE0000 && *ch <= 0xE007F) return std::string();
    const auto code = find(table().encoding, *ch);
    if (!code) return std::nullopt;
    // Codes below 0x100 are one byte; the others are written high byte first.
    if (*code < 0x100) return std::string(1, static_cast<char>(*code));
    return std::string{static_cast<char>(*code >> 8), static_cast<char>(*code & 0xFF)};
}
