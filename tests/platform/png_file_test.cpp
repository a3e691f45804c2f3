/*
 * Checks that a screenshot is either written whole or reported as an error that leaves the earlier
 * file in place. Writes are made to fail through device and folder paths and through a file size
 * limit, set in this process by FileSizeLimit and in a started copy of the game by runLimited.
 */
#include "platform/png_file.hpp"

#include <gtest/gtest.h>
#include <SDL.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/screenshot.hpp"
#include "platform_fixture.hpp"

namespace platformtest {
namespace detail_png_file_test {

namespace fs = std::filesystem;

std::string bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Folder {
    fs::path path = fs::temp_directory_path() / ("runway-png-file-" + std::to_string(::getpid()));
    Folder() { fs::create_directories(path); }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

/// Writes beyond `limit` bytes fail (EFBIG) while it lives, as on a full disk.
struct FileSizeLimit {
    rlimit old{};
    void (*oldHandler)(int) = nullptr;
    // Crossing the limit normally sends SIGXFSZ, which ends the process; with the signal ignored,
    // the write returns an error instead. Only the soft limit is lowered, so the destructor can
    // raise it again.
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = ::signal(SIGXFSZ, SIG_IGN);
        rlimit now = old;
        now.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        ::signal(SIGXFSZ, oldHandler);
    }
};

/// The binary, with writes beyond `limitKib` refused.
int runLimited(const std::string& args, int limitKib, std::string& out) {
    // In bash "ulimit -f" counts blocks of 1024 bytes, and the binary inherits both the limit and
    // the ignored signal. The command goes inside double quotes, so args must not contain any.
    const std::string cmd = "trap '' XFSZ; ulimit -f " + std::to_string(limitKib) + "; " + RUNWAY_BINARY + " " + args + " 2>&1";
    std::FILE* p = ::popen(("bash -c \"" + cmd + "\"").c_str(), "r");
    if (!p) return -1;
    char buf[4096];
    // Output is appended, so a caller that reuses out has to clear it first.
    for (size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
    const int raw = ::pclose(p);
    // A process ended by a signal has no exit code and gives -1, the same as a failed popen.
    return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

} // namespace detail_png_file_test

namespace {

using namespace detail_png_file_test;

TEST(PngFile, APictureThatCannotBeWrittenWholeIsAnError) {
    World w;
    w.showcaseScene();
    Folder folder;
    const struct {
        std::string file;
        const char* reason;
    } cases[] = {
        {"/dev/full", "No space left"},
        {"/proc/version", "cannot write /proc/version"},
        {(folder.path / "missing" / "shot.png").string(), "No such file"},
        {folder.path.string(), "it is a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::string error;
        EXPECT_FALSE(platform::renderScreenshot(w.engine(), c.file, 54, 96, &error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_NE(bytes("/proc/version"), "");
}

TEST(PngFile, AFailedWriteLeavesTheEarlierPictureAndNoPartOfTheNewOne) {
    World w;
    w.showcaseScene();
    Folder folder;
    const fs::path shot = folder.path / "shot.png";
    std::ofstream(shot, std::ios::binary) << "the earlier picture";
    {
        // The limit covers the whole process, so it has to end with this block before the second
        // try can succeed.
        FileSizeLimit limit(200); // the picture is some kilobytes
        std::string error;
        EXPECT_FALSE(platform::renderScreenshot(w.engine(), shot.string(), 270, 480, &error));
        EXPECT_NE(error.find("cannot write " + shot.string()), std::string::npos) << error;
    }
    EXPECT_EQ(bytes(shot), "the earlier picture");
    size_t files = 0;
    for (const auto& e : fs::directory_iterator(folder.path)) files += e.is_regular_file();
    EXPECT_EQ(files, 1u) << "a partial picture was left";
    // With room, the picture replaces it whole.
    std::string error;
    ASSERT_TRUE(platform::renderScreenshot(w.engine(), shot.string(), 270, 480, &error)) << error;
    EXPECT_EQ(bytes(shot).substr(1, 3), "PNG");
}

TEST(PngFile, TheCommandLineAndTheAutoplayFailOnAPictureNotWritten) {
    Folder folder;
    std::string out;
    // 1 << 20 KiB is 1 GiB, far above the size of a picture, so /dev/full alone causes this
    // failure.
    EXPECT_EQ(runLimited("--headless --screenshot /dev/full", 1 << 20, out), 2) << out;
    // Searching backwards from position 0 can match at the very start alone, so nothing may be
    // printed before this message.
    EXPECT_EQ(out.rfind("runway: screenshot /dev/full failed: cannot write /dev/full: No space left", 0), 0u) << out;

    // A disk that takes no more: the first picture fails, the run says so once and stops.
    out.clear();
    const fs::path shots = folder.path / "shots";
    EXPECT_EQ(runLimited("--headless --autoplay --contests 1 --seed 5 --shots " + shots.string(), 1, out), 2) << out;
    size_t failures = 0;
    for (size_t at = out.find("failed: cannot write"); at != std::string::npos; at = out.find("failed: cannot write", at + 1))
        ++failures;
    EXPECT_EQ(failures, 1u) << out;
    EXPECT_NE(out.find("the run stops"), std::string::npos) << out;
    // The folder must exist but be empty; if the run had not made it, the iterator would throw and
    // fail the test.
    for (const auto& e : fs::directory_iterator(shots)) ADD_FAILURE() << "left behind: " << e.path();
}

} // namespace
} // namespace platformtest
