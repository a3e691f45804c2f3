// The kept looks through the whole game: the built-in player's contests
// leave a look each, picture and facts; a looks folder that cannot be
// written keeps the facts and says so once; a broken picture shows the
// placeholder; the start sweeps what a killed run left.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "engine/object.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/store/looks_folder.hpp"
#include "engine/store/store_test_util.hpp"
#include "game/core/game_manager.hpp"
#include "game/core/keys.hpp"
#ifdef RUNWAY_HAS_PLATFORM
#include "platform/look_camera.hpp"
#endif

namespace looks_keeping_test {

namespace fs = std::filesystem;

#ifdef RUNWAY_HAS_PLATFORM
engine::LookCamera* camera() {
    // One camera serves all games in this process. Being static, it outlives each of them, so the
    // pointer handed out stays valid.
    static platform::SoftwareLookCamera c;
    return &c;
}
#endif

/// The headless game on a data dir, with the front end's camera when the build has one.
app::AppConfig onDisk(const fs::path& dir) {
#ifdef RUNWAY_HAS_PLATFORM
    // Set here because each test builds its GameApp from this function's result, so the hook is in
    // place before the game is constructed.
    app::setLookCameraHook(&camera);
#endif
    app::AppConfig c;
    // A fixed seed gives each run the same random numbers to start from.
    c.seed = 5;
    c.dataDir = dir.string();
    return c;
}

// Plays the given number of contests with the built-in player and returns the text they printed. A
// first scene that fails to load comes back as text too, so it shows up in the message of the
// caller's failed check.
std::string play(app::GameApp& game, int contests) {
    // The GameManager is one instance for the whole process and would otherwise carry state over
    // from the test before.
    game::GameManager::Instance().resetForTests();
    if (auto err = game.loadFirstScene("")) return "first scene: " + *err;
    auto player = app::makePlayer();
    std::ostringstream out;
    app::runAutoplay(game, *player, contests, "", out);
    return out.str();
}

int linesWith(const engine::Log& log, const std::string& part) {
    int n = 0;
    // The comparison gives 0 or 1, so a log line counts once even if it holds the text twice.
    for (const auto& l : log.all()) n += l.find(part) != std::string::npos;
    return n;
}

TEST(LooksKeeping, EveryContestLeavesItsLookAndTheRecordAddsUp) {
    store_test::TempDir tmp;
    {
        // The block ends this game before the same data folder is opened again below.
        app::GameApp game(onDisk(tmp.path()));
        const std::string out = play(game, 3);
        ASSERT_NE(out.find("summary: contests=3"), std::string::npos) << out;
        const auto& looks = game.prefs().looks();
        ASSERT_EQ(looks.size(), 3u);
        int wins = 0;
        for (const engine::Look& l : looks) {
            EXPECT_FALSE(l.items.empty());
            EXPECT_NE(out.find("mode=" + l.mode), std::string::npos);
            // Rebuilds part of a contest line from the kept facts, in the form "total=A-B
            // outcome=win", and looks for it in the printed text. This ties the stored look to
            // what was actually played.
            EXPECT_NE(out.find("total=" + std::to_string(l.playerTotal) + "-" + std::to_string(l.rivalTotal) +
                               " outcome=" + l.outcome),
                      std::string::npos)
                << "look " << l.id << " does not match a contest line:\n" << out;
            wins += l.outcome == "win";
#ifdef RUNWAY_HAS_PLATFORM
            // A look stores a bare file name, which is relative to the looks folder.
            const fs::path picture = tmp.path() / "looks" / l.picture;
            EXPECT_EQ(engine::Resources::readImageSize(picture), (std::pair<int, int>{360, 640})) << picture;
#endif
        }
        // The wins are known from three places that must agree: the looks counted above, the
        // record in the prefs and the printed summary.
        EXPECT_EQ(game.prefs().getInt(game::keys::RecordPlayed), 3);
        EXPECT_EQ(game.prefs().getInt(game::keys::RecordWins), wins);
        EXPECT_NE(out.find("wins=" + std::to_string(wins)), std::string::npos);
    }
    // What the next start sees: the same looks, nothing swept.
    app::GameApp again(onDisk(tmp.path()));
    EXPECT_EQ(again.prefs().looks().size(), 3u);
}

TEST(LooksKeeping, AFolderThatCannotBeWrittenKeepsTheFactsAndSaysSoOnce) {
    store_test::TempDir tmp;
    // A regular file under the folder's name makes creating the folder fail for every user, root
    // included.
    std::ofstream(tmp.path() / "looks") << "a file where the folder should be";
    app::GameApp game(onDisk(tmp.path()));
    play(game, 2);
    ASSERT_EQ(game.prefs().looks().size(), 2u);
    for (const engine::Look& l : game.prefs().looks()) EXPECT_EQ(l.picture, "");
#ifdef RUNWAY_HAS_PLATFORM
    // Two contests fail to keep a picture, but the log has one line about it.
    EXPECT_EQ(linesWith(game.log(), "looks: cannot keep pictures"), 1);
#endif
}

TEST(LooksKeeping, ABrokenPictureShowsThePlaceholderAndALeftoverIsSwept) {
    store_test::TempDir tmp;
    {
        // The game must be gone before its files are changed, so that the store is closed and the
        // next start reads the folder afresh.
        app::GameApp game(onDisk(tmp.path()));
        play(game, 1);
    }
    const fs::path looks = tmp.path() / "looks";
    // Three kinds of damage: look-1 has facts in the store but unreadable content, look-7 has a
    // picture and no facts, and the .part file is an unfinished write. The first must stay and the
    // other two must go.
    std::ofstream(looks / "look-1.png", std::ios::trunc) << "not a picture";
    std::ofstream(looks / "look-7.png") << "a picture whose facts never got in";
    std::ofstream(looks / ".look-1-1.part") << "half a picture";

    app::GameApp game(onDisk(tmp.path()));
    // Checked before a scene is loaded, because the sweep belongs to the construction of the game.
    EXPECT_FALSE(fs::exists(looks / "look-7.png"));
    EXPECT_FALSE(fs::exists(looks / ".look-1-1.part"));
    ASSERT_FALSE(game.loadFirstScene("Looks"));
    for (int i = 0; i < 3; ++i) game.step();
    engine::Object* thumb = game.engine().findPath("/Canvas/Grid/Content/Look1");
    // These asserts protect the pointers followed below: a missing object, image or sprite ends
    // the test instead of crashing it.
    ASSERT_TRUE(thumb && thumb->image());
    ASSERT_TRUE(thumb->image()->sprite);
    EXPECT_EQ(thumb->image()->sprite->name, "LookPlaceholder");
    // Three frames have run by now, yet the unreadable picture is logged once.
    EXPECT_EQ(linesWith(game.log(), "look 1 has no readable picture (look-1.png)"), 1);
}

TEST(LooksKeeping, AStoreMovedAsideKeepsThePicturesAndNumbersPastThem) {
    store_test::TempDir tmp;
    {
        app::GameApp game(onDisk(tmp.path()));
        play(game, 1);
    }
    // Truncating replaces the whole database with text that can't be opened as one, so the next
    // start begins with an empty store.
    std::ofstream(tmp.path() / "prefs.sqlite", std::ios::trunc) << "garbage, not a store";
    app::GameApp game(onDisk(tmp.path()));
    EXPECT_TRUE(game.prefs().looks().empty());
    EXPECT_TRUE(fs::exists(tmp.path() / "looks" / "look-1.png")) << "pictures of a store moved aside stay";
    // An empty store alone would suggest number 1, but look-1.png is still in the folder. The next
    // look gets 2 and can't overwrite that picture.
    EXPECT_EQ(game.prefs().addLook(engine::Look{}), 2);
}

} // namespace looks_keeping_test
