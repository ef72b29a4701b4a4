// The numbered texts of string_table.def in one table, sorted by number and searched by halving.
// Many numbers are computed (a city's name is 48 + its id, a command's title 122 + its phase), so
// each of those ranges is complete. The texts are UTF-8; they become Shift-JIS only in save files.
#include "resources/strings.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

struct NumberedText {
    int id;
    const char* text;
};

constexpr NumberedText kTexts[] = {
#define KORVANE_STRING(name, number, text) {(number), (text)},
#define KORVANE_STRING_NEXT(number, text) {(number), (text)},
#define KORVANE_STRING_BASE(name, number)
#include "resources/string_table.def"
#undef KORVANE_STRING
#undef KORVANE_STRING_NEXT
#undef KORVANE_STRING_BASE
};

static_assert(std::ranges::adjacent_find(kTexts, std::ranges::greater_equal{}, &NumberedText::id) ==
                  std::end(kTexts),
              "the table must be sorted by number, each number once");

}  // namespace

const char* loadString(StringId first, int offset) {
    const int id = static_cast<int>(first) + offset;
    const auto* it = std::ranges::lower_bound(kTexts, id, {}, &NumberedText::id);
    return it != std::end(kTexts) && it->id == id ? it->text : "";
}
