/*
 * Drives the command runner against a loaded scene and compares its answer lines word for word.
 * The fixture builds a game with a fixed seed and start time, loads one scene and puts a runner on
 * top, so each test starts from the same state. Commands go in as a single line, as words already
 * split, or as a whole script from a C++ or C stream. What comes back is text that begins with ok
 * or error, and a bad command must not stop the ones after it.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/runner.hpp"

namespace app {
namespace {

class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig c;
        c.seed = 1;
        // The clock test reads this time back, so its answers do not depend on the machine's own
        // clock.
        c.clockStart = engine::DateTime::fromFields(2026, 1, 1, 0, 0, 0);
        game = std::make_unique<GameApp>(c);
        // A result that converts to true is an error. A fatal failure in SetUp also keeps the test
        // body from running, so no test meets a null runner.
        ASSERT_FALSE(game->loadFirstScene("EngineTest"));
        runner = std::make_unique<Runner>(*game);
    }
    std::vector<std::string> run(const std::string& line) {
        std::vector<std::string> out;
        runner->executeLine(line, out);
        return out;
    }
    // Declared before the runner, which is built on it: members are destroyed in reverse order, so
    // the runner goes first.
    std::unique_ptr<GameApp> game;
    std::unique_ptr<Runner> runner;
};

TEST_F(RunnerTest, PathsOfEveryForm) {
    // A bare name searches the active objects, a leading slash starts at the roots, and #N picks
    // by position counted from 0, so /#1/#0 is the first child of the second root. Inner shows the
    // difference: its full path finds it, its bare name does not.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Hero", "name", "ok \"Hero\""},
        {"/World/Hero", "name", "ok \"Hero\""},
        {"/World/Hero/Shadow", "name", "ok \"Shadow\""},
        {"Twin", "tag", "ok \"second\""},          // the first *active* one
        {"/World/Twin", "tag", "ok \"first\""},    // by path: active or not
        {"/#1/#0", "name", "ok \"Title\""},
        {"/Canvas/GemsBar/#1", "name", "ok \"Slot1\""},
        {"GemsBar/#1/#0", "name", "ok \"Count\""},
        {"GemsBar/Slot1/#1", "name", "ok \"Icon\""},
        {"\"/Canvas/Say \\\"hi\\\"/Inner\"", "name", "ok \"Inner\""},
        {"\"Play Button\"", "name", "ok \"Play Button\""},
        {"Inner", "name", "error no object \"Inner\""}, // inactive in the hierarchy
        {"/Nope", "name", "error no object \"/Nope\""},
        {"/World/#99", "name", "error no object \"/World/#99\""},
        {"Hero/#x", "name", "error no object \"Hero/#x\""},
        {"/", "name", "error no object \"/\""},
        {"\"\"", "name", "error no object \"\""},
    };
    for (const auto& [path, prop, want] : cases) {
        const auto out = run(std::string("get ") + path + " " + prop);
        // Asserted, not just expected, because out[0] on an empty vector would be undefined.
        ASSERT_EQ(out.size(), 1u) << path;
        EXPECT_EQ(out[0], want) << path;
    }
}

TEST_F(RunnerTest, BadCommandsAnswerErrorAndTheScriptGoesOn) {
    // Fourteen lines give eleven answers: the comment and the blank line are passed over in
    // silence, and the scene after quit is not run. The two frames of 1/60 s come to 0.0333.
    std::istringstream script(
        "# a comment, then a blank line\n"
        "\n"
        "scene\n"
        "fly away\n"
        "get Hero\n"
        "frames\n"
        "frames -1\n"
        "advance soon\n"
        "pref set-int k 1.5\n"
        "get \"unterminated\n"
        "get Hero colour\n"
        "frames 2\n"
        "quit\n"
        "scene\n");
    std::ostringstream out;
    runner->run(script, out);
    EXPECT_EQ(out.str(),
              "ok EngineTest\n"
              "error unknown command \"fly\"\n"
              "error usage: get PATH PROP\n"
              "error usage: frames N\n"
              "error expected a frame count of 0 or more, got -1\n"
              "error expected seconds, got \"soon\"\n"
              "error expected a 32-bit integer, got \"1.5\"\n"
              "error unterminated quote\n"
              "error unknown property \"colour\"\n"
              "ok 0.0333\n"
              "ok\n");
    EXPECT_TRUE(runner->quitRequested());
}

TEST_F(RunnerTest, AScriptFromACStreamAnswersTheSameAndStopsAtQuit) {
    std::string text = "frames 2\n\nget Hero name\nquit\nframes 5\n";
    // fmemopen reads from the buffer it is given, so text has to stay alive and unchanged until
    // fclose.
    std::FILE* in = ::fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(in, nullptr);
    std::ostringstream out;
    // The result is true when the script ends with quit, as here, and also when the input simply
    // runs out, as in the next test.
    EXPECT_TRUE(runner->run(in, out));
    std::fclose(in);
    EXPECT_EQ(out.str(), "ok 0.0333\nok \"Hero\"\nok\n");
}

TEST_F(RunnerTest, AScriptLineLongerThanTheCapIsRefusedWithItsLengthAndTheScriptGoesOn) {
    const size_t cap = Runner::kMaxLineBytes;
    // A line of exactly cap bytes still counts as a command, while cap + 7 and cap + 1 are
    // refused. The frames line between them shows that the rest of a long line is skipped up to
    // its newline. The last line has no newline, so the cap must hold at the end of the input too.
    std::string text = std::string(cap, 'y') + "\n" + std::string(cap + 7, 'x') + "\nframes 2\n" + std::string(cap + 1, 'z');
    std::FILE* in = ::fmemopen(text.data(), text.size(), "r");
    ASSERT_NE(in, nullptr);
    std::ostringstream out;
    EXPECT_TRUE(runner->run(in, out));
    std::fclose(in);
    const std::string most = " bytes (at most " + std::to_string(cap) + ")\n";
    EXPECT_EQ(out.str(), "error unknown command \"" + std::string(64, 'y') + "...\" (" + std::to_string(cap) + " bytes)\n"
                         "error line too long: " + std::to_string(cap + 7) + most +
                         "ok 0.0333\n"
                         "error line too long: " + std::to_string(cap + 1) + most);
}

TEST_F(RunnerTest, ScreenshotWithoutARendererIsAnError) {
    // The answer below depends on no hook being set, so that is checked first.
    ASSERT_EQ(screenshotHook(), nullptr);
    EXPECT_EQ(run("screenshot out.png"), std::vector<std::string>{"error no renderer"});
}

TEST_F(RunnerTest, TheLocalClockMovesWithGameTime) {
    EXPECT_EQ(run("clock get"), std::vector<std::string>{"ok 2026-01-01T00:00:00"});
    // 0.9 s is short of a whole second, so the shown time stays. The next 0.1 s completes it,
    // which works only if the fraction is carried from one command to the next.
    run("advance 0.9");
    EXPECT_EQ(run("clock get"), std::vector<std::string>{"ok 2026-01-01T00:00:00"});
    run("advance 0.1");
    EXPECT_EQ(run("clock get"), std::vector<std::string>{"ok 2026-01-01T00:00:01"});
    // It follows game time, not frames: 120 frames at half speed are one second.
    game->engine().timeScale = 0.5f;
    run("frames 120");
    EXPECT_EQ(run("clock get"), std::vector<std::string>{"ok 2026-01-01T00:00:02"});
    game->engine().timeScale = 0;
    // At a time scale of 0 no number of frames would reach the goal, so advance answers with an
    // error. rfind from position 0 compares the start of the text only.
    EXPECT_EQ(run("advance 1")[0].rfind("error game time does not move", 0), 0u);
}

TEST_F(RunnerTest, ErrorsEscapeControlBytesAndCutLongEchoes) {
    const std::string huge(10 * 1024 * 1024, 'n');
    // The literal is split after \x01 because a hex escape takes in every hex digit that follows,
    // and the b would become part of it.
    const std::string bell = std::string("a\x01") + "b\x1b[2Jc\x7f";
    const std::string ctl = "\"a\\x01b\\x1b[2Jc\\x7f\"";
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"get", huge, "name"}, "error no object \"" + std::string(64, 'n') + "...\" (10485760 bytes)"},
        {{"get", bell, "name"}, "error no object " + ctl},
        {{"field", "Hero", bell, "count"}, "error \"Hero\" has no behaviour " + ctl},
        {{"frames", bell}, "error expected a frame count, got " + ctl},
        {{bell}, "error unknown command " + ctl},
        {{"call", "Hero", "Probe", huge}, "error Probe has no handler \"" + std::string(64, 'n') + "...\" (10485760 bytes)"},
    };
    for (const auto& [words, want] : cases) {
        std::vector<std::string> out;
        // The words are handed over already split, so the raw bytes and the 10 MiB word reach the
        // commands without passing through the line splitter.
        runner->execute(words, out);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0], want);
    }
    // A line that cannot be split echoes its bad escape safely too.
    EXPECT_EQ(run("get \"a\\\x01\" name"), std::vector<std::string>{"error unknown escape \\\\x01 in a quoted word"});
}

} // namespace
} // namespace app
