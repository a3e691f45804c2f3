#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

/// What the command line asks for.
enum class Mode {
    Window,      ///< the game in a window (the default)
    Headless,    ///< the automation protocol on a script or standard input
    Autoplay,    ///< the built-in player goes through contests
    Screenshot,  ///< headless: run to --at seconds, write --screenshot, exit
    CheckScenes, ///< load every scene file and check its layout
    Scenario,    ///< run a scenario file and compare its answers
    Help,
    Version,
};

/// The parsed command line.
struct Options {
    Mode mode = Mode::Window;
    bool headless = false;
    std::string script;            ///< file, "-" for standard input (headless default)
    std::optional<uint64_t> seed;  ///< random seed; from the system when unset
    std::string dataDir;           ///< preference store directory (empty: memory when headless)
    std::string clock;             ///< "YYYY-MM-DDTHH:MM:SS" start of the fake clock (empty: now)
    float dt = 1.f / 60.f;         ///< fixed frame step of a headless run
    std::string scene;             ///< first scene (empty: the game's own)
    bool adsOn = true;
    bool verbose = false;
    int contests = 1;              ///< autoplay
    int dayEvery = 0;              ///< autoplay: the fake clock moves on a day every N contests (0: never)
    int memoryEvery = 0;           ///< autoplay: print resident memory every N contests (0: never)
    bool keys = false;             ///< autoplay: the player uses the keyboard alone
    std::string shotsDir;          ///< autoplay screenshots
    std::string screenshot;        ///< screenshot file
    double at = 0;                 ///< game seconds before the screenshot
    std::string scenarioFile;
};

/// The result of parsing: options, or one line naming the wrong option or value.
struct ParseResult {
    Options options;
    std::string error; ///< empty on success
    bool ok() const { return error.empty(); }
};

/// Parses the arguments after the program name.
ParseResult parseCommandLine(const std::vector<std::string>& args);

/// Readies the --shots folder before the run: creates it when missing and
/// checks that files can be written into it. Empty when it can take the
/// screenshots, else one line saying why not.
std::string prepareShotsDir(const std::string& dir);

/// The --help text: every option with one line.
std::string helpText();
/// The --version line.
std::string versionText();

} // namespace app
