#include "headless/sim.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <ostream>
#include <utility>

#include "app/menu_bar.h"
#include "app/save_game.h"
#include "app/startup.h"
#include "core/engine.h"
#include "core/state.h"
#include "headless/null_host.h"
#include "headless/png.h"
#include "headless/sim_script.h"
#include "input/keys.h"
#include "input/mouse.h"
#include "layout/window_places.h"
#include "phases/engine_tick.h"
#include "phases/paint.h"
#include "resources/strings.h"
#include "rules/random.h"
#include "view/map_view.h"
#include "view/menu_table.h"
#include "view/raster.h"
#include "view/surface.h"

namespace {

// A run in which nothing moves for this many ticks (about a virtual hour)
// has stalled.
constexpr int64_t kStallTicks = 72'000;

constexpr char kHelp[] = R"(Usage:
  korvane-sim --seed S --city C [--name NAME] [--language ja|en] [--months N]
              [--script FILE] [--out FILE.kvd] [--screenshot FILE.png]
  korvane-sim --load FILE.kvd [--seed S] [--language ja|en] [--months N]
              [--script FILE] [--out FILE.kvd] [--screenshot FILE.png]
  korvane-sim --help | --version

Runs KORVANE's engine without windows, on a virtual clock, and prints
  ended: months=M year=Y month=MM player_cities=K reason=R

Options:
  --seed S             seed of the random numbers (0..4294967295; default 0)
  --city C             a new game: the player's city (0..34), through the
                       title, the opening and the name entry
  --name NAME          the new nation's name (default empty)
  --load FILE.kvd      open a saved game as the Open command does
  --language ja|en     the language of the game's texts (default ja)
  --months N           play N months (the player's cities pass, battles are
                       fought, demands refused, torpedo questions answered no)
  --script FILE        feed the lines of FILE as input
  --out FILE.kvd       save the game at the end
  --screenshot FILE.png
                       write the windows as shown at the end
  -h, --help           show this help and exit
  -v, --version        show the version and exit

Script lines (client coordinates of the main window):
  press X Y            the mouse button pressed at (X, Y)
  release X Y          ... released
  move X Y             the mouse moved
  click X Y            pressed and released
  key Escape|Return|Delete
  char C               a digit, \b or \r
  tenkey K             a key of the ten-key window (0..14)
  city C               a click on city C where the map shows it
  cell R C             a click on sea cell R C (rows 0..14, columns 0..39)
  wait                 run until the game waits for input
  ticks N              run N engine ticks
  expect title TEXT    stop with an error unless the message area's first
  expect message TEXT  or second line shows TEXT
  expect report TEXT   ... unless the last report's text is TEXT
)";

struct Options {
    std::optional<uint32_t> seed;
    std::optional<int> city, months;
    std::string name;
    std::optional<std::string> load, script, out, screenshot;
    Language language = Language::Japanese;
};

// Parses the command line; on a mistake writes one line to `err`.
std::optional<Options> parseOptions(const std::vector<std::string>& args, std::ostream& err) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (i + 1 >= args.size()) {
            err << "korvane-sim: " << quoteForMessage(a) << " needs a value\n";
            return std::nullopt;
        }
        const std::string& value = args[++i];
        if (a == "--seed" || a == "--months" || a == "--city") {
            // (Fixed widths: `long` is 32 bits on some platforms, the browser's too.)
            const int64_t hi = a == "--seed"   ? int64_t{0xFFFFFFFF}
                               : a == "--city" ? kCityCount - 1
                                               : 100000;
            auto v = parseNumber(value, 0, hi);
            if (!v) {
                err << "korvane-sim: " << a << " needs a whole number from 0 to " << hi << ", not '"
                    << quoteForMessage(value) << "'\n";
                return std::nullopt;
            }
            if (a == "--seed")
                o.seed = uint32_t(*v);
            else if (a == "--city")
                o.city = int(*v);
            else
                o.months = int(*v);
        } else if (a == "--name") {
            o.name = value;
        } else if (a == "--language") {
            const auto language = languageFromCode(value);
            if (!language) {
                err << "korvane-sim: --language needs ja or en, not '" << quoteForMessage(value)
                    << "'\n";
                return std::nullopt;
            }
            o.language = *language;
        } else if (a == "--load") {
            o.load = value;
        } else if (a == "--script") {
            o.script = value;
        } else if (a == "--out") {
            o.out = value;
        } else if (a == "--screenshot") {
            o.screenshot = value;
        } else {
            err << "korvane-sim: unknown option '" << quoteForMessage(a) << "'\n";
            return std::nullopt;
        }
    }
    const bool newGame = o.seed && o.city;
    if (o.load ? (o.city.has_value() || !o.name.empty())
               : (!newGame &&
                  (o.seed || o.city || o.months || o.script || o.out || !o.name.empty()))) {
        err << "korvane-sim: usage: korvane-sim --seed S --city C [--name NAME] | --load FILE.kvd "
               "[--seed S], then [--language ja|en] [--months N] [--script FILE] [--out FILE.kvd] "
               "[--screenshot FILE.png]\n";
        return std::nullopt;
    }
    return o;
}

int playerCities() {
    int n = 0;
    for (const CityRecord& c : game.cities) n += c.owner == kPlayerNation;
    return n;
}

struct Point {
    int x, y;
};

Point centre(const ScreenRect& r) {
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

Point menuButtonCentre(int entry) {
    const MenuRect& r = menuTable[entry].screenRect;
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// The centres of the ten-key's keys on its window.
constexpr Point kTenKeyCentres[15] = {{11, 80}, {11, 57}, {34, 57}, {57, 57}, {11, 34},
                                      {34, 34}, {57, 34}, {11, 11}, {34, 11}, {57, 11},
                                      {34, 80}, {80, 11}, {80, 34}, {80, 57}, {68, 80}};

// Thrown to end the run where it stands.
struct Stop {
    std::string reason;
};
struct Mismatch {
    int line;
    std::string what, expected, actual;
};

class Sim {
  public:
    Sim(const Options& o, std::vector<ScriptLine> script, std::ostream& out, std::ostream& err,
        const std::function<void(int)>& afterMonth)
        : o_(o), script_(std::move(script)), out_(out), err_(err), afterMonth_(afterMonth) {}
    ~Sim() {
        setDrawingEnabled(true);
        setHost(nullptr);
        setLanguage(Language::Japanese);
    }

    int run() {
        setHost(&host_);
        // Pictures are drawn only for a screenshot; otherwise nobody sees
        // them, and the game plays the same without them.
        setDrawingEnabled(o_.screenshot.has_value());
        setLanguage(o_.language);
        host_.pointerFeed = [this] { return feedPointer(); };
        onCreate();
        // Seeded where the game seeds: as the main window comes up.
        setRandomSeed(o_.seed.value_or(0));
        try {
            if (o_.load) {
                if (!load()) return 1;
                reason_ = "loaded";
            } else {
                tick();  // the title screen is drawn by the first tick
                reason_ = "title";
                if (o_.city) startNewGame();
            }
            if (o_.script) {
                runScript();
                reason_ = "script";
            }
            if (o_.months) {
                playMonths();
            } else if (o_.city && !o_.script) {
                reason_ = "input";  // the engine waits for the player's first command
            }
        } catch (const Stop& stop) {
            reason_ = stop.reason;
        } catch (const Mismatch& m) {
            err_ << "korvane-sim: " << quoteForMessage(*o_.script, 4096) << ":" << m.line
                 << ": expected " << m.what << " '" << quoteForMessage(m.expected) << "', found '"
                 << quoteForMessage(m.actual) << "'\n";
            return 3;
        }
        return finish();
    }

  private:
    bool load() {
        const std::size_t messages = host_.messages.size();
        openFromCommandLine(*o_.load);
        // Loaded, the game has left the title: for the acting city's
        // command menu, or its computer turn.
        if (game.phase != Phase::Title) return true;
        // The game's own message: a damaged file, or one that cannot be read.
        std::string why = "cannot read";
        if (host_.messages.size() > messages) {
            why = host_.messages.back().text;
            why = why.substr(0, why.find('\n'));
        }
        err_ << "korvane-sim: " << quoteForMessage(*o_.load, 4096) << ": " << why << "\n";
        return false;
    }

    // The title's "新規ゲーム", a click on the city, "決定", and the name.
    void startNewGame() {
        host_.nationName = o_.name;
        newGameCommand();
        waitForInput();
        clickCity(*o_.city);
        waitForInput();
        click(menuButtonCentre(kWideButton));
        waitForInput();
    }

    // One engine tick, counting the months that end in it; the run stops
    // before month N + 1 begins, or as an ending begins.
    void tick() {
        if (game.phase == Phase::Unification || game.phase == Phase::Destruction)
            throw Stop{"ending"};
        const bool monthBegins = game.phase == Phase::Month && game.phaseStep == kMonthOpen;
        if (monthBegins && monthsDone_ > monthsShown_) {
            monthsShown_ = monthsDone_;
            if (afterMonth_) afterMonth_(monthsDone_);
        }
        if (o_.months && monthsDone_ >= *o_.months && monthBegins) throw Stop{"months"};
        const int16_t month = game.month;
        host_.tick();
        if (game.month != month) ++monthsDone_;
        if (policy_) watchTurn();
    }

    // The policy ends every turn of the player's at once, and no other turn
    // lasts long: one that has gone on for kStallTicks has stalled, whatever
    // moves within it (a script may leave the game where the policy's
    // answers go round in a circle).
    void watchTurn() {
        const std::pair turn{game.month, game.turnIndex};
        if (turn != turn_) {
            turn_ = turn;
            turnTicks_ = 0;
        } else if (++turnTicks_ >= kStallTicks) {
            throw Stop{"stalled"};
        }
    }

    struct Fingerprint {
        Phase phase;
        int16_t step, turnIndex, month, inputMode;
        bool operator==(const Fingerprint&) const = default;
    };
    static Fingerprint fingerprint() {
        return {game.phase, game.phaseStep, game.turnIndex, game.month, game.inputMode};
    }

    // Runs ticks until a tick changes nothing while no pause is pending.
    void waitForInput() {
        for (int64_t idle = 0; idle < kStallTicks;) {
            const Fingerprint before = fingerprint();
            tick();
            if (fingerprint() != before || enginePaused(host_.now)) {
                idle = 0;
                continue;
            }
            return;
        }
        throw Stop{"stalled"};
    }

    // --- input through the window's routes ---

    // The press goes first into the pointer queue, so that a tracking loop
    // started by it sees it; what the loop polls afterwards comes from the
    // following script lines.
    void press(Point p) {
        host_.pointer = {p.x, p.y, false};
        host_.queuePointer(p.x, p.y, true);
        routing_ = true;
        onLeftButtonDown(p.x, p.y, host_.now);
        routing_ = false;
        host_.clearPointerQueue();
        host_.pointer.leftDown = false;
    }

    void click(Point p) {
        host_.queuePointer(p.x, p.y, true);
        host_.queuePointer(p.x, p.y, false);
        routing_ = true;
        onLeftButtonDown(p.x, p.y, host_.now);
        routing_ = false;
        host_.clearPointerQueue();
        host_.pointer = {p.x, p.y, false};
    }

    void clickCity(int city) { click(centre(cityScreenRects(game.focusCity, city).marker)); }

    void clickCell(int row, int col) {
        click(centre(
            toScreenRect(game.focusCity, {col * 16, row * 16, col * 16 + 16, row * 16 + 16})));
    }

    void clickTenKey(int key) {
        const Point p = kTenKeyCentres[key];
        host_.queuePointer(p.x, p.y, true);
        host_.queuePointer(p.x, p.y, false);
        onTenKeyButtonDown(p.x, p.y);
        host_.clearPointerQueue();
    }

    // Called by a tracking loop that polls with nothing queued: the next
    // script line, if it moves the pointer, is taken as what the pointer did.
    bool feedPointer() {
        // Only a loop that a press started tracks the following lines; the
        // engine's own look at the pointer (the hover state) takes nothing.
        if (!routing_ || next_ >= script_.size()) return false;
        const ScriptLine& line = script_[next_];
        const bool down = host_.pointer.leftDown;
        if (line.verb == "move") {
            host_.queuePointer(line.numbers[0], line.numbers[1], down);
        } else if (line.verb == "press") {
            host_.queuePointer(line.numbers[0], line.numbers[1], true);
        } else if (line.verb == "release") {
            host_.queuePointer(line.numbers[0], line.numbers[1], false);
        } else if (line.verb == "click") {
            host_.queuePointer(line.numbers[0], line.numbers[1], true);
            host_.queuePointer(line.numbers[0], line.numbers[1], false);
        } else {
            return false;
        }
        ++next_;
        return true;
    }

    void runScript() {
        while (next_ < script_.size()) {
            const ScriptLine& line = script_[next_++];
            const std::vector<int>& n = line.numbers;
            if (line.verb == "press") {
                press({n[0], n[1]});
            } else if (line.verb == "release") {
                host_.pointer = {n[0], n[1], false};
            } else if (line.verb == "move") {
                host_.pointer = {n[0], n[1], host_.pointer.leftDown};
                onMouseMove(n[0], n[1]);
            } else if (line.verb == "click") {
                click({n[0], n[1]});
            } else if (line.verb == "key") {
                if (line.text == "Escape") {
                    onKeyDown(GameKey::Escape);
                } else if (line.text == "Delete") {
                    onKeyDown(GameKey::Delete);
                } else {  // Return: a key and its character, as the window sends them
                    onKeyDown(GameKey::Enter);
                    onChar('\r');
                }
            } else if (line.verb == "char") {
                onChar(line.text == "\\b" ? '\b' : line.text == "\\r" ? '\r' : line.text[0]);
            } else if (line.verb == "tenkey") {
                clickTenKey(n[0]);
            } else if (line.verb == "city") {
                clickCity(n[0]);
            } else if (line.verb == "cell") {
                clickCell(n[0], n[1]);
            } else if (line.verb == "wait") {
                waitForInput();
            } else if (line.verb == "ticks") {
                for (int i = 0; i < n[0]; ++i) tick();
            } else {
                // "title", "message" or "report", then the text.
                const std::string what = line.text.substr(0, line.text.find(' '));
                const std::string expected = line.text.substr(what.size() + 1);
                const std::string actual = what == "title"     ? game.commandTitle
                                           : what == "message" ? game.messageText
                                                               : game.reportText;
                if (expected != actual) throw Mismatch{line.number, what, expected, actual};
            }
        }
    }

    // --- the policy when no script line applies ---

    void playMonths() {
        policy_ = true;
        for (;;) {
            waitForInput();
            answerForThePlayer();
        }
    }

    // The player's cities pass their turn, battles are fought, demands are
    // refused, torpedo questions are answered no; any other choice is left.
    void answerForThePlayer() {
        switch (game.inputMode) {
            case kInputIdle:
                if (game.phase != Phase::PlayerTurn) break;
                // The menu bar and the pass button answer only with no
                // overlay on the map and the acting city in view: what a
                // script left there is put back first, as a player would.
                if (game.infoMode >= kTroopsOverlay && game.infoMode <= kPollutionOverlay)
                    return click(menuButtonCentre(game.infoMode));
                if (game.focusCity != game.actingCity && game.actingCity >= 0 &&
                    game.actingCity < kCityCount)
                    return clickCity(game.actingCity);
                return click(menuButtonCentre(kWideButton));
            case kInputBattleYesNo:
                return click(menuButtonCentre(kYesButton));
            case kInputYesNo:
                return click(menuButtonCentre(kNoButton));
            case kInputCity:
            case kInputBattleCity:
            case kInputNuclearTarget:
            case kInputSeaCell:
                return onKeyDown(GameKey::Escape);
            case kInputAmount:
            case kInputBattleAmount:
                return clickTenKey(14);  // nothing entered: the command is dropped
            default:
                break;
        }
        throw Stop{"input"};
    }

    int finish() {
        if (o_.out && !saveGame(o_.out->c_str())) {
            err_ << "korvane-sim: cannot write " << quoteForMessage(*o_.out, 4096) << "\n";
            return 1;
        }
        if (o_.screenshot) {
            paintWindow(WindowId::Main);
            Surface s = windowSurface(WindowId::Main);
            // The date and the report stand over the map where the game's
            // window places them (client coordinates of the game area): a
            // screenshot shows them when they are shown.
            static_assert(windowPlace(WindowId::Date).origin == PlaceOrigin::GameArea &&
                          windowPlace(WindowId::Report).origin == PlaceOrigin::GameArea);
            for (WindowId id : {WindowId::Date, WindowId::Report}) {
                const auto shown = host_.shown.find(id);
                if (shown == host_.shown.end() || !shown->second) continue;
                const WindowPlace o = windowPlace(id);
                paintWindow(id);
                const Surface& w = windowSurface(id);
                for (int y = 0; y < w.height && o.y + y < s.height; ++y)
                    for (int x = 0; x < w.width && o.x + x < s.width; ++x)
                        s.pixels[size_t((o.y + y) * s.width + o.x + x)] =
                            w.pixels[size_t(y * w.width + x)];
            }
            const auto png =
                encodeIndexedPng(s.width, s.height, s.pixels.data(), gamePaletteColours());
            if (!png || !host_.writeWholeFile(*o_.screenshot, *png, NamedBy::Player)) {
                err_ << "korvane-sim: cannot write " << quoteForMessage(*o_.screenshot, 4096)
                     << "\n";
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
    std::vector<ScriptLine> script_;
    std::size_t next_ = 0;
    bool routing_ = false;  // a press is being routed: its loops may read the script
    std::ostream& out_;
    std::ostream& err_;
    NullHost host_;
    int monthsDone_ = 0;
    std::string reason_;
    std::function<void(int)> afterMonth_;
    int monthsShown_ = 0;  // the months afterMonth_ has been told of
    // While the policy plays: the turn last seen, and the ticks since it began.
    bool policy_ = false;
    std::pair<int16_t, int16_t> turn_{-1, -1};
    int64_t turnTicks_ = 0;
};

}  // namespace

int runSim(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const std::function<void(int)>& afterMonth) {
    if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
        out << kHelp;
        return 0;
    }
    if (args.size() == 1 && (args[0] == "--version" || args[0] == "-v")) {
        out << "korvane-sim " KORVANE_VERSION "\n";
        return 0;
    }
    const std::optional<Options> o = parseOptions(args, err);
    if (!o) return 2;
    std::vector<ScriptLine> script;
    if (o->script) {
        std::string error;
        auto lines = readScript(*o->script, error);
        if (!lines) {
            err << "korvane-sim: " << error << "\n";
            return 2;
        }
        script = std::move(*lines);
    }
    Sim sim(*o, std::move(script), out, err, afterMonth);
    return sim.run();
}
