/*
 * Checks the scenario format and what running a scenario reports. The parser turns text into
 * steps, each a command with the answer lines expected after it, and the format tests look at
 * those steps or at the error text. The run test writes a real file and checks the report together
 * with the return value, which is 1 for a mismatch and 2 for a path that cannot be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "app/scenario.hpp"

namespace app {
namespace {

TEST(ScenarioFormat, CommandsWithTheirAnswers) {
    Scenario sc;
    std::string error;
    ASSERT_TRUE(parseScenario("# what it checks\nargs: --seed 3 --scene \"EngineTest\"\n\n> scene\nok EngineTest\n"
                              "> tree /World/Hero\nnode: Hero SpriteRenderer Probe\nnode:   Shadow SpriteRenderer\nok 2\n"
                              ">frames 1\nok 0.0167\n",
                              "t.scn", sc, error))
        << error;
    EXPECT_EQ(sc.args, (std::vector<std::string>{"--seed", "3", "--scene", "EngineTest"}));
    ASSERT_EQ(sc.steps.size(), 3u);
    EXPECT_EQ(sc.steps[0].line, 4);
    EXPECT_EQ(sc.steps[0].command, "scene");
    // An answer may span lines: two node lines and the closing ok.
    EXPECT_EQ(sc.steps[1].expected.size(), 3u);
    // The script has no space after the > here, and the command comes out the same.
    EXPECT_EQ(sc.steps[2].command, "frames 1");
}

TEST(ScenarioFormat, FormatErrorsNameTheLine) {
    // The last row names no line, since the fault lies in the text as a whole.
    const std::pair<const char*, const char*> cases[] = {
        {"ok 1\n> scene\n", "t.scn:1: an answer line before the first command (\"> ...\")"},
        {"> scene\nok x\nargs: --seed 1\n", "t.scn:3: \"args:\" must come before the first command"},
        {"args: --seed 1\nargs: --seed 2\n> scene\n", "t.scn:2: a second \"args:\" line"},
        {"args: \"open\n> scene\n", "t.scn:1: unterminated quote"},
        {"> \n", "t.scn:1: empty command"},
        {"# nothing\n", "t.scn: no commands (lines starting with \"> \")"},
    };
    for (const auto& [text, want] : cases) {
        Scenario sc;
        std::string error;
        EXPECT_FALSE(parseScenario(text, "t.scn", sc, error)) << text;
        EXPECT_EQ(error, want);
    }
}

TEST(ScenarioRun, AMismatchShowsLineCommandExpectedAndGot) {
    const auto file = std::filesystem::temp_directory_path() / ("runway-scn-" + std::to_string(::getpid()) + ".scn");
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is run.
    std::ofstream(file) << "args: --scene EngineTest\n> scene\nok EngineTest\n> field Hero Probe count\nok 4\n"
                           "> frames 1\nok 0.0167\n";
    std::ostringstream out;
    EXPECT_EQ(runScenarioFile(file.string(), out), 1);
    // The wrong answer does not end the run: frames 1 is still executed, which makes 3 commands
    // with 1 mismatched.
    EXPECT_EQ(out.str(), file.string() + ":4: > field Hero Probe count\n"
                                         "  expected: ok 4\n"
                                         "  got:      ok 3\n"
                                         "scenario " + file.string() + ": 3 commands, 1 mismatched\n");
    // From here on the same path stands for a file that does not exist.
    std::filesystem::remove(file);
    std::ostringstream missing;
    EXPECT_EQ(runScenarioFile(file.string(), missing), 2);
    std::ostringstream folder;
    EXPECT_EQ(runScenarioFile(std::filesystem::temp_directory_path().string(), folder), 2);
    EXPECT_EQ(folder.str(), "scenario: cannot read " + std::filesystem::temp_directory_path().string() + ": it is a folder\n");
}

} // namespace
} // namespace app
