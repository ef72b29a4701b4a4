/*
 * Converts between UTF-8 and Shift-JIS (code page 932). utf8ToShiftJis converts one UTF-8
 * character at a time, so each character that cannot be converted becomes '?' and the output ends
 * on a character boundary within the byte limit. shiftJisToUtf8 converts its whole input at once.
 * Native builds go through iconv; Emscripten builds go through the cp932 tables.
 */
#include "core/shift_jis.h"

#include <algorithm>

#include "core/cp932.h"

#ifndef __EMSCRIPTEN__
#include <iconv.h>
#endif

namespace {

#ifndef __EMSCRIPTEN__

// Converts one whole input; false when iconv rejects a byte sequence.
bool convert(const char* to, const char* from, std::string_view in, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    // The buffer gets four bytes for each input byte plus eight before converting, and is trimmed
    // afterwards by the space iconv left unused.
    out.assign(in.size() * 4 + 8, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    char* dst = out.data();
    std::size_t dstLeft = out.size();
    bool ok = iconv(cd, &src, &srcLeft, &dst, &dstLeft) != std::size_t(-1);
    // The call with null input flushes any pending shift state into the output.
    if (ok) ok = iconv(cd, nullptr, nullptr, &dst, &dstLeft) != std::size_t(-1);
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    // Success also needs every input byte to have been consumed.
    return ok && srcLeft == 0;
}

std::optional<std::string> charToCp932(std::string_view utf8) {
    std::string out;
    if (!convert("CP932", "UTF-8", utf8, out)) return std::nullopt;
    return out;
}

std::optional<std::string> toUtf8(std::string_view sjis) {
    std::string out;
    if (!convert("UTF-8", "CP932", sjis, out)) return std::nullopt;
    return out;
}
#else
// The browser's iconv has no CP932: the table gives the same bytes.
std::optional<std::string> charToCp932(std::string_view utf8) {
    return utf8CharToCp932(utf8);
}

std::optional<std::string> toUtf8(std::string_view sjis) {
    return cp932ToUtf8(sjis);
}
#endif

// A continuation byte or an invalid lead byte counts as one byte, so the loop in utf8ToShiftJis
// always moves forward.
std::size_t utf8CharLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

std::string utf8ToShiftJis(std::string_view utf8, std::size_t limit) {
    std::string result;
    for (std::size_t i = 0; i < utf8.size();) {
        std::size_t len =
            std::min(utf8CharLength(static_cast<unsigned char>(utf8[i])), utf8.size() - i);
        const std::string piece = charToCp932(utf8.substr(i, len)).value_or("?");
        // The first character that would pass the limit ends the output. With a limit of 255 and
        // 254 bytes used, for example, a two-byte character is dropped along with everything after
        // it.
        if (result.size() + piece.size() > limit) break;
        result += piece;
        i += len;
    }
    return result;
}

std::optional<std::string> shiftJisToUtf8(std::string_view sjis) {
    return toUtf8(sjis);
}
