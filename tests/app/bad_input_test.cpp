// Bad input as a player or a script writer would give it, through the real
// binary: each gets its line (exit status 2 where the run cannot go on), and
// the progress already in the store stays there.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/store/prefs.hpp"
#include "engine/store/sqlite_backend.hpp"

namespace app {
namespace detail_bad_input_test {

namespace fs = std::filesystem;

std::string readAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Wraps a text in single quotes for the shell. A quote inside has to close the quoting, add an
// escaped quote and open it again: it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
    std::string q = "'";
    for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return q + "'";
}

struct Finished {
    int status = -1;
    std::string out, err;
};

// The command changes into dir first, so relative names such as missing.txt and the data folder
// resolve there. args goes in unquoted because the shell has to split it into separate arguments.
// Each run overwrites out.txt and err.txt, so they are read back before the next one.
Finished runBinary(const fs::path& dir, const std::string& args) {
    const std::string cmd = "cd " + quoted(dir.string()) + " && " + quoted(RUNWAY_BINARY) + " " + args +
                            " </dev/null >out.txt 2>err.txt";
    Finished r;
    const int raw = std::system(cmd.c_str());
    // A shell ended by a signal is reported as 128 plus the signal number, the way shells
    // themselves report it, so it cannot pass for status 0 or 2.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    r.out = readAll(dir / "out.txt");
    r.err = readAll(dir / "err.txt");
    return r;
}

long lines(const std::string& s) { return std::count(s.begin(), s.end(), '\n'); }

} // namespace detail_bad_input_test

namespace {

using namespace detail_bad_input_test;

TEST(BadInput, EachGetsItsLineAndTheStoredProgressStays) {
    const fs::path dir = fs::temp_directory_path() / ("runway-bad-input-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    {
        // The inner block closes the store before the binary opens the same folder.
        engine::Prefs prefs(engine::openSqlitePrefs(dir / "data", nullptr, nullptr), nullptr);
        prefs.setInt("GemsTotal", 777);
        prefs.setString("InputName", "Ann");
        prefs.commit();
    }
    // The length of 16 is given because the text holds a zero byte: built from the bare literal,
    // the string would stop after "scene\n".
    std::ofstream(dir / "binary.txt", std::ios::binary) << std::string("scene\n\x00\xff\xfe\x01 x\n\x7f\x80\n", 16);
    // The name alone is 1048576 bytes, yet the line stays under the limit of 2097152. It is
    // therefore parsed, and the answer shows just the first 64 characters of the name.
    std::ofstream(dir / "long.txt", std::ios::binary) << "get " << std::string(1 << 20, 'n') << " name\nscene\n";
    // One byte over the limit: 2 << 20 is 2097152, and the line has 2097153. The "scene" after it
    // shows that reading resumes at the next line.
    std::ofstream(dir / "huge.txt", std::ios::binary) << std::string((2 << 20) + 1, 'h') << "\nscene\n";
    std::ofstream(dir / "afile") << "not a folder";
    fs::create_directories(dir / "afolder");

    struct Case {
        const char* args;
        int status;
        std::string out; ///< what standard output starts with
        std::string err; ///< what standard error starts with ("" for nothing)
    };
    const Case cases[] = {
        // the run cannot go on: one line on standard error, nothing played
        {"--headless --scene NoSuchScene", 2, "", "runway: "},
        {"--script missing.txt", 2, "", "runway: cannot read the script \"missing.txt\": No such file or directory\n"},
        {"--script afolder", 2, "", "runway: reading the script \"afolder\" failed\n"},
        {"--scenario afolder", 2, "scenario: cannot read afolder: it is a folder\n", ""},
        {"--autoplay --shots afile", 2, "", "runway: --shots \"afile\": not a folder\n"},
        {"--autoplay --contests abc", 2, "", "runway: wrong value for --contests: \"abc\" (expected a whole number of at least 1)\n"},
        {"--dt 1e-300 --headless", 2, "", "runway: wrong value for --dt: \"1e-300\" (expected seconds, from 0.001 to 1)\n"},
        // a script's bad lines each answer one error, and the script goes on
        {"--script binary.txt", 0, "ok Splash\nerror unknown command \"\\x00\\xff\\xfe\\x01\"\nerror unknown command \"\\x7f\\x80\"\n", ""},
        {"--script long.txt", 0, "error no object \"" + std::string(64, 'n') + "...\" (1048576 bytes)\nok Splash\n", ""},
        {"--script huge.txt", 0, "error line too long: 2097153 bytes (at most 2097152)\nok Splash\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        const Finished r = runBinary(dir, std::string(c.args) + " --data-dir data");
        EXPECT_EQ(r.status, c.status) << r.out << r.err;
        // rfind with position 0 tests for a prefix, and an empty prefix matches anything. The line
        // counts below close that gap: a refused run may print one line in total, so the other
        // stream has to stay empty.
        EXPECT_EQ(r.out.rfind(c.out, 0), 0u) << r.out;
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        if (c.status == 2) EXPECT_EQ(lines(r.out) + lines(r.err), 1) << r.out << r.err;
        else EXPECT_EQ(r.err, "");

        // The store is opened afresh after each run, so the values come from disk, and it is
        // closed again before the next run starts.
        engine::Prefs prefs(engine::openSqlitePrefs(dir / "data", nullptr, nullptr), nullptr);
        EXPECT_EQ(prefs.getInt("GemsTotal"), 777);
        EXPECT_EQ(prefs.getString("InputName"), "Ann");
    }
    fs::remove_all(dir);
}

TEST(BadInput, AScriptLineThatNeverEndsCostsNoMemoryAndSigtermEndsTheRun) {
    // fork and exec give the test the process id itself, which it needs for reading the memory,
    // sending the signal and collecting the status. If exec fails the child leaves with 127, which
    // the status check below refuses.
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::freopen("/dev/null", "w", stdout);
        ::execl(RUNWAY_BINARY, RUNWAY_BINARY, "--headless", "--script", "/dev/zero", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Reading a line of zero bytes for a while keeps nothing of it.
    ::usleep(1000 * 1000);
    // Stays -1 when no VmRSS line is found, so the check for a positive value keeps the upper
    // bound from passing on a process that is already gone. It has to be read before the signal.
    long rssKib = -1;
    {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) rssKib = std::strtol(line.c_str() + 6, nullptr, 10);
    }
    ::kill(pid, SIGTERM);
    int raw = 0;
    pid_t done = 0;
    // Polls up to 500 times with 10 ms between, about 5 s, so a run that ignores SIGTERM cannot
    // hang the test. After that it is killed and collected, and done stays 0 to mark the failure.
    for (int i = 0; i < 500 && done == 0; ++i) {
        done = ::waitpid(pid, &raw, WNOHANG);
        if (done == 0) ::usleep(10 * 1000);
    }
    if (done == 0) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &raw, 0);
    }
    EXPECT_NE(done, 0) << "SIGTERM did not end the run within 5 s";
    // The process must exit by itself with 143 (128 + 15). Dying from the signal directly would
    // make WIFEXITED false.
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 128 + SIGTERM) << "status " << raw;
    EXPECT_GT(rssKib, 0);
    EXPECT_LT(rssKib, 256 * 1024) << "resident KiB while reading the line";
}

} // namespace
} // namespace app
