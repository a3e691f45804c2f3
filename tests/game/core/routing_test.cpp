/*
 * Follows a scene name from the route table through the loading screen to the scene that ends up
 * open. The plain tests compare the table with the modes and with the scene files on disk. The
 * loading tests then set Scene_Name on the shared GameManager, build the Loading scene in code and
 * run frames past the load. For failures, BrokenScenes makes a damaged copy of the assets and
 * LoadingOverBrokenScenes runs its own engine on it. GameManager is one instance for the whole
 * process, so its state has to be reset around such a run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/loading_script.hpp"
#include "game/core/scenes.hpp"
#include "game/game_fixture.hpp"
#include "game/styling/modes.hpp"

namespace {

struct RouteCase {
    const char* sceneName;
    // Empty when the name has no route. Names are matched exactly, including case and trailing
    // spaces.
    std::optional<std::string> scene;
};

TEST(Routing, TableOfScenesByName) {
    const RouteCase cases[] = {
        {"Selection", "Selection"},
        {"Mode1", "Mode1"},
        {"Mode2", "Mode1"},
        {"Mode3", "Mode1"},
        {"Mode4", "Mode4"},
        {"Mode5", "Mode5"},
        {"mode1", std::nullopt},     // other case
        {"MainMenu", std::nullopt},  // a scene, but not a route
        {"Wedding", std::nullopt},   // a theme word
        {"Mode6", std::nullopt},
        {"Mode1 ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(game::routeFor(c.sceneName), c.scene) << "Scene_Name \"" << c.sceneName << "\"";
}

TEST(Routing, EveryNamedSceneAndEveryRouteIsASceneFile) {
    namespace sc = game::scenes;
    std::vector<std::string_view> named = {sc::Splash, sc::MainMenu, sc::Loading, sc::Selection, sc::SelectionScreen,
                                           sc::ThemeSelection, sc::Title, sc::Profile, sc::Result, sc::Mode1,
                                           sc::Mode4, sc::Mode5, sc::Studio};
    // Route targets are added so that a route to a scene without a file fails here and not on the
    // loading screen.
    for (const sc::Route& r : sc::kRoutes) named.push_back(r.scene);
    for (std::string_view n : named)
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RUNWAY_ASSETS_DIR) / "scenes" / (std::string(n) + ".json")))
            << n;
}

TEST(Routing, EveryModeOpensTheSceneItsStageRowNames) {
    // The mode table and the route table both say which scene a mode opens; this keeps them in
    // step.
    for (const game::Mode& m : game::modes())
        EXPECT_EQ(game::routeFor(m.name), std::string(m.scene)) << "mode " << m.name;
}

/// The loading screen built in code: the mrec at once, the interstitial at
/// 4.6 s, the routed load 0.2 s later and the mrec hidden in every case.
class LoadingSequence : public ::testing::Test {
protected:
    spinetest::SpineFixture f;
    engine::Object* bar = nullptr;

    void startLoading(const std::string& sceneName) {
        // The name is set before any frame runs, so the loading script finds it whenever it first
        // looks.
        f.gm().Scene_Name = sceneName;
        f.e().newScene("Loading");
        bar = f.e().create("barfill");
        // Starts part-filled, so the full bar checked later must come from the script.
        bar->add<engine::Image>().fillAmount = 0.2f;
        auto* ctrl = f.e().addBehaviour<game::LoadingScript>(f.e().create("Controller"));
        ctrl->barfill = bar;
    }
};

TEST_F(LoadingSequence, RoutedLoadAfterTheInterstitial) {
    startLoading("Mode3");
    f.frames(1);
    // Times are measured from the end of the first frame, in which the script has started and
    // shown the mrec.
    const double t0 = f.e().time();
    auto first = f.ads.takeNew();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, "mrec");

    // Stops one frame short of 4.6 s, so the empty list proves that the interstitial does not come
    // early; the single frame after it must bring it.
    f.advance(4.6 - spinetest::SpineFixture::kDt);
    EXPECT_TRUE(f.ads.takeNew().empty());
    f.frames(1);
    auto inter = f.ads.takeNew();
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0].kind, "interstitial");
    EXPECT_NEAR(inter[0].gameTime - t0, 4.6, spinetest::SpineFixture::kDt);
    EXPECT_FLOAT_EQ(bar->image()->fillAmount, 1.f); // full at 4.5 s

    // The same approach for the load: one frame before 4.8 s nothing is pending, and the next
    // frame hides the mrec and opens the scene.
    f.advance(0.2 - spinetest::SpineFixture::kDt);
    EXPECT_EQ(f.e().pendingLoad(), "");
    f.advance(spinetest::SpineFixture::kDt);
    auto end = f.ads.takeNew();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].kind, "mrec-hide");
    EXPECT_NEAR(end[0].gameTime - t0, 4.8, spinetest::SpineFixture::kDt);
    // Mode3 has no scene of its own and is routed to the one of Mode1.
    EXPECT_EQ(f.e().scene()->name(), "Mode1");
}

TEST_F(LoadingSequence, UnknownNameLogsItAndReturnsToTheModeList) {
    startLoading("Wedding");
    f.advance(5.0);
    EXPECT_EQ(f.e().scene()->name(), "Selection");
    bool named = false;
    for (const auto& line : f.log.all()) named = named || line.find("\"Wedding\"") != std::string::npos;
    EXPECT_TRUE(named);
    int hides = 0;
    for (const auto& r : f.ads.all()) hides += r.kind == "mrec-hide";
    // The fallback path must hide the mrec as well, and only once.
    EXPECT_EQ(hides, 1);
}

/// The game's assets with some scene files broken or missing: every folder
/// is a link to the real one but the scenes, which are links file by file.
class BrokenScenes {
public:
    /// `broken`: scene names whose file is cut short; `missing`: left out.
    BrokenScenes(const std::vector<std::string>& broken, const std::vector<std::string>& missing) {
        namespace fs = std::filesystem;
        const fs::path real = RUNWAY_ASSETS_DIR;
        // The process id keeps test programs that run side by side apart, and the counter
        // separates several instances within one process.
        dir_ = fs::path(::testing::TempDir()) / ("runway-broken-scenes-" + std::to_string(::getpid()) + "-" +
                                                 std::to_string(counter()++));
        // A process id can come round again, so a folder left by an earlier run is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "scenes");
        for (const auto& entry : fs::directory_iterator(real))
            if (entry.path().filename() != "scenes") fs::create_symlink(entry.path(), dir_ / entry.path().filename());
        // Compares by file name without its extension, so the lists hold plain scene names.
        auto listed = [](const std::vector<std::string>& names, const fs::path& file) {
            return std::find(names.begin(), names.end(), file.stem().string()) != names.end();
        };
        for (const auto& entry : fs::directory_iterator(real / "scenes")) {
            const fs::path& file = entry.path();
            // Checked first, so a name in both lists is left out and not cut short.
            if (listed(missing, file)) continue;
            if (!listed(broken, file)) {
                fs::create_symlink(file, dir_ / "scenes" / file.filename());
                continue;
            }
            std::ifstream in(file);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            // Half of a JSON document lacks its closing brackets and does not parse. The text goes
            // into a new file in the temporary folder; writing through a link would damage the
            // real asset.
            std::ofstream(dir_ / "scenes" / file.filename()) << text.substr(0, text.size() / 2);
        }
    }
    ~BrokenScenes() {
        // The error code keeps a failed clean-up from throwing out of the destructor. Removing the
        // folder deletes the links and not the files they point to.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path dir_;
};

/// The loading screen over broken assets, with the game's registry and recording services.
class LoadingOverBrokenScenes {
public:
    explicit LoadingOverBrokenScenes(const BrokenScenes& assets) : resources_(assets.dir()) {
        // The manager outlives every test in the process, so values left by an earlier one are
        // cleared before the engine is built.
        game::GameManager::Instance().resetForTests();
        game::registerGame(registry_);
        engine_ = std::make_unique<engine::Engine>(
            registry_, resources_, engine::Services{&prefs, &ads, &links, nullptr, &random, &log, &linkSettings});
    }
    ~LoadingOverBrokenScenes() {
        // The engine goes first, so that no behaviour is left to write to the manager once it has
        // been reset.
        engine_.reset();
        game::GameManager::Instance().resetForTests();
    }
    /// Starts the loading screen for `sceneName` and runs it well past its load.
    void run(const std::string& sceneName) {
        game::GameManager::Instance().Scene_Name = sceneName;
        engine_->newScene("Loading");
        engine::Object* bar = engine_->create("barfill");
        bar->add<engine::Image>();
        engine_->addBehaviour<game::LoadingScript>(engine_->create("Controller"))->barfill = bar;
        // 400 frames are about 6.7 s, well past the routed load at 4.8 s, which leaves time for
        // the fallback loads to follow.
        for (int i = 0; i < 400; ++i) engine_->frame(1.f / 60);
    }
    std::string sceneName() const { return engine_->scene() ? engine_->scene()->name() : ""; }
    // Searches for a part of a line, so the tests do not depend on the full wording.
    bool logged(const std::string& part) const {
        for (const auto& line : log.all())
            if (line.find(part) != std::string::npos) return true;
        return false;
    }
    int mrecHides() const {
        int n = 0;
        for (const auto& r : ads.all()) n += r.kind == "mrec-hide";
        return n;
    }

    // The order of these members matters. The engine is built from the registry, the resources and
    // pointers to the services, so it stands last and is destroyed first; links takes the address
    // of log, which must come before it.
    engine::Registry registry_;
    engine::Resources resources_;
    engine::Prefs prefs;
    engine::RecordingAds ads;
    engine::Log log;
    engine::RecordingLinks links{&log};
    engine::Random random{1};
    engine::LinkSettings linkSettings;
    std::unique_ptr<engine::Engine> engine_;
};

TEST(LoadingFailure, ABrokenSceneFallsBackToTheModeListThenTheMenu) {
    struct FailCase {
        const char* sceneName;
        std::vector<std::string> broken, missing;
        const char* endsOn;
        std::vector<std::string> namedInLog;
    };
    // The log names the scene that failed and not the mode asked for: Mode2 is routed to Mode1, so
    // a missing Mode1 is what it reports. Wedding has no route at all and goes to Selection at
    // once; with that missing too, the menu is the last resort.
    const FailCase cases[] = {
        {"Mode4", {"Mode4"}, {}, "Selection", {"\"Mode4\" did not load"}},
        {"Mode2", {}, {"Mode1"}, "Selection", {"\"Mode1\" did not load"}},
        {"Mode5", {"Mode5"}, {"Selection"}, "MainMenu", {"\"Mode5\" did not load", "\"Selection\" did not load"}},
        {"Selection", {"Selection"}, {}, "MainMenu", {"\"Selection\" did not load"}},
        {"Wedding", {}, {"Selection"}, "MainMenu", {"\"Wedding\"", "\"Selection\" did not load"}},
    };
    for (const FailCase& c : cases) {
        SCOPED_TRACE(std::string("Scene_Name ") + c.sceneName);
        // The assets are declared before the engine that reads them, so the folder is removed only
        // after the engine is gone.
        BrokenScenes assets(c.broken, c.missing);
        LoadingOverBrokenScenes f(assets);
        f.run(c.sceneName);
        EXPECT_EQ(f.sceneName(), c.endsOn);
        for (const auto& part : c.namedInLog) EXPECT_TRUE(f.logged(part)) << part;
        // However many loads were tried, the mrec is hidden a single time.
        EXPECT_EQ(f.mrecHides(), 1);
    }
}

TEST(LoadingFailure, NothingLoadsAndTheLoadingScreenSaysSo) {
    BrokenScenes assets({"Mode4"}, {"Selection", "MainMenu"});
    LoadingOverBrokenScenes f(assets);
    f.run("Mode4");
    // With the wanted scene, the mode list and the menu all failing, the loading screen stays open
    // instead of leaving the engine without a scene.
    EXPECT_EQ(f.sceneName(), "Loading");
    EXPECT_TRUE(f.logged("\"MainMenu\" did not load either"));
}

TEST(GameState, OneRecordAcrossScenes) {
    spinetest::SpineFixture f;
    EXPECT_EQ(f.gm().ThemeName, "");
    EXPECT_EQ(f.gm().val, 0);
    EXPECT_FALSE(f.gm().showAd);
    f.load("MainMenu");
    f.frames(1);
    // Opening the menu has set Scene_Name, though the test never did.
    EXPECT_EQ(game::GameManager::Instance().Scene_Name, "MainMenu");
    f.gm().ThemeName = "Mode5";
    f.load("Selection");
    // The fixture hands out the shared instance itself and not a copy, so a theme set before a
    // load is still there after it.
    EXPECT_EQ(&f.gm(), &game::GameManager::Instance());
    EXPECT_EQ(game::GameManager::Instance().ThemeName, "Mode5");
}

} // namespace
