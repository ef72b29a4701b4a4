/*
 * Turns a korvane-sim script into ScriptLine records. readScript loads the file within
 * kScriptSizeLimit, parseScript splits it into lines and skips blank and '#' lines, and parseLine
 * checks each line against kVerbs: how many numbers its verb takes, or its text argument, and the
 * values allowed. The first line that fails ends the parse with an error that names its line
 * number. parseNumber, also used for command-line values, accepts only a whole decimal number that
 * fills the text and lies within the given bounds.
 */
#include "headless/sim_script.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdint>
#include <cstdio>

#include "core/state.h"
#include "core/text.h"
#include "posix/files.h"

std::optional<int64_t> parseNumber(std::string_view text, int64_t lo, int64_t hi) {
    int64_t v = 0;
    // from_chars takes no leading spaces or '+', and gives an error on empty text, so "", " 5" and
    // "+5" are refused; "12x" stops before 'x' and fails the end test.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        return std::nullopt;
    return v;
}

namespace {

// The white space that separates the words of a line.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

// The next word of `rest`, which loses it and the spaces before it.
std::string_view nextWord(std::string_view& rest) {
    std::size_t i = 0;
    while (i < rest.size() && isSpace(rest[i])) ++i;
    std::size_t j = i;
    while (j < rest.size() && !isSpace(rest[j])) ++j;
    const std::string_view word = rest.substr(i, j - i);
    // The view is cut only up to the word's end, so the spaces after it are skipped by the next
    // call; on a blank rest the word is empty, which ends the number loop below.
    rest.remove_prefix(j);
    return word;
}

// How many numbers each verb takes; -1 for a text argument.
constexpr std::pair<std::string_view, int> kVerbs[] = {
    {"press", 2},  {"release", 2}, {"move", 2}, {"click", 2}, {"key", -1},  {"char", -1},
    {"tenkey", 1}, {"city", 1},    {"cell", 2}, {"wait", 0},  {"ticks", 1}, {"expect", -1}};

// One line with something on it; false when it makes no sense.
bool parseLine(std::string_view raw, ScriptLine& line) {
    std::string_view rest = raw;
    line.verb = std::string(nextWord(rest));
    // -2 is a count no verb has, and marks a verb not in kVerbs.
    int count = -2;
    for (const auto& [verb, n] : kVerbs)
        if (line.verb == verb) count = n;
    if (count == -2) return false;
    if (count >= 0) {
        for (std::string_view word = nextWord(rest); !word.empty(); word = nextWord(rest)) {
            auto v = parseNumber(word, -100000, 100000);
            // A number beyond the verb's count is refused here, at once; too few are caught after
            // the loop.
            if (!v || int(line.numbers.size()) == count) return false;
            line.numbers.push_back(int(*v));
        }
        if (int(line.numbers.size()) != count) return false;
    } else {
        while (!rest.empty() && (isSpace(rest.front()) || rest.front() == '\n'))
            rest.remove_prefix(1);
        // The text is the rest of the line as it stands, trailing spaces included, so "key Escape
        // " matches no key name.
        line.text = std::string(rest);
        if (line.verb == "key")
            return line.text == "Escape" || line.text == "Return" || line.text == "Delete";
        if (line.verb == "char")
            return line.text == "\\b" || line.text == "\\r" ||
                   (line.text.size() == 1 && line.text[0] >= '0' && line.text[0] <= '9');
        return line.text.rfind("title ", 0) == 0 || line.text.rfind("message ", 0) == 0 ||
               line.text.rfind("report ", 0) == 0;
    }
    // A verb that takes numbers has already got its full count, so n[0] and n[1] exist here.
    const std::vector<int>& n = line.numbers;
    if (line.verb == "tenkey") return n[0] >= 0 && n[0] <= 14;
    if (line.verb == "city") return n[0] >= 0 && n[0] < kCityCount;
    if (line.verb == "cell") return n[0] >= 0 && n[0] < kSeaRows && n[1] >= 0 && n[1] < kSeaCols;
    if (line.verb == "ticks") return n[0] >= 0;
    return true;
}

}  // namespace

std::optional<std::vector<ScriptLine>> parseScript(std::string_view text, std::string& error) {
    std::vector<ScriptLine> lines;
    // number counts every physical line, blank and comment lines too, so an error names the line
    // as an editor shows it.
    for (int number = 1; !text.empty(); ++number) {
        const std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // The limit is checked before a trailing '\r' is removed, so that byte counts toward it.
        if (raw.size() > kScriptLineLimit) {
            error = std::to_string(number) + ": the line is longer than " +
                    std::to_string(kScriptLineLimit) + " bytes: '" + quoteForMessage(raw) + "'";
            return std::nullopt;
        }
        if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
        const std::size_t start = raw.find_first_not_of(" \t");
        if (start == std::string_view::npos || raw[start] == '#') continue;
        ScriptLine line{number, {}, {}, {}};
        if (!parseLine(raw.substr(start), line)) {
            error = std::to_string(number) + ": cannot understand '" + quoteForMessage(raw) + "'";
            return std::nullopt;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<std::vector<ScriptLine>> readScript(const std::string& path, std::string& error) {
    const std::string name = quoteForMessage(path, 4096);
    const ReadResult file = readSmallFile(path.c_str(), kScriptSizeLimit);
    if (file.status == ReadStatus::TooLong) {
        error = "script " + name + " is longer than " + std::to_string(kScriptSizeLimit) + " bytes";
        return std::nullopt;
    }
    if (file.status != ReadStatus::Ok) {
        // A failed read is looked at again with stat so that a directory or pipe gets its own
        // message; a missing or unreadable file gets the general one.
        struct stat st;
        const bool other = stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
        error = other ? "script " + name + " is not a regular file" : "cannot read script " + name;
        return std::nullopt;
    }
    const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()),
                                file.bytes.size());
    auto lines = parseScript(text, error);
    // The parse error starts with its line number; the script's name goes in front, giving name,
    // colon, line number.
    if (!lines) error = name + ":" + error;
    return lines;
}
