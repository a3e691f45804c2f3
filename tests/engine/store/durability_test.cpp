// Crash safety of the preference store: a writer killed at random moments
// never leaves a half-written frame, and never loses a committed one.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/store/exit_signals.hpp"
#include "engine/store/sqlite_backend.hpp"
#include "engine/store/store_test_util.hpp"

namespace durability_test {

namespace fs = std::filesystem;
using engine::Prefs;
using engine::SqlitePrefsBackend;
using store_test::TempDir;

// Keys k0 to k9; with the text key a whole frame is 11 stored values.
constexpr int kKeys = 10;

std::string keyName(int i) {
    std::string key = std::to_string(i);
    key.insert(key.begin(), 'k');
    return key;
}

/// The child: frame after frame, every key gets the frame number, then commit.
/// After its first commit it writes one byte to `ready`, so that the parent
/// kills it only once it has got a frame in, however loaded the machine is.
[[noreturn]] void writeFramesForever(const fs::path& dir, int ready) {
    Prefs prefs(engine::openSqlitePrefs(dir, nullptr));
    // Counting goes on from the stored number, so frames grow from one child to the next and the
    // parent can compare them.
    for (int32_t frame = prefs.getInt("k0") + 1;; ++frame) {
        for (int i = 0; i < kKeys; ++i) prefs.setInt(keyName(i), frame);
        prefs.setString("text", "frame " + std::to_string(frame));
        prefs.commit();
        if (ready >= 0) {
            const char byte = 1;
            (void)!::write(ready, &byte, 1);
            ::close(ready);
            // Marks the pipe as done; otherwise the next frame would write to a closed descriptor.
            ready = -1;
        }
    }
}

// Each round starts a writer, kills it and reads the store. A kill during frame 58 may leave frame
// 57 or 58, but the 11 values must belong to the same one.
TEST(SqlitePrefsDurability, KilledWriterLeavesWholeFramesOnly) {
    TempDir tmp;
    std::mt19937 rng(12345);
    std::uniform_int_distribution<int> delayUs(2000, 30000);
    const int kKills = 40;
    int32_t last = 0;
    int advanced = 0;
    auto start = std::chrono::steady_clock::now();
    for (int kill = 0; kill < kKills; ++kill) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(ready[0]);
            // Does not return, so the child cannot run on into the parent's loop.
            writeFramesForever(tmp.path(), ready[1]);
        }
        ::close(ready[1]);
        // The parent has closed its own write end, so a child that dies before its first commit
        // gives end of file here instead of a read that blocks for good.
        char byte = 0;
        const bool committed = ::read(ready[0], &byte, 1) == 1;
        ::close(ready[0]);
        // then a kill at a random moment of a later frame
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself, status " << status;
        ASSERT_TRUE(committed) << "the writer got no frame in before kill " << kill;

        // The writer has been reaped by now, so its locks on the database are gone. Reading
        // through the backend shows the stored rows themselves, without a Prefs in between.
        SqlitePrefsBackend backend(tmp.path() / "prefs.sqlite");
        ASSERT_EQ(backend.open(), SqlitePrefsBackend::OpenStatus::ok) << "after kill " << kill << ": " << backend.lastError();
        auto values = backend.loadAll();
        ASSERT_EQ(values.size(), static_cast<size_t>(kKeys + 1)) << "after kill " << kill;
        int32_t frame = std::get<int32_t>(values.at("k0"));
        for (int i = 1; i < kKeys; ++i)
            ASSERT_EQ(std::get<int32_t>(values.at(keyName(i))), frame) << "frame torn after kill " << kill;
        ASSERT_EQ(std::get<std::string>(values.at("text")), "frame " + std::to_string(frame));
        ASSERT_GE(frame, last) << "a committed frame was lost after kill " << kill;
        if (frame > last) ++advanced;
        last = frame;
    }
    auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[          ] %d kills, %d frames committed, writer advanced in %d runs, %.2f s\n", kKills, last,
                advanced, seconds);
    // A writer reports ready after a commit beyond the last stored frame, so each kill must find a
    // higher number than the one before.
    EXPECT_EQ(advanced, kKills) << "a run's committed frame did not survive its kill";
}

TEST(SqlitePrefsExitSignals, SignalSetsTheFlag) {
    // The flag is shared by the whole process; it is cleared before and after so that other tests
    // do not see this signal.
    engine::ExitSignals::reset();
    engine::ExitSignals::install();
    EXPECT_FALSE(engine::ExitSignals::requested());
    EXPECT_EQ(engine::ExitSignals::exitStatus(0), 0);
    ::raise(SIGTERM);
    EXPECT_TRUE(engine::ExitSignals::requested());
    EXPECT_EQ(engine::ExitSignals::signal(), SIGTERM);
    // The shell's convention for death by signal: SIGTERM is 15, which gives 143.
    EXPECT_EQ(engine::ExitSignals::exitStatus(0), 128 + SIGTERM);
    engine::ExitSignals::uninstall();
    engine::ExitSignals::reset();
}

TEST(SqlitePrefsExitSignals, TerminatedGameSavesItsLastChanges) {
    TempDir tmp;
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::close(pipeFds[0]);
        engine::ExitSignals::reset();
        engine::ExitSignals::install();
        int32_t frame = 0;
        {
            Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
            char ready = 'r';
            // _exit leaves without running the exit handlers and stream flushes the child copied
            // from the test process.
            if (::write(pipeFds[1], &ready, 1) != 1) ::_exit(3);
            // A loop that never commits on its own: only the exit path saves.
            while (!engine::ExitSignals::requested()) prefs.setInt("frame", ++frame);
            prefs.setInt("cleanExit", 1);
        } // ~Prefs commits
        // Sent after the destructor's commit, so the parent can expect to find this very number in
        // the store.
        if (::write(pipeFds[1], &frame, sizeof frame) != sizeof frame) ::_exit(3);
        ::_exit(engine::ExitSignals::exitStatus(0));
    }
    ::close(pipeFds[1]);
    char ready = 0;
    ASSERT_EQ(::read(pipeFds[0], &ready, 1), 1);
    // Gives the child time to enter its loop; a signal before the first pass would leave frame at
    // 0.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(pid, SIGTERM);
    int32_t frame = 0;
    ASSERT_EQ(::read(pipeFds[0], &frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
    ::close(pipeFds[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    ASSERT_GT(frame, 0);
    Prefs prefs(engine::openSqlitePrefs(tmp.path(), nullptr));
    EXPECT_EQ(prefs.getInt("frame"), frame);
    EXPECT_EQ(prefs.getInt("cleanExit"), 1);
}

} // namespace durability_test
