#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/game_fixture.hpp"
#include "game/core/keys.hpp"
#include "game/presentation/blink_animation.hpp"

namespace {

using spinetest::SpineFixture;

/// The versus screen's rival draw: the stored icon is the portrait on show
/// when the flicking stops, it stays on show, and seeds reach many rivals.
TEST(VersusDraw, StoredIconIsThePortraitShownWhenTheFlickingStops) {
    std::set<std::string> rivals;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SpineFixture f(seed);
        f.gm().ThemeName = "Mode3";
        f.load("SelectionScreen");
        engine::Object* icon = f.find("NewRandomIcon");
        ASSERT_NE(icon, nullptr);
        // Frames until the draw writes the key (between 5.5 s and 5.9 s).
        while (!f.prefs.hasKey(game::keys::RandomCharIcon) && f.e().time() < 7) f.frames(1);
        ASSERT_TRUE(f.prefs.hasKey(game::keys::RandomCharIcon)) << "seed " << seed;
        EXPECT_GE(f.e().time(), 5.5 - 1e-6);
        EXPECT_LE(f.e().time(), 5.9 + 2 * SpineFixture::kDt);
        const std::string stored = f.prefs.getString(game::keys::RandomCharIcon);
        EXPECT_EQ(SpineFixture::spriteName(icon), stored) << "seed " << seed;
        EXPECT_EQ(icon->behaviour<game::BlinkAnimation>(), nullptr);
        f.advance(1.0);
        EXPECT_EQ(SpineFixture::spriteName(icon), stored) << "frozen, seed " << seed;
        EXPECT_EQ(stored.rfind("Rival_", 0), 0u);
        EXPECT_NE(f.resources_.sprite(stored), nullptr); // the result screen loads it by name
        rivals.insert(stored);
    }
    EXPECT_GE(rivals.size(), 10u); // the flick cycles all 18 portraits within the random window
}

TEST(VersusDraw, OpeningShowsGemsAndTheChosenEmblem) {
    SpineFixture f;
    f.gm().ThemeName = "Mode4";
    f.load("SelectionScreen");
    f.frames(1);
    EXPECT_EQ(f.e().findPath("/GemsBar/#1")->text()->text, "0");
    f.advance(2.5);
    EXPECT_EQ(SpineFixture::spriteName(f.find("ModeSelected")), "Mode4");
    EXPECT_EQ(f.find("ModeSelected")->behaviour<game::BlinkAnimation>(), nullptr);
}

TEST(VersusDraw, TheScreenWaitsForTheStartControlWhichPlaysTheIntro) {
    SpineFixture f;
    f.gm().ThemeName = "Mode2";
    f.load("SelectionScreen");
    f.advance(20);
    for (auto& l : f.e().takeLoads()) EXPECT_NE(l.scene, "Loading") << "left without a press";
    EXPECT_EQ(f.e().findPath("/VsIntro/vs")->localScale().x, 0.f);

    ASSERT_EQ(f.e().click(f.find("StartGame")), "");
    const double pressedAt = f.e().time();
    f.advance(1.0);
    EXPECT_EQ(f.e().click(f.find("StartGame")), ""); // a second press does nothing more
    EXPECT_FLOAT_EQ(f.e().findPath("/VsIntro/vs")->localScale().x, 1.5f);
    double loadedAt = -1;
    int loads = 0;
    while (f.e().time() < pressedAt + 5) {
        f.frames(1);
        for (auto& l : f.e().takeLoads())
            if (l.scene == "Loading") { loadedAt = l.time; ++loads; }
    }
    EXPECT_EQ(loads, 1);
    EXPECT_NEAR(loadedAt, pressedAt + 3.25, 2 * SpineFixture::kDt); // the emblem sequence's 3.25 s
    EXPECT_EQ(f.gm().Scene_Name, "Mode2");
}

} // namespace
