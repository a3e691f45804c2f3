/*
 * Checks the command line from its text to the exit status of a run. Tables of lines go through
 * split and parseCommandLine, and the resulting ParseResult is checked either for the options it
 * filled in or for the exact wording of its error. Later tests hand parsed options on to runApp
 * and expect status 2 with a single line of complaint when a named file, scene or folder is
 * unusable. The help text is held against the option names as well. The last test works on real
 * files in a temporary folder, which it clears before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/cli.hpp"
#include "app/entry.hpp"

namespace app {
namespace {

// Cuts at whitespace and knows no quotes, so a table line can't carry a value that is empty or has
// a space in it. An empty line gives an empty vector, which stands for a start with no arguments.
std::vector<std::string> split(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(CommandLine, GoodLines) {
    struct Case {
        const char* line;
        Mode mode;
        // A lambda without captures converts to this plain function pointer. nullptr means that
        // the mode is all the row checks.
        void (*check)(const Options&);
    };
    // Some rows name two modes: --headless with --autoplay gives Autoplay, and --check-scenes with
    // --help gives Help instead of a complaint about combining. The options --script=- and
    // --autoplay each turn headless on without --headless on the line.
    const Case cases[] = {
        {"", Mode::Window, [](const Options& o) { EXPECT_FALSE(o.headless); EXPECT_TRUE(o.adsOn); }},
        {"--ads off", Mode::Window, [](const Options& o) { EXPECT_FALSE(o.adsOn); }},
        {"--headless", Mode::Headless, [](const Options& o) { EXPECT_EQ(o.script, "-"); EXPECT_FLOAT_EQ(o.dt, 1.f / 60); }},
        {"--headless --script run.txt --seed 3 --dt 0.02 --scene EngineTest --clock 2026-03-04T05:06:07 --data-dir /tmp/d --verbose",
         Mode::Headless, [](const Options& o) {
             EXPECT_EQ(o.script, "run.txt");
             EXPECT_EQ(o.seed, 3u);
             EXPECT_FLOAT_EQ(o.dt, 0.02f);
             EXPECT_EQ(o.scene, "EngineTest");
             EXPECT_EQ(o.clock, "2026-03-04T05:06:07");
             EXPECT_EQ(o.dataDir, "/tmp/d");
             EXPECT_TRUE(o.verbose);
         }},
        {"--script=-", Mode::Headless, [](const Options& o) { EXPECT_TRUE(o.headless); EXPECT_EQ(o.script, "-"); }},
        {"--seed 18446744073709551615 --headless", Mode::Headless, [](const Options& o) { EXPECT_EQ(o.seed, UINT64_MAX); }},
        {"--headless --autoplay --contests 3 --shots out", Mode::Autoplay, [](const Options& o) {
             EXPECT_EQ(o.contests, 3);
             EXPECT_EQ(o.shotsDir, "out");
             EXPECT_FALSE(o.seed);
         }},
        {"--autoplay", Mode::Autoplay, [](const Options& o) { EXPECT_EQ(o.contests, 1); EXPECT_TRUE(o.headless); EXPECT_EQ(o.dayEvery, 0); }},
        {"--autoplay --day-every 20", Mode::Autoplay, [](const Options& o) { EXPECT_EQ(o.dayEvery, 20); }},
        {"--check-scenes", Mode::CheckScenes, nullptr},
        {"--scenario a.scn", Mode::Scenario, [](const Options& o) { EXPECT_EQ(o.scenarioFile, "a.scn"); }},
        {"--screenshot s.png --at 2.5 --scene EngineTest", Mode::Screenshot, [](const Options& o) {
             EXPECT_EQ(o.screenshot, "s.png");
             EXPECT_DOUBLE_EQ(o.at, 2.5);
         }},
        {"--check-scenes --help", Mode::Help, nullptr},
        {"--version", Mode::Version, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const ParseResult r = parseCommandLine(split(c.line));
        // Stops the test at the first line that fails to parse, because the checks below read
        // options that mean something only after a good parse.
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.mode, c.mode);
        if (c.check) c.check(r.options);
    }
}

TEST(CommandLine, BadLinesNameTheOptionOrValue) {
    // The whole error text is compared, so a change of wording in the parser has to be made here
    // too. The rows with a bad --contests, --day-every or --at value also carry the option it
    // depends on, which leaves the value as the one thing wrong. February 30 has the right shape
    // for --clock but is no calendar date.
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option --bogus (see --help)"},
        {"stray", "unexpected argument \"stray\" (see --help)"},
        {"--seed", "--seed needs a value: N"},
        {"--seed -1", "wrong value for --seed: \"-1\" (expected N)"},
        {"--seed 12x", "wrong value for --seed: \"12x\" (expected N)"},
        {"--dt 0", "wrong value for --dt: \"0\" (expected seconds, from 0.001 to 1)"},
        {"--dt fast", "wrong value for --dt: \"fast\" (expected seconds, from 0.001 to 1)"},
        {"--clock 2026-02-30T10:00:00", "wrong value for --clock: \"2026-02-30T10:00:00\" (expected YYYY-MM-DDTHH:MM:SS)"},
        {"--clock tomorrow", "wrong value for --clock: \"tomorrow\" (expected YYYY-MM-DDTHH:MM:SS)"},
        {"--ads maybe", "wrong value for --ads: \"maybe\" (expected on|off)"},
        {"--scene ../etc/passwd", "wrong value for --scene: \"../etc/passwd\" (expected a scene name: letters, digits, _ and -)"},
        {"--contests 0 --autoplay", "wrong value for --contests: \"0\" (expected a whole number of at least 1)"},
        {"--contests 3", "--contests only works with --autoplay"},
        {"--day-every 0 --autoplay", "wrong value for --day-every: \"0\" (expected a whole number of at least 1)"},
        {"--day-every 5", "--day-every only works with --autoplay"},
        {"--shots out", "--shots only works with --autoplay"},
        {"--at 3", "--at only works with --screenshot"},
        {"--at -1 --screenshot x.png", "wrong value for --at: \"-1\" (expected game seconds, from 0 to 3600)"},
        {"--verbose=yes", "--verbose takes no value"},
        {"--autoplay --script s.txt", "these options cannot be combined: --autoplay, --script"},
        {"--check-scenes --scenario a.scn", "these options cannot be combined: --check-scenes, --scenario"},
    };
    for (const auto& [line, error] : cases) {
        const ParseResult r = parseCommandLine(split(line));
        EXPECT_EQ(r.error, error) << line;
    }
}

// Every option that takes a value, given none, an empty one, a negative, a
// huge and a word: a number option refuses all five with one line naming it;
// a name option (a file, a folder, a scene) takes the last three as names.
TEST(CommandLine, EveryValueOptionTriedWithMissingEmptyNegativeHugeAndWordValues) {
    // The huge number is above 18446744073709551615, the largest unsigned 64-bit value, so --seed
    // can't hold it. For --dt and --at it is a valid floating-point number, and their ranges are
    // what rule it out.
    const char* const kValues[] = {"", "-5", "99999999999999999999999", "abc"};
    struct Case {
        const char* option;
        bool takesNames; ///< "-5", the huge number and "abc" are names it takes
    };
    const Case cases[] = {
        {"--script", true},     {"--seed", false},     {"--data-dir", true},    {"--clock", false},
        {"--dt", false},        {"--scene", true},     {"--ads", false},        {"--scenario", true},
        {"--contests", false},  {"--day-every", false}, {"--memory-every", false}, {"--shots", true},
        {"--screenshot", true}, {"--at", false},
    };
    const std::string help = helpText();
    for (const auto& [option, takesNames] : cases) {
        SCOPED_TRACE(option);
        // An option's help line starts with a newline, two spaces and the name. The space after
        // the name keeps a longer option with the same beginning from matching.
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << "an option this table misses";
        const ParseResult missing = parseCommandLine({option});
        // rfind with position 0 tries the very start and nowhere else, so a result of 0 means
        // "starts with". The hint after the colon differs by option and is left out of the
        // comparison.
        EXPECT_EQ(missing.error.rfind(std::string(option) + " needs a value: ", 0), 0u) << missing.error;
        for (const std::string value : kValues) {
            SCOPED_TRACE(value);
            // The = form can carry an empty value, which a separate word from split could not. It
            // also keeps two errors apart: "--seed" alone needs a value, while "--seed=" has a
            // wrong one.
            const ParseResult r = parseCommandLine({std::string(option) + "=" + value});
            // An empty value is refused even by the options that take names.
            const bool taken = takesNames && !value.empty();
            if (taken) {
                // Any error left is about combining options, never the value itself.
                EXPECT_EQ(r.error.find("wrong value"), std::string::npos) << r.error;
                continue;
            }
            // For --seed and "-5" the error has to begin with: wrong value for --seed: "-5"
            // (expected
            EXPECT_EQ(r.error.rfind("wrong value for " + std::string(option) + ": \"" + value + "\" (expected ", 0), 0u)
                << r.error;
            EXPECT_EQ(r.error.find('\n'), std::string::npos);
        }
    }
    // Values at the edge of each range: the largest accepted, and one past it.
    const std::pair<const char*, bool> edges[] = {
        {"--contests=2147483647", true}, {"--contests=2147483648", false}, {"--seed=18446744073709551616", false},
        {"--dt=0.001", true},            {"--dt=0.0009", false},          {"--dt=1e-300", false},
        {"--at=3600", true},             {"--at=3600.5", false},          {"--at=1e300", false},
        {"--dt=nan", false},             {"--at=inf", false},
    };
    for (const auto& [arg, good] : edges) {
        std::vector<std::string> args{arg};
        // --contests and --at are refused without the option they belong to, so the good rows
        // could not pass without this partner.
        if (std::string(arg).rfind("--contests", 0) == 0) args.push_back("--autoplay");
        if (std::string(arg).rfind("--at", 0) == 0) args.push_back("--screenshot=x.png");
        EXPECT_EQ(parseCommandLine(args).ok(), good) << arg;
    }
}

// A name that names nothing there: the run says so in one line and stops with 2.
TEST(CommandLine, ANameThatNamesNothingStopsTheRunWithOneLine) {
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--script", "no-such-script.txt"}, "runway: cannot read the script \"no-such-script.txt\": No such file or directory"},
        {{"--headless", "--scene", "NoSuchScene"}, "runway: "},
        {{"--scenario", "no-such.scn"}, "scenario: cannot read no-such.scn"},
    };
    for (const auto& [args, line] : cases) {
        SCOPED_TRACE(args.back());
        const ParseResult r = parseCommandLine(args);
        // The parser does not look whether a file or scene exists: these lines parse well, and the
        // failure comes from runApp.
        ASSERT_TRUE(r.ok()) << r.error;
        std::ostringstream out, err;
        // Text written straight to the process's stderr would bypass the err stream, so it is
        // captured as well. GetCapturedStderr ends the capture and has to run before the next
        // round starts another.
        testing::internal::CaptureStderr();
        const int status = runApp(r.options, out, err);
        const std::string all = out.str() + err.str() + testing::internal::GetCapturedStderr();
        EXPECT_EQ(status, 2);
        EXPECT_EQ(all.rfind(line, 0), 0u) << all;
        // One newline across all three outputs together: the same failure must not be reported a
        // second time through another channel.
        EXPECT_EQ(std::count(all.begin(), all.end(), '\n'), 1) << all;
    }
}

TEST(CommandLine, HelpHasOneLineForEveryOption) {
    const std::string help = helpText();
    for (const char* o : {"--headless", "--script", "--seed", "--data-dir", "--clock", "--dt", "--scene", "--ads",
                          "--verbose", "--check-scenes", "--scenario", "--autoplay", "--contests", "--shots",
                          "--screenshot", "--at", "--help", "--version"})
        EXPECT_NE(help.find(std::string("\n  ") + o + " "), std::string::npos) << o;
    // RUNWAY_ASSETS is an environment variable, not an option, but the help lists it in the same
    // layout.
    EXPECT_NE(help.find("\n  RUNWAY_ASSETS=DIR "), std::string::npos) << help;
}

TEST(CommandLine, AShotsFolderThatCannotTakeFilesStopsTheRunBeforeItStarts) {
    namespace fs = std::filesystem;
    // The process id keeps test processes running at the same time out of each other's folder. The
    // remove_all after it clears what an earlier process with the same id may have left.
    const fs::path dir = fs::temp_directory_path() / ("runway-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // cases use it.
    std::ofstream(dir / "file") << "x";
    // A regular file stands where a folder is needed, first as the target and then as its parent.
    // Both fail for root too, unlike the permission case further down.
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "file", "not a folder"},
        {dir / "file" / "sub", "cannot create the folder"},
    };
    for (const auto& [path, why] : cases) {
        // prepareShotsDir returns the reason for a failure, or an empty string when the folder can
        // be used.
        EXPECT_NE(prepareShotsDir(path.string()).find(why), std::string::npos) << path;
        ParseResult r = parseCommandLine({"--autoplay", "--contests", "1", "--seed", "1", "--shots", path.string()});
        ASSERT_TRUE(r.ok()) << r.error;
        std::ostringstream out, err;
        EXPECT_EQ(runApp(r.options, out, err), 2) << path;
        EXPECT_EQ(out.str(), "") << "nothing is played";
        // The expected text comes from asking again, which works because the failed attempts leave
        // the obstacle in place and the reason stays the same.
        EXPECT_EQ(err.str(), "runway: " + prepareShotsDir(path.string()) + "\n");
    }
    if (::geteuid() != 0) { // root writes into any folder
        // Read and execute without write: the folder can be listed and entered, but no file can be
        // made in it.
        fs::create_directories(dir / "locked");
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(prepareShotsDir((dir / "locked").string()).find("cannot write into the folder"), std::string::npos);
        // Deleting entries from a folder needs write permission on it, so the rights come back
        // before the cleanup.
        fs::permissions(dir / "locked", fs::perms::owner_all);
    }
    // A missing folder is made, and a good one left as it was.
    EXPECT_EQ(prepareShotsDir((dir / "new" / "shots").string()), "");
    // Both "new" and "shots" were missing, so parent folders have to be made as well.
    EXPECT_TRUE(fs::is_directory(dir / "new" / "shots"));
    // Finding out whether the folder can be written must leave no file behind.
    EXPECT_TRUE(fs::is_empty(dir / "new" / "shots"));
    fs::remove_all(dir);
}

} // namespace
} // namespace app
