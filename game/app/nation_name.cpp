/*
 * Checks a nation name typed in UTF-8 against what a save file and the battle panel can hold, and
 * trims a name to its longest acceptable start.
 */
#include "app/nation_name.h"

#include <algorithm>
#include <cstddef>

#include "core/shift_jis.h"
#include "resources/strings.h"
#include "view/drawing.h"
#include "view/status_panel.h"

namespace {

// A save file keeps the name with "国" (2 bytes) in 255 bytes of Shift-JIS.
constexpr std::size_t kNameShiftJisLimit = 253;

}  // namespace

NameCheck checkNationName(const std::string& utf8) {
    const std::string sjis = utf8ToShiftJis(utf8, std::size_t(-1));
    // Characters Shift-JIS lacks come back as '?'.
    if (std::count(sjis.begin(), sjis.end(), '?') != std::count(utf8.begin(), utf8.end(), '?'))
        return NameCheck::Unstorable;
    if (sjis.size() > kNameShiftJisLimit) return NameCheck::TooLong;
    if (textWidth(utf8 + loadString(StringId::NationSuffix)) > kNationNameWidth)
        return NameCheck::TooLong;
    return NameCheck::Acceptable;
}

std::string acceptableNameStart(const std::string& utf8) {
    std::size_t end = 0;
    while (end < utf8.size()) {
        std::size_t next = end + 1;
        // Bytes of the form 10xxxxxx continue a character, so each step adds one whole UTF-8
        // character to the prefix.
        while (next < utf8.size() && (static_cast<unsigned char>(utf8[next]) & 0xC0) == 0x80)
            ++next;
        if (checkNationName(utf8.substr(0, next)) != NameCheck::Acceptable) break;
        end = next;
    }
    return utf8.substr(0, end);
}
