/*
 * Builds whole GameApp objects without a window and checks what they set up and what they keep.
 * The tests on stored data use a block for each run: leaving the block destroys the game, which
 * commits its prefs, and a new GameApp on the same data folder then shows what survived. The
 * others cover the recording services, the clock driven by game time, the choice of assets folder
 * and the report of a missing scene.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/game_app.hpp"
#include "engine/store/sqlite_backend.hpp"

namespace app {
namespace {

TEST(GameApp, AHeadlessStoreIsMemoryUnlessADataDirIsGiven) {
    {
        GameApp game(AppConfig{});
        EXPECT_EQ(game.prefs().backend(), nullptr); // memory only: nothing is written anywhere
    }
    const auto dir = std::filesystem::temp_directory_path() / ("runway-app-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppConfig c;
    c.dataDir = dir.string();
    {
        GameApp game(c);
        // loadFirstScene returns an error when it fails, so a false result means the scene is
        // loaded.
        ASSERT_FALSE(game.loadFirstScene("EngineTest"));
        game.prefs().setInt("Gems", 547);
        game.step(); // the frame commits
        game.prefs().setString("Name", "Ada"); // committed at exit
    }
    EXPECT_TRUE(std::filesystem::exists(dir / engine::SqlitePrefsBackend::kFileName));
    {
        GameApp again(c);
        EXPECT_EQ(again.prefs().getInt("Gems"), 547);
        EXPECT_EQ(again.prefs().getString("Name"), "Ada");
    }
    std::filesystem::remove_all(dir);
}

TEST(GameApp, AChestPrizeOwedByTheLastRunIsPaidAtStart) {
    const auto dir = std::filesystem::temp_directory_path() / ("runway-app-owed-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    AppConfig c;
    c.dataDir = dir.string();
    {
        // The last run spent the key and died before the gems landed.
        GameApp game(c);
        game.prefs().setInt("GemsTotal", 100);
        game.prefs().setInt("KeyVal", 2);
        game.prefs().setInt("ChestGemsOwed", 450);
    }
    for (int start = 0; start < 2; ++start) {
        GameApp again(c); // paid once: the second start finds nothing owed
        // 100 gems plus the 450 owed make 550. The second start must still read 550, and the key
        // count stays at 2 because paying the debt spends no further key.
        EXPECT_EQ(again.prefs().getInt("GemsTotal"), 550);
        EXPECT_EQ(again.prefs().getInt("ChestGemsOwed"), 0);
        EXPECT_EQ(again.prefs().getInt("KeyVal"), 2);
    }
    std::filesystem::remove_all(dir);
}

TEST(GameApp, TheHeadlessServicesRecordAndTheClockFollowsGameTime) {
    AppConfig c;
    c.seed = 9;
    c.clockStart = engine::DateTime::fromFields(2026, 5, 6, 7, 8, 9);
    c.dt = 0.5f;
    // Two games from one config share the seed, so their first random numbers must be equal.
    GameApp a(c), b(c);
    ASSERT_NE(a.recordingAds(), nullptr);
    ASSERT_NE(a.recordingLinks(), nullptr);
    ASSERT_NE(a.fakeClock(), nullptr);
    EXPECT_EQ(a.simulatedAds(), nullptr);
    EXPECT_EQ(a.random().next(), b.random().next());
    ASSERT_FALSE(a.loadFirstScene("EngineTest"));
    for (int i = 0; i < 5; ++i) a.step();
    EXPECT_DOUBLE_EQ(a.engine().time(), 2.5);
    // Five steps of 0.5 seconds add 2.5 to 07:08:09. The text shows whole seconds, so 11.5 reads
    // as 11.
    EXPECT_EQ(a.clock().now().toIso(), "2026-05-06T07:08:11");
}

TEST(GameApp, AssetsComeFromTheEnvironmentWhenSet) {
    const char* old = std::getenv("RUNWAY_ASSETS");
    // A later setenv may invalidate the pointer from getenv, so the old value is copied first.
    const std::string saved = old ? old : "";
    ::setenv("RUNWAY_ASSETS", "/somewhere/assets", 1);
    EXPECT_EQ(GameApp::defaultAssetsDir(), std::filesystem::path("/somewhere/assets"));
    ::setenv("RUNWAY_ASSETS", "", 1);
    // A variable that is set but empty counts as not set, and the built-in folder is used.
    EXPECT_EQ(GameApp::defaultAssetsDir(), std::filesystem::path(RUNWAY_ASSETS_DIR));
    // The environment belongs to the whole process, so later tests would see a changed value.
    // Unset and empty are different states, hence the two ways back.
    if (old) ::setenv("RUNWAY_ASSETS", saved.c_str(), 1);
    else ::unsetenv("RUNWAY_ASSETS");
}

TEST(GameApp, AMissingFirstSceneIsReported) {
    GameApp game(AppConfig{});
    const auto err = game.loadFirstScene("NoSuchScene");
    ASSERT_TRUE(err);
    EXPECT_NE(err->find("NoSuchScene"), std::string::npos) << *err;
}

} // namespace
} // namespace app
