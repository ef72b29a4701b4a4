// korvane-sim scripts from anywhere: the reader must refuse any bytes with
// one short line that quotes them escaped, or accept them as lines that make
// sense; an accepted script of modest length is played on a new game
// (Tokyo's first turn), then the policy plays out the month, which must end
// in a summary, never in a hang or a crash.
//
// Besides libFuzzer's own mutations, the mutator writes whole lines that
// make sense (clicks on the panel's buttons and menus, cities, keys), so
// that scripts reach the commands and the questions behind them.
//
// KORVANE_FUZZ_PARSE_ONLY=1 skips the play, for long runs of the reader
// alone.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "headless/sim.h"
#include "headless/sim_script.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

namespace {

[[noreturn]] void fail(const char* what, std::string_view detail) {
    std::fprintf(stderr, "%s: %.*s\n", what, int(detail.size()), detail.data());
    std::abort();
}

// Quoted text: no control character of any kind, and at most the limit's
// characters (an escape counting as one) before the mark of a cut.
void checkQuoted(std::string_view quoted) {
    for (std::size_t i = 0; i < quoted.size(); ++i) {
        const uint8_t b = uint8_t(quoted[i]);
        if (b < 0x20 || b == 0x7F) fail("a control byte in a message", quoted);
        // U+0080..U+009F are C2 80..C2 9F in UTF-8.
        if (b == 0xC2 && i + 1 < quoted.size() && uint8_t(quoted[i + 1]) < 0xA0)
            fail("a C1 control in a message", quoted);
    }
}

void checkLines(const std::vector<ScriptLine>& lines) {
    int last = 0;
    for (const ScriptLine& line : lines) {
        if (line.number <= last) fail("line numbers out of order", line.verb);
        last = line.number;
        if (line.verb.empty()) fail("an empty verb", "");
        for (int n : line.numbers)
            if (n < -100000 || n > 100000) fail("a number out of range", line.verb);
    }
}

std::string scratchFile() {
    static char folder[] = "/tmp/korvane-script-fuzz-XXXXXX";
    if (!mkdtemp(folder)) std::abort();
    std::atexit([] { std::filesystem::remove_all(folder); });
    return std::string(folder) + "/script.txt";
}

// A line that makes sense, most often a click where the panel has
// something: the command bar and its menus, the overlay and window
// switches, the answer buttons, the ten-key.
std::string saneLine(std::mt19937& random) {
    const auto pick = [&](int lo, int hi) { return lo + int(random() % unsigned(hi - lo + 1)); };
    const auto point = [&] {
        switch (random() % 4) {
            case 0:
                return std::to_string(pick(15, 625)) + " " + std::to_string(pick(255, 279));
            case 1:
                return std::to_string(pick(15, 460)) + " " + std::to_string(pick(279, 371));
            case 2:
                return std::to_string(pick(518, 622)) + " " + std::to_string(pick(400, 424));
            default:
                return std::to_string(pick(0, 639)) + " " + std::to_string(pick(0, 441));
        }
    };
    switch (random() % 12) {
        case 0:
        case 1:
        case 2:
            return "click " + point();
        case 3:
            return "press " + point();
        case 4:
            return "move " + point();
        case 5:
            return "release " + point();
        case 6:
            return "city " + std::to_string(pick(0, 34));
        case 7:
            return "cell " + std::to_string(pick(0, 14)) + " " + std::to_string(pick(0, 39));
        case 8:
            return "tenkey " + std::to_string(pick(0, 14));
        case 9: {
            static const char* const keys[] = {"key Escape", "key Return", "key Delete",
                                               "char 5",     "char \\b",   "char \\r"};
            return keys[random() % 6];
        }
        case 10:
            return random() % 2 ? "wait" : "ticks " + std::to_string(pick(0, 60));
        default:
            return random() % 2 ? "expect title 命令を選択してください" : "expect message ";
    }
}

// Plays scripts that stay short: at most this many lines and ticks asked for.
constexpr std::size_t kPlayedLines = 64;
constexpr long kPlayedTicks = 2000;

void play(std::string_view text, const std::vector<ScriptLine>& lines) {
    if (lines.size() > kPlayedLines) return;
    long ticks = 0;
    for (const ScriptLine& line : lines)
        if (line.verb == "ticks") ticks += line.numbers[0];
    if (ticks > kPlayedTicks) return;
    static const std::string path = scratchFile();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(text.data(), 1, text.size(), f) != text.size() || std::fclose(f) != 0)
        std::abort();
    std::ostringstream out, err;
    const int code =
        runSim({"--seed", "5", "--city", "29", "--script", path, "--months", "1"}, out, err);
    // 0: played; 3: an expect line did not hold.
    if (code == 0 && out.str().rfind("ended: ", 0) == 0) return;
    if (code == 3 && err.str().find(": expected ") != std::string::npos) {
        checkQuoted(err.str().substr(0, err.str().size() - 1));
        return;
    }
    fail("korvane-sim did not end as it should", out.str() + err.str());
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::mt19937 random(seed);
    if (random() % 2 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    // A sane line in place of a line, or inserted before one.
    std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::size_t> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') starts.push_back(i + 1);
    const std::size_t at = starts[random() % starts.size()];
    const std::size_t end = text.find('\n', at);
    const std::size_t replaced =
        random() % 2 ? 0 : (end == std::string::npos ? text.size() : end) - at;
    text.replace(at, replaced, saneLine(random) + (replaced ? "" : "\n"));
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::memcpy(data, text.data(), text.size());
    return text.size();
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    checkQuoted(quoteForMessage(text));
    std::string error;
    const auto lines = parseScript(text, error);
    if (!lines) {
        checkQuoted(error);
        if (error.size() > 64 + 4 * kQuotedCharacters * 2) fail("a long message", error);
        return 0;
    }
    checkLines(*lines);
    static const bool parseOnly = [] {
        const char* v = std::getenv("KORVANE_FUZZ_PARSE_ONLY");
        return v && std::strcmp(v, "1") == 0;
    }();
    if (!parseOnly && size <= kScriptSizeLimit) play(text, *lines);
    return 0;
}
