#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/core/loading_script.hpp"
#include "game/game_fixture.hpp"

namespace {

struct RouteCase {
    const char* sceneName;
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

/// The loading screen built in code: the mrec at once, the interstitial at
/// 4.6 s, the routed load 0.2 s later and the mrec hidden in every case.
class LoadingSequence : public ::testing::Test {
protected:
    spinetest::SpineFixture f;
    engine::Object* bar = nullptr;

    void startLoading(const std::string& sceneName) {
        f.gm().Scene_Name = sceneName;
        f.e().newScene("Loading");
        bar = f.e().create("barfill");
        bar->add<engine::Image>().fillAmount = 0.2f;
        auto* ctrl = f.e().addBehaviour<game::LoadingScript>(f.e().create("Controller"));
        ctrl->barfill = bar;
    }
};

TEST_F(LoadingSequence, RoutedLoadAfterTheInterstitial) {
    startLoading("Mode3");
    f.frames(1);
    const double t0 = f.e().time();
    auto first = f.ads.takeNew();
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, "mrec");

    f.advance(4.6 - spinetest::SpineFixture::kDt);
    EXPECT_TRUE(f.ads.takeNew().empty());
    f.frames(1);
    auto inter = f.ads.takeNew();
    ASSERT_EQ(inter.size(), 1u);
    EXPECT_EQ(inter[0].kind, "interstitial");
    EXPECT_NEAR(inter[0].gameTime - t0, 4.6, spinetest::SpineFixture::kDt);
    EXPECT_FLOAT_EQ(bar->image()->fillAmount, 1.f); // full at 4.5 s

    f.advance(0.2 - spinetest::SpineFixture::kDt);
    EXPECT_EQ(f.e().pendingLoad(), "");
    f.advance(spinetest::SpineFixture::kDt);
    auto end = f.ads.takeNew();
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].kind, "mrec-hide");
    EXPECT_NEAR(end[0].gameTime - t0, 4.8, spinetest::SpineFixture::kDt);
    // "Mode1" is a real scene once the styling stage lands; until then the
    // failed load is logged by the engine with the scene's name.
    bool requested = f.e().scene()->name() == "Mode1";
    for (const auto& line : f.log.all()) requested = requested || line.find("\"Mode1\"") != std::string::npos;
    EXPECT_TRUE(requested);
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
    EXPECT_EQ(hides, 1);
}

TEST(GameState, OneRecordAcrossScenes) {
    spinetest::SpineFixture f;
    EXPECT_EQ(f.gm().ThemeName, "");
    EXPECT_EQ(f.gm().val, 0);
    EXPECT_FALSE(f.gm().showAd);
    f.load("MainMenu");
    f.frames(1);
    EXPECT_EQ(game::GameManager::Instance().Scene_Name, "MainMenu");
    f.gm().ThemeName = "Mode5";
    f.load("Selection");
    EXPECT_EQ(&f.gm(), &game::GameManager::Instance());
    EXPECT_EQ(game::GameManager::Instance().ThemeName, "Mode5");
}

} // namespace
