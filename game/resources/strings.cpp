// The numbered texts of string_table.def in one table, sorted by number and searched by halving.
// Many numbers are computed (a city's name is 48 + its id, a command's title 122 + its phase), so
// each of those ranges is complete in both languages. The texts are UTF-8; they become Shift-JIS
// only in save files.
#include "resources/strings.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace {

struct NumberedText {
    int id;
    const char* japanese;
    const char* english;
};

constexpr NumberedText kTexts[] = {
#define KORVANE_STRING(name, number, japanese, english) {(number), (japanese), (english)},
#define KORVANE_STRING_NEXT(number, japanese, english) {(number), (japanese), (english)},
#define KORVANE_STRING_BASE(name, number)
#include "resources/string_table.def"
#undef KORVANE_STRING
#undef KORVANE_STRING_NEXT
#undef KORVANE_STRING_BASE
};

// (std::adjacent_find and std::lower_bound rather than their ranges forms,
// which not every standard library of the browser's compiler has.)
static_assert(std::adjacent_find(std::begin(kTexts), std::end(kTexts),
                                 [](const NumberedText& a, const NumberedText& b) {
                                     return a.id >= b.id;
                                 }) == std::end(kTexts),
              "the table must be sorted by number, each number once");

Language language = Language::Japanese;

}  // namespace

void setLanguage(Language l) {
    language = l;
}

Language currentLanguage() {
    return language;
}

std::optional<Language> languageFromCode(std::string_view code) {
    if (code == "ja") return Language::Japanese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

const char* languageCode(Language l) {
    return l == Language::English ? "en" : "ja";
}

const char* loadString(StringId first, int offset) {
    return loadString(language, first, offset);
}

const char* loadString(Language l, StringId first, int offset) {
    const int id = static_cast<int>(first) + offset;
    const auto* it = std::lower_bound(std::begin(kTexts), std::end(kTexts), id,
                                      [](const NumberedText& t, int n) { return t.id < n; });
    if (it == std::end(kTexts) || it->id != id) return "";
    return l == Language::English ? it->english : it->japanese;
}

std::string monthAndYear(int year, int month, StringId yearMark, StringId monthMark) {
    if (language == Language::Japanese)
        return std::to_string(year) + loadString(yearMark) + std::to_string(month) +
               loadString(monthMark);
    const char* name = loadString(StringId::MonthNames, month - 1);
    return (name[0] ? std::string(name) + ' ' : std::to_string(month) + '/') +
           std::to_string(year) + loadString(monthMark);
}
