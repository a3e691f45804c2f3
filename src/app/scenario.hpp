#pragma once
#include <iosfwd>
#include <string>
#include <vector>

namespace app {

/// A scenario: a headless script with the answers it must give.
///
/// File format (`tests/scenarios/**/*.scn`):
///
///     # a comment (a line starting with #)
///     args: --seed 3 --scene EngineTest     (optional, before the first command)
///     > get Probe count                     (a command, after "> ")
///     ok 3                                  (its expected answer lines, in order)
///
/// Blank lines are ignored. The args take the headless options (--seed,
/// --data-dir, --clock, --dt, --scene, --verbose).
struct Scenario {
    struct Step {
        int line = 0;                    ///< line of the command in the file
        std::string command;
        std::vector<std::string> expected;
    };
    std::string file;
    std::vector<std::string> args;
    std::vector<Step> steps;
};

/// Parses a scenario text; false with `error` naming the line on a format error.
bool parseScenario(const std::string& text, const std::string& file, Scenario& out, std::string& error);

/// Runs a scenario through a fresh headless game and the runner, printing
/// every mismatch (line, command, expected and got) and a closing line.
/// Returns 0 when every answer matches, 1 on a mismatch, 2 when the file
/// cannot be read or is not a scenario.
int runScenarioFile(const std::string& path, std::ostream& out);

} // namespace app
