#include "headless/sim.h"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <ostream>

#include "core/rules.h"
#include "core/savefile.h"
#include "core/state.h"
#include "headless/headless_host.h"
#include "phases/engine_tick.h"
#include "resources/strings.h"

namespace {

constexpr int kStringDamaged = 8;

struct Options {
    uint32_t seed = 0;
    std::optional<std::string> load, out;
};

std::optional<uint32_t> parseNumber(const std::string& text) {
    uint32_t v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return v;
}

// Parses the command line; on a mistake writes one line to `err`.
std::optional<Options> parse(const std::vector<std::string>& args, std::ostream& err) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            err << "korvane-sim: " << a << " needs a value\n";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "--seed") {
            auto v = parseNumber(value);
            if (!v) {
                err << "korvane-sim: --seed needs a whole number, not '" << value << "'\n";
                return std::nullopt;
            }
            o.seed = *v;
        } else if (a == "--load") {
            o.load = value;
        } else if (a == "--out") {
            o.out = value;
        } else {
            err << "korvane-sim: unknown option '" << a << "'\n";
            return std::nullopt;
        }
    }
    if (!o.load) {
        err << "korvane-sim: usage: korvane-sim --load FILE.kvd [--seed S] [--out FILE.kvd]\n";
        return std::nullopt;
    }
    return o;
}

int playerCities() {
    int n = 0;
    for (const CityRecord& c : game.cities) n += c.owner == kPlayerNation;
    return n;
}

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> o = parse(args, err);
    if (!o) return 2;

    HeadlessHost h;
    setHost(&h);
    struct Detach {
        ~Detach() { setHost(nullptr); }
    } detach;
    setRandomSeed(o->seed);
    resetGameState();
    startEngineTimer();

    // Opened exactly as the Open command opens a file: with the engine stopped.
    stopEngineTimer();
    const LoadResult loaded = loadGame(o->load->c_str());
    startEngineTimer();
    if (loaded == LoadResult::Unreadable) {
        err << "korvane-sim: cannot read " << *o->load << "\n";
        return 1;
    }
    if (loaded == LoadResult::Damaged) {
        err << "korvane-sim: " << *o->load << ": " << loadString(kStringDamaged) << "\n";
        return 1;
    }

    if (o->out && !saveGame(o->out->c_str())) {
        err << "korvane-sim: cannot write " << *o->out << "\n";
        return 1;
    }
    char month[8];
    std::snprintf(month, sizeof month, "%02d", game.month % 100);
    out << "ended: months=0 year=" << game.year << " month=" << month
        << " player_cities=" << playerCities() << " reason=loaded\n";
    return 0;
}
