#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/cli.hpp"
#include "app/entry.hpp"

namespace app {
namespace {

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
        void (*check)(const Options&);
    };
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
        ASSERT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.options.mode, c.mode);
        if (c.check) c.check(r.options);
    }
}

TEST(CommandLine, BadLinesNameTheOptionOrValue) {
    const std::pair<const char*, const char*> cases[] = {
        {"--bogus", "unknown option --bogus (see --help)"},
        {"stray", "unexpected argument \"stray\" (see --help)"},
        {"--seed", "--seed needs a value: N"},
        {"--seed -1", "wrong value for --seed: \"-1\" (expected N)"},
        {"--seed 12x", "wrong value for --seed: \"12x\" (expected N)"},
        {"--dt 0", "wrong value for --dt: \"0\" (expected seconds, more than 0 and at most 1)"},
        {"--dt fast", "wrong value for --dt: \"fast\" (expected seconds, more than 0 and at most 1)"},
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
        {"--at -1 --screenshot x.png", "wrong value for --at: \"-1\" (expected game seconds, 0 or more)"},
        {"--verbose=yes", "--verbose takes no value"},
        {"--autoplay --script s.txt", "these options cannot be combined: --autoplay, --script"},
        {"--check-scenes --scenario a.scn", "these options cannot be combined: --check-scenes, --scenario"},
    };
    for (const auto& [line, error] : cases) {
        const ParseResult r = parseCommandLine(split(line));
        EXPECT_EQ(r.error, error) << line;
    }
}

TEST(CommandLine, HelpHasOneLineForEveryOption) {
    const std::string help = helpText();
    for (const char* o : {"--headless", "--script", "--seed", "--data-dir", "--clock", "--dt", "--scene", "--ads",
                          "--verbose", "--check-scenes", "--scenario", "--autoplay", "--contests", "--shots",
                          "--screenshot", "--at", "--help", "--version"})
        EXPECT_NE(help.find(std::string("\n  ") + o + " "), std::string::npos) << o;
    EXPECT_NE(help.find("\n  RUNWAY_ASSETS=DIR "), std::string::npos) << help;
}

TEST(CommandLine, AShotsFolderThatCannotTakeFilesStopsTheRunBeforeItStarts) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("runway-shots-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "file") << "x";
    const std::pair<fs::path, const char*> cases[] = {
        {dir / "file", "not a folder"},
        {dir / "file" / "sub", "cannot create the folder"},
    };
    for (const auto& [path, why] : cases) {
        EXPECT_NE(prepareShotsDir(path.string()).find(why), std::string::npos) << path;
        ParseResult r = parseCommandLine({"--autoplay", "--contests", "1", "--seed", "1", "--shots", path.string()});
        ASSERT_TRUE(r.ok()) << r.error;
        std::ostringstream out, err;
        EXPECT_EQ(runApp(r.options, out, err), 2) << path;
        EXPECT_EQ(out.str(), "") << "nothing is played";
        EXPECT_EQ(err.str(), "runway: " + prepareShotsDir(path.string()) + "\n");
    }
    if (::geteuid() != 0) { // root writes into any folder
        fs::create_directories(dir / "locked");
        fs::permissions(dir / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_NE(prepareShotsDir((dir / "locked").string()).find("cannot write into the folder"), std::string::npos);
        fs::permissions(dir / "locked", fs::perms::owner_all);
    }
    // A missing folder is made, and a good one left as it was.
    EXPECT_EQ(prepareShotsDir((dir / "new" / "shots").string()), "");
    EXPECT_TRUE(fs::is_directory(dir / "new" / "shots"));
    EXPECT_TRUE(fs::is_empty(dir / "new" / "shots"));
    fs::remove_all(dir);
}

} // namespace
} // namespace app
