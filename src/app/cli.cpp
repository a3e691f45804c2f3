/*
 * Turns the argument list into an `Options` with a mode, and builds the help and version texts.
 * One option table serves both the parser and the help. The parser looks each argument up there to
 * learn whether it takes a value, then `apply` checks that value and stores it, noting in a
 * `Given` what the options alone cannot show. `chooseMode` runs after the last argument, so
 * conflicts are found whatever the order on the line. Errors travel as strings, and an empty one
 * means success.
 */
#include "app/cli.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "app/protocol.hpp"
#include "engine/services/clock.hpp"

namespace app {

namespace detail_cli {

struct OptionDoc {
    const char* name;
    const char* value; ///< nullptr: a flag
    const char* help;
};

// An entry makes the option known to the parser and listed by --help, but it takes effect only
// through a branch of the same name in `apply`. Without that branch it would be accepted and do
// nothing.
constexpr OptionDoc kOptions[] = {
    {"--headless", nullptr, "run without a window, reading protocol commands (see --script)"},
    {"--script", "FILE|-", "headless: read the commands from FILE, or from standard input with -"},
    {"--seed", "N", "seed the random source (an unsigned integer), so that a run repeats"},
    {"--data-dir", "DIR", "keep the preference store in DIR (headless default: in memory only)"},
    {"--clock", "YYYY-MM-DDTHH:MM:SS", "headless: start the local clock at that time"},
    {"--dt", "SECONDS", "headless: fixed frame step in game seconds, 0.001 to 1 (default 1/60)"},
    {"--scene", "NAME", "start in the scene NAME instead of the game's first scene"},
    {"--ads", "on|off", "window: show the simulated adverts, or none at all"},
    {"--verbose", nullptr, "echo the debug log to standard error"},
    {"--check-scenes", nullptr, "load every scene file, check its layout, report every fault"},
    {"--scenario", "FILE", "run a scenario file (commands with their expected answers) and compare"},
    {"--autoplay", nullptr, "headless: the built-in player goes through contests"},
    {"--contests", "N", "autoplay: how many contests to play (default 1)"},
    {"--day-every", "N", "autoplay: move the local clock on by one day every N contests"},
    {"--memory-every", "N", "autoplay: print the resident memory (a memory: line) every N contests"},
    {"--keys", nullptr, "autoplay: the player uses the keyboard alone (arrows, Tab, Enter, Escape)"},
    {"--shots", "DIR", "autoplay: write screenshots into DIR"},
    {"--screenshot", "FILE", "headless: render the frame at --at seconds to the PNG FILE and exit"},
    {"--at", "SECONDS", "with --screenshot: game seconds to run first, 0 to 3600 (default 0)"},
    {"--help", nullptr, "print this help and exit"},
    {"--version", nullptr, "print the version and exit"},
};

// Only a full match counts, dashes included, so `--head` does not find --headless. The pointer
// leads into the static table and stays valid for the whole run.
const OptionDoc* findOption(const std::string& name) {
    for (const auto& o : kOptions)
        if (name == o.name) return &o;
    return nullptr;
}

// Smallest --dt accepted. The help text and the error message spell the limits out by hand, so
// they have to change together with this value; the same goes for the upper limit of --at.
constexpr double kMinDt = 0.001;
/// An hour of game time: every screen has long settled by then, and the run still ends.
constexpr double kMaxAt = 3600;

// With dots and slashes refused, `Splash` passes while `../Splash` and `Splash.json` do not.
bool plainStem(const std::string& s) {
    if (s.empty() || s.size() > 128) return false;
    for (char c : s)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return false;
    return true;
}

} // namespace detail_cli

namespace detail_cli {

/// Which options the command line gave, beyond what `Options` holds.
struct Given {
    bool help = false, version = false, autoplay = false, checkScenes = false;
    // These record that an option was given, even when its value equals the default: `--contests
    // 1` leaves `Options::contests` as it was, yet must still be refused without --autoplay.
    bool dayEvery = false, memoryEvery = false, contests = false, shots = false, at = false, script = false;
    bool keys = false;
};

/// A whole number of at least 1 for `name`, or the reason it is not.
std::string countInto(int& out, const std::string& name, const std::string& value) {
    auto v = parseInt(value);
    // `out` is written only after this test, so a refused value such as 0 or -3 leaves the default
    // in place.
    if (!v || *v < 1) return "wrong value for " + name + ": \"" + value + "\" (expected a whole number of at least 1)";
    out = *v;
    return {};
}

/// Applies one option with its value; returns the reason when the value is wrong.
std::string apply(const OptionDoc& doc, const std::string& value, Options& o, Given& g) {
    const std::string name = doc.name;
    // Built up front for whichever branch needs it, with the table's placeholder as the
    // expectation: `--ads maybe` gives `(expected on|off)`. A flag has a null placeholder, which
    // must not be appended to a string.
    const std::string bad = "wrong value for " + name + ": \"" + value + "\" (expected " + (doc.value ? doc.value : "") + ")";
    if (name == "--headless") o.headless = true;
    else if (name == "--script") {
        // `--script=` arrives here with an empty value. Empty means "not given" further on, so it
        // has to be refused now; the file and folder options below do the same.
        if (value.empty()) return bad;
        o.script = value;
        g.script = true;
    } else if (name == "--seed") {
        auto v = parseUnsigned(value);
        if (!v) return bad;
        o.seed = *v;
    } else if (name == "--data-dir") {
        if (value.empty()) return bad;
        o.dataDir = value;
    } else if (name == "--clock") {
        // The parse is only a check here. The text itself is kept, and `AppConfig::fromOptions`
        // parses it again for the clock.
        if (!engine::DateTime::parseIso(value)) return bad;
        o.clock = value;
    } else if (name == "--dt") {
        auto v = parseNumber(value);
        // A step too small to move the clock would leave a run's time budget unreachable.
        if (!v || *v < kMinDt || *v > 1) return "wrong value for --dt: \"" + value + "\" (expected seconds, from 0.001 to 1)";
        o.dt = static_cast<float>(*v);
    } else if (name == "--scene") {
        if (!plainStem(value)) return "wrong value for --scene: \"" + value + "\" (expected a scene name: letters, digits, _ and -)";
        o.scene = value;
    } else if (name == "--ads") {
        if (value == "on") o.adsOn = true;
        else if (value == "off") o.adsOn = false;
        else return bad;
    } else if (name == "--verbose") o.verbose = true;
    else if (name == "--check-scenes") g.checkScenes = true;
    else if (name == "--scenario") {
        if (value.empty()) return bad;
        o.scenarioFile = value;
    } else if (name == "--autoplay") g.autoplay = true;
    else if (name == "--contests") {
        g.contests = true;
        return countInto(o.contests, name, value);
    } else if (name == "--day-every") {
        g.dayEvery = true;
        return countInto(o.dayEvery, name, value);
    } else if (name == "--memory-every") {
        g.memoryEvery = true;
        return countInto(o.memoryEvery, name, value);
    } else if (name == "--keys") {
        g.keys = true;
        o.keys = true;
    } else if (name == "--shots") {
        if (value.empty()) return bad;
        o.shotsDir = value;
        g.shots = true;
    } else if (name == "--screenshot") {
        if (value.empty()) return bad;
        o.screenshot = value;
    } else if (name == "--at") {
        auto v = parseNumber(value);
        if (!v || *v < 0 || *v > kMaxAt) return "wrong value for --at: \"" + value + "\" (expected game seconds, from 0 to 3600)";
        o.at = *v;
        g.at = true;
    } else if (name == "--help") g.help = true;
    else if (name == "--version") g.version = true;
    // A repeated option overwrites the earlier value, so `--seed 1 --seed 2` runs with 2.
    return {};
}

/// Picks the run's mode from the options given; returns the reason when they
/// do not go together.
std::string chooseMode(Options& o, const Given& g) {
    int modes = 0;
    std::string names;
    // Gathers the names while counting, so that the message can list every clash: `--script a
    // --autoplay` reports `--autoplay, --script`, in the order of the calls below.
    auto count = [&](bool on, const char* n) {
        if (!on) return;
        names += names.empty() ? n : std::string(", ") + n;
        ++modes;
    };
    // --headless is not counted: it may accompany any of these, since each of them runs headless
    // anyway.
    count(g.checkScenes, "--check-scenes");
    count(!o.scenarioFile.empty(), "--scenario");
    count(g.autoplay, "--autoplay");
    count(!o.screenshot.empty(), "--screenshot");
    count(g.script, "--script");
    if (modes > 1) return "these options cannot be combined: " + names;
    if (g.contests && !g.autoplay) return "--contests only works with --autoplay";
    if (g.dayEvery && !g.autoplay) return "--day-every only works with --autoplay";
    if (g.memoryEvery && !g.autoplay) return "--memory-every only works with --autoplay";
    if (g.keys && !g.autoplay) return "--keys only works with --autoplay";
    if (g.shots && !g.autoplay) return "--shots only works with --autoplay";
    if (g.at && o.screenshot.empty()) return "--at only works with --screenshot";

    // At most one of the counted options is on by now. Plain --headless is tested after them, so
    // `--headless --autoplay` still means autoplay.
    if (g.checkScenes) o.mode = Mode::CheckScenes;
    else if (!o.scenarioFile.empty()) o.mode = Mode::Scenario;
    else if (g.autoplay) o.mode = Mode::Autoplay;
    else if (!o.screenshot.empty()) o.mode = Mode::Screenshot;
    else if (o.headless || g.script) o.mode = Mode::Headless;
    else o.mode = Mode::Window;
    if (o.mode == Mode::Headless && o.script.empty()) o.script.assign(1, '-'); // not = "-": GCC 12 warns falsely (-Wrestrict) on that in Release
    // Must follow the choice above, which reads `headless` as the user gave it. From here on the
    // flag agrees with the mode.
    if (o.mode != Mode::Window) o.headless = true;
    return {};
}

} // namespace detail_cli

ParseResult parseCommandLine(const std::vector<std::string>& args) {
    namespace d = detail_cli;
    ParseResult r;
    d::Given given;
    // The result handed back still holds the options applied so far, so a caller has to check
    // `ok()` before using them.
    auto fail = [&r](std::string msg) {
        r.error = std::move(msg);
        return r;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        // Tells `--script=`, an empty value, from `--script`, whose value is the next argument.
        bool inlineValue = false;
        if (name.rfind("--", 0) == 0) {
            // Splits at the first equals sign only, so `--script=a=b` names the file `a=b`.
            if (auto eq = name.find('='); eq != std::string::npos) {
                value = name.substr(eq + 1);
                name = name.substr(0, eq);
                inlineValue = true;
            }
        }
        const d::OptionDoc* doc = d::findOption(name);
        if (!doc) {
            if (name.rfind("-", 0) == 0) return fail("unknown option " + name + " (see --help)");
            return fail("unexpected argument \"" + name + "\" (see --help)");
        }
        if (doc->value) {
            if (!inlineValue) {
                if (i + 1 >= args.size()) return fail(name + " needs a value: " + doc->value);
                // The next argument is taken whatever it looks like, which is what lets `--script
                // -` work. Advancing `i` keeps it from being read as an option in the next round.
                value = args[++i];
            }
        } else if (inlineValue) {
            return fail(name + " takes no value");
        }
        if (std::string why = d::apply(*doc, value, r.options, given); !why.empty()) return fail(std::move(why));
    }

    // Help and version skip `chooseMode`, so `--help --contests 3` prints the help. A wrong name
    // or value anywhere on the line has already failed in the loop. Help wins when both are given.
    if (given.help) { r.options.mode = Mode::Help; return r; }
    if (given.version) { r.options.mode = Mode::Version; return r; }
    if (std::string why = d::chooseMode(r.options, given); !why.empty()) return fail(std::move(why));
    return r;
}

std::string prepareShotsDir(const std::string& dir) {
    namespace fs = std::filesystem;
    const std::string where = "--shots \"" + dir + "\": ";
    std::error_code ec;
    // The `error_code` form does not throw for a missing folder; `st` then simply says that
    // nothing exists there. Links are followed, so a link to a folder counts as one.
    const fs::file_status st = fs::status(dir, ec);
    if (fs::exists(st) && !fs::is_directory(st)) return where + "not a folder";
    // `create_directories` also returns false when there was nothing left to create, so only false
    // together with an error is a failure.
    if (!fs::exists(st) && !fs::create_directories(dir, ec) && ec)
        return where + "cannot create the folder: " + ec.message();
    // Permission bits do not tell (ACLs, read-only mounts, root): try a file.
    const std::string probe = (fs::path(dir) / (".runway-write-test-" + std::to_string(::getpid()))).string();
    // O_EXCL makes the call fail when the name is already taken, so the probe never opens, and
    // later removes, a file it did not create. The process id keeps the probes of simultaneous
    // runs apart.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    if (fd < 0) return where + "cannot write into the folder: " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return {};
}

std::string helpText() {
    std::string out =
        "usage: runway [options]\n"
        "Runway Duel. Without options the game opens in a window.\n\n";
    for (const auto& o : detail_cli::kOptions) {
        std::string left = std::string("  ") + o.name + (o.value ? std::string(" ") + o.value : "");
        // Pads the left column to 34 characters so that the help texts line up: `  --headless` has
        // 12 and gets 22 spaces. A left side of 34 or more gets two spaces instead, so the texts
        // never touch.
        if (left.size() < 34) left.resize(34, ' ');
        else left += "  ";
        out += left + o.help + "\n";
    }
    out += "\nenvironment:\n"
           "  RUNWAY_ASSETS=DIR               take the game's assets (scenes, art, sounds) from DIR;\n"
           "                                  unset: ../share/runway-duel beside the installed binary,\n"
           "                                  else the source tree it was built from\n";
    return out;
}

std::string versionText() { return std::string("runway ") + RUNWAY_VERSION; }

} // namespace app
