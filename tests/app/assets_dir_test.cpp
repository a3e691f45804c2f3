/*
 * Checks `findAssets()` against real folders on disk: which place wins, and what the error says
 * when a place is unusable or none is found. Each test gets a fresh tree from the fixture. The
 * environment value and the executable's path go in as arguments, so the process's own environment
 * plays no part.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/assets_dir.hpp"

namespace app {
namespace {

namespace fs = std::filesystem;

// A scratch tree: an install (bin/runway beside share/runway-duel), a source
// tree's assets, and folders that hold no assets.
class AssetsDir : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's tree.
        root_ = fs::temp_directory_path() / ("runway-assets-" + std::to_string(::getpid()));
        // Clears what an earlier run with the same id may have left.
        fs::remove_all(root_);
        fs::create_directories(root_ / "prefix/bin");
        fs::create_directories(root_ / "prefix/share/runway-duel/scenes");
        fs::create_directories(root_ / "source/assets/scenes");
        fs::create_directories(root_ / "empty");
        std::ofstream(root_ / "file") << "x";
    }
    void TearDown() override { fs::remove_all(root_); }
    fs::path root_;
};

TEST_F(AssetsDir, TheEnvironmentThenBesideTheBinaryThenTheSourceTree) {
    // The table below keeps `c_str()` pointers into these two paths, so they must outlive it.
    const fs::path installed = root_ / "prefix/share/runway-duel", source = root_ / "source/assets";
    // Neither binary is created; only the paths count. prefix/bin/runway leads to
    // prefix/share/runway-duel, while build/runway has no such folder near it.
    const fs::path exe = root_ / "prefix/bin/runway", buildExe = root_ / "build/runway";
    struct Case {
        const char* env;
        fs::path exe;
        fs::path want;
    } cases[] = {
        {nullptr, exe, installed},
        {"", exe, installed},
        {source.c_str(), exe, source},        // the environment wins over the install
        {nullptr, buildExe, source},          // a build-tree binary: the source tree
        {nullptr, fs::path(), source},        // the executable's path unknown
        {installed.c_str(), buildExe, installed},
    };
    for (const Case& c : cases) {
        const AssetsLookup r = findAssets(c.env, c.exe, source);
        EXPECT_TRUE(r.ok()) << r.error;
        EXPECT_EQ(r.dir, c.want) << (c.env ? c.env : "(unset)") << " " << c.exe;
    }
}

TEST_F(AssetsDir, AnUnusableEnvironmentValueIsNamedAndNotReplaced) {
    const fs::path source = root_ / "source/assets", exe = root_ / "prefix/bin/runway";
    const std::pair<fs::path, const char*> cases[] = {
        {root_ / "missing", "no such folder"},
        {root_ / "file", "not a folder"},
        {root_ / "empty", "no scenes folder in it"},
    };
    for (const auto& [dir, why] : cases) {
        // Both `exe` and `source` would lead to good assets here, so the error shows that a bad
        // value ends the search.
        const AssetsLookup r = findAssets(dir.c_str(), exe, source);
        EXPECT_EQ(r.error, "RUNWAY_ASSETS=\"" + dir.string() + "\" is not the game's assets folder: " + why);
        EXPECT_EQ(r.dir, dir); // going on anyway gets the loader's error about that folder
    }
}

TEST_F(AssetsDir, NoAssetsAnywhereSaysWhereItLooked) {
    // The last folder exists but holds no scenes, so existing alone does not make it the assets
    // folder.
    const AssetsLookup r = findAssets(nullptr, root_ / "elsewhere/bin/runway", root_ / "empty");
    EXPECT_FALSE(r.ok());
    EXPECT_NE(r.error.find((root_ / "elsewhere/share/runway-duel").string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find((root_ / "empty").string()), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("RUNWAY_ASSETS"), std::string::npos) << r.error;
}

} // namespace
} // namespace app
