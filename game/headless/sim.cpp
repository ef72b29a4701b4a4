#include "headless/sim.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>

#include "app/startup.h"
#include "core/rules.h"
#include "core/savefile.h"
#include "core/state.h"
#include "headless/headless_host.h"
#include "phases/engine_tick.h"
#include "phases/paint.h"
#include "resources/strings.h"
#include "shell/support/surface_png.h"
#include "view/surface.h"

namespace {

constexpr int kStringDamaged = 8;
// A run that neither waits for input nor ends a month in this many ticks
// (about 58 virtual days) has stalled.
constexpr long kStallTicks = 100'000'000 / 1000;

struct Options {
    std::optional<uint32_t> seed;
    std::optional<int> months;
    std::optional<std::string> load, out, screenshot;
};

std::optional<long> parseNumber(const std::string& text, long lo, long hi) {
    long v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < lo || v > hi)
        return std::nullopt;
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
        if (a == "--seed" || a == "--months") {
            const bool seed = a == "--seed";
            auto v = parseNumber(value, 0, seed ? 0xFFFFFFFFL : 100000L);
            if (!v) {
                err << "korvane-sim: " << a << " needs a whole number, not '" << value << "'\n";
                return std::nullopt;
            }
            if (seed)
                o.seed = uint32_t(*v);
            else
                o.months = int(*v);
        } else if (a == "--load") {
            o.load = value;
        } else if (a == "--out") {
            o.out = value;
        } else if (a == "--screenshot") {
            o.screenshot = value;
        } else {
            err << "korvane-sim: unknown option '" << a << "'\n";
            return std::nullopt;
        }
    }
    if (!o.load && !o.seed && (o.months || o.out)) {
        err << "korvane-sim: usage: korvane-sim --load FILE.kvd [--seed S] [--months N] "
               "[--out FILE.kvd] [--screenshot FILE.png]\n";
        return std::nullopt;
    }
    return o;
}

int playerCities() {
    int n = 0;
    for (const CityRecord& c : game.cities) n += c.owner == kPlayerNation;
    return n;
}

class Sim {
  public:
    Sim(const Options& o, std::ostream& out, std::ostream& err) : o_(o), out_(out), err_(err) {}

    int run() {
        setHost(&host_);
        onCreate();
        // Seeded where the game seeds: as the main window comes up.
        setRandomSeed(o_.seed.value_or(0));
        if (o_.load) {
            if (!load()) return 1;
            reason_ = "loaded";
        } else {
            reason_ = "title";
            // The title screen is drawn by the first tick.
            host_.tick();
        }
        if (o_.months) playMonths();
        return finish();
    }

    ~Sim() { setHost(nullptr); }

  private:
    bool load() {
        const std::size_t messages = host_.messages.size();
        openFromCommandLine(*o_.load);
        if (game.phase == 3) return true;
        if (host_.messages.size() > messages)
            err_ << "korvane-sim: " << *o_.load << ": " << loadString(kStringDamaged) << "\n";
        else
            err_ << "korvane-sim: cannot read " << *o_.load << "\n";
        return false;
    }

    // One engine tick, counting the months that end in it.
    void tick() {
        const int16_t month = game.month;
        host_.tick();
        if (game.month != month) ++monthsDone_;
    }

    bool endingBegins() const { return game.phase == 33 || game.phase == 34; }

    void playMonths() {
        long idle = 0;
        for (;;) {
            if (endingBegins()) {
                reason_ = "ending";
                return;
            }
            if (monthsDone_ >= *o_.months && game.phase == 2 && game.phaseStep == 0) {
                reason_ = "months";
                return;
            }
            const auto before = fingerprint();
            tick();
            if (fingerprint() != before || host_.now < game.resumeTime) {
                idle = 0;
                continue;
            }
            // The engine waits for the player.
            if (!answerForThePlayer() || ++idle > kStallTicks) {
                reason_ = "input";
                return;
            }
        }
    }

    // What the player does when no script says otherwise; false when the
    // game waits for something the policy cannot give.
    bool answerForThePlayer() { return false; }

    struct Fingerprint {
        int16_t phase, step, turnIndex, month, inputMode;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint fingerprint() {
        return {game.phase, game.phaseStep, game.turnIndex, game.month, game.inputMode};
    }

    int finish() {
        if (o_.out && !saveGame(o_.out->c_str())) {
            err_ << "korvane-sim: cannot write " << *o_.out << "\n";
            return 1;
        }
        if (o_.screenshot) {
            paintWindow(WindowId::Main);
            const Surface& s = windowSurface(WindowId::Main);
            if (!writeIndexedPng(*o_.screenshot, s.width, s.height, s.pixels.data(),
                                 gamePaletteColours())) {
                err_ << "korvane-sim: cannot write " << *o_.screenshot << "\n";
                return 1;
            }
        }
        char month[8];
        std::snprintf(month, sizeof month, "%02d", game.month % 100);
        out_ << "ended: months=" << monthsDone_ << " year=" << game.year << " month=" << month
             << " player_cities=" << playerCities() << " reason=" << reason_ << "\n";
        return 0;
    }

    Options o_;
    std::ostream& out_;
    std::ostream& err_;
    HeadlessHost host_;
    int monthsDone_ = 0;
    std::string reason_;
};

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<Options> o = parse(args, err);
    if (!o) return 2;
    Sim sim(*o, out, err);
    return sim.run();
}
