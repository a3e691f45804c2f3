/*
 * Turns a scenario text into numbered commands with their expected answers, then plays them
 * against a headless game and compares. `parseScenario` does the first half without starting a
 * game, so format errors surface before anything runs. `runScenarioFile` reads the file, adds its
 * arguments to a headless command line, loads the first scene and feeds the steps to a single
 * `Runner`. Game state therefore carries over from step to step, and their order matters.
 */
#include "app/scenario.hpp"

#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>

#include "app/cli.hpp"
#include "app/game_app.hpp"
#include "app/protocol.hpp"
#include "app/runner.hpp"

namespace app {

bool parseScenario(const std::string& text, const std::string& file, Scenario& out, std::string& error) {
    // Cleared at the start and filled as lines are read, so after a false return `out` may hold
    // part of a scenario.
    out = Scenario{};
    out.file = file;
    std::istringstream in(text);
    std::string line;
    int n = 0;
    auto where = [&] { return file + ":" + std::to_string(n) + ": "; };
    while (std::getline(in, line)) {
        ++n;
        // The file is opened in binary mode, so CRLF endings reach this point; a leftover `\r`
        // would make the expected lines differ from the answers.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t first = line.find_first_not_of(" \t");
        // Indented `#` lines are skipped as well, so an expected answer cannot begin with `#`. In
        // contrast, `args:` and `>` count in the first column alone: an indented `>` is read as an
        // answer line.
        if (first == std::string::npos || line[first] == '#') continue;
        if (line.rfind("args:", 0) == 0) {
            if (!out.steps.empty()) { error = where() + "\"args:\" must come before the first command"; return false; }
            if (!out.args.empty()) { error = where() + "a second \"args:\" line"; return false; }
            ParsedLine p = parseLine(line.substr(5));
            if (!p.error.empty()) { error = where() + p.error; return false; }
            out.args = std::move(p.words);
            // Refusing an empty list is what lets the check above use non-empty `args` as the sign
            // of an earlier `args:` line.
            if (out.args.empty()) { error = where() + "empty \"args:\" line"; return false; }
            continue;
        }
        if (line[0] == '>') {
            std::string cmd = line.substr(1);
            if (!cmd.empty() && cmd[0] == ' ') cmd.erase(0, 1);
            if (cmd.find_first_not_of(" \t") == std::string::npos) { error = where() + "empty command"; return false; }
            out.steps.push_back({n, std::move(cmd), {}});
            continue;
        }
        if (out.steps.empty()) { error = where() + "an answer line before the first command (\"> ...\")"; return false; }
        // Kept whole, spaces included, because the later comparison is exact.
        out.steps.back().expected.push_back(line);
    }
    if (out.steps.empty()) { error = file + ": no commands (lines starting with \"> \")"; return false; }
    return true;
}

namespace detail_scenario {

// Labels need to be nine characters wide, like `expected:`, for the nine-space padding to line up
// later lines.
void printLines(std::ostream& out, const char* label, const std::vector<std::string>& lines) {
    if (lines.empty()) { out << "  " << label << " (nothing)\n"; return; }
    bool firstLine = true;
    for (const auto& l : lines) {
        out << "  " << (firstLine ? label : "         ") << ' ' << l << '\n';
        firstLine = false;
    }
}

} // namespace detail_scenario

int runScenarioFile(const std::string& path, std::ostream& out) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        out << "scenario: cannot read " << path << ": it is a folder\n";
        return 2;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    // An empty file sets the fail bit on `ss`, not on `in`, so it passes the read check and is
    // reported by the parser as having no commands.
    if (in) ss << in.rdbuf();
    if (!in || in.bad()) {
        out << "scenario: cannot read " << path << '\n';
        return 2;
    }
    Scenario sc;
    std::string error;
    if (!parseScenario(ss.str(), path, sc, error)) {
        out << "scenario: " << error << '\n';
        return 2;
    }
    std::vector<std::string> args{"--headless"};
    args.insert(args.end(), sc.args.begin(), sc.args.end());
    ParseResult parsed = parseCommandLine(args);
    // The file's arguments follow `--headless` and could select another mode, so the parsed result
    // is checked again.
    if (!parsed.ok() || parsed.options.mode != Mode::Headless || !parsed.options.screenshot.empty()) {
        out << "scenario: " << path << ": args: " << (parsed.ok() ? "only the headless options fit here" : parsed.error) << '\n';
        return 2;
    }
    GameApp game(AppConfig::fromOptions(parsed.options));
    if (auto err = game.loadFirstScene(parsed.options.scene)) {
        out << "scenario: " << path << ": the first scene does not load: " << *err << '\n';
        return 1;
    }
    Runner runner(game);
    int mismatches = 0;
    size_t ran = 0;
    std::vector<std::string> got;
    for (const auto& step : sc.steps) {
        // `executeLine` appends, so answers of the previous step must be cleared first.
        got.clear();
        if (runner.quitRequested()) {
            // After a quit each remaining step gets this line as its answer, which shows up as a
            // mismatch unless expected. If the third of five commands quits and the first three
            // match, the summary says 3 commands, 2 mismatched.
            got.push_back("(not run: the run ended before)");
        } else {
            runner.executeLine(step.command, got);
            ++ran;
        }
        if (got == step.expected) continue;
        ++mismatches;
        out << path << ":" << step.line << ": > " << step.command << '\n';
        detail_scenario::printLines(out, "expected:", step.expected);
        detail_scenario::printLines(out, "got:     ", got);
    }
    out << "scenario " << path << ": " << ran << (ran == 1 ? " command, " : " commands, ")
        << (mismatches ? std::to_string(mismatches) + " mismatched" : std::string("every answer matches")) << '\n';
    return mismatches ? 1 : 0;
}

} // namespace app
