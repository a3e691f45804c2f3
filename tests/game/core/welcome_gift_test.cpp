/*
 * Covers the one-time gift of 300 gems from the rule that decides who is owed it to its payment on
 * the real menu scene. Starting the menu looks at the store: an empty one shows the panel, and one
 * with traces of play is marked as owed nothing. The stored WelcomeGift value carries the outcome
 * across visits, 1 for paid and 2 for not owed, so the tests read the store as well as the panel.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/core/welcome_gift.hpp"
#include "game/game_fixture.hpp"

namespace {

// What counts is that a key exists, not its value. Settings and the ProfileOffered mark are no
// trace of play, so a player who merely changed the sound still gets the gift. A fresh store per
// case keeps one key from hiding another.
TEST(WelcomeGift, ProgressIsAnyTraceOfPlayOrAProfile) {
    struct Case {
        const char* key;
        bool text;
        bool progress;
    };
    const Case cases[] = {
        {"GemsTotal", false, true},      {"KeyVal", false, true},     {"RandomCharIcon", true, true},
        {"key", false, true},            {"Day", false, true},        {"DressUp_Score_Char1", true, true},
        {"InputName", true, true},       {"UserIcon", true, true},    {"LevelNo", false, true},
        {"ProfileOffered", false, false}, {"SoundState", true, false}, {"MusicVolume", false, false},
    };
    for (const Case& c : cases) {
        engine::Prefs prefs;
        EXPECT_FALSE(game::WelcomeGift::storeHasProgress(prefs));
        if (c.text) prefs.setString(c.key, "x");
        else prefs.setInt(c.key, 0); // even a stored 0 is a trace
        EXPECT_EQ(game::WelcomeGift::storeHasProgress(prefs), c.progress) << c.key;
    }
}

/// The real menu: the gift pays once however often the menu starts or its
/// control is pressed, and is stored in the same frame as the payment.
TEST(WelcomeGift, PaysOnceAndOnlyOnce) {
    spinetest::SpineFixture f;
    f.load("MainMenu");
    f.frames(1);
    engine::Object* panel = f.e().findPath("/Canvas/WelcomePanel");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->activeInHierarchy());
    auto* gift = f.find("WelcomeGift")->behaviour<game::WelcomeGift>();
    ASSERT_TRUE(gift);
    gift->Collect();
    gift->Collect(); // a second press in the same frame
    EXPECT_EQ(f.prefs.getInt(game::keys::GemsTotal), 300);
    EXPECT_EQ(f.prefs.getInt(game::keys::WelcomeGift), 1);
    EXPECT_FALSE(panel->activeInHierarchy());
    for (int visit = 0; visit < 3; ++visit) {
        // Loading replaces the scene, so the panel and the behaviour are looked up again on every
        // visit instead of reusing the earlier pointers.
        f.load("MainMenu");
        f.frames(2);
        EXPECT_FALSE(f.e().findPath("/Canvas/WelcomePanel")->activeInHierarchy()) << "visit " << visit;
        f.find("WelcomeGift")->behaviour<game::WelcomeGift>()->Collect();
    }
    EXPECT_EQ(f.prefs.getInt(game::keys::GemsTotal), 300);
}

TEST(WelcomeGift, AStoreWithProgressIsOwedNothing) {
    spinetest::SpineFixture f;
    f.prefs.setInt(game::keys::KeyVal, 2);
    f.load("MainMenu");
    f.frames(1);
    EXPECT_FALSE(f.e().findPath("/Canvas/WelcomePanel")->activeInHierarchy());
    EXPECT_EQ(f.prefs.getInt(game::keys::WelcomeGift), 2);
    f.find("WelcomeGift")->behaviour<game::WelcomeGift>()->Collect();
    // The key must be absent, not 0: a refused Collect() writes no gem total at all.
    EXPECT_FALSE(f.prefs.hasKey(game::keys::GemsTotal));
}

} // namespace
