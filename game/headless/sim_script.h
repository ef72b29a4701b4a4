// korvane-sim's scripts: one input event or check a line, read with bounds,
// since a script may be anything a user points the simulator at.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text.h"

// One line of a script.
struct ScriptLine {
    int number;
    std::string verb;
    std::vector<int> numbers;
    std::string text;  // the rest of the line, for key, char and expect
};

// A script is refused when its file is longer than this, or one of its lines.
constexpr std::size_t kScriptSizeLimit = 1 << 20;
constexpr std::size_t kScriptLineLimit = 4096;

// Parses a script. On a mistake returns nothing and sets `error` to
// "N: what was wrong", N being the line number.
std::optional<std::vector<ScriptLine>> parseScript(std::string_view text, std::string& error);

// Reads a script from a regular file of at most kScriptSizeLimit bytes and
// parses it. On a mistake returns nothing and sets `error` to one line
// without a newline ("PATH:N: ..." for a line of the script).
std::optional<std::vector<ScriptLine>> readScript(const std::string& path, std::string& error);

// The whole of `text` as a decimal number from `lo` to `hi`, or nothing.
std::optional<int64_t> parseNumber(std::string_view text, int64_t lo, int64_t hi);
