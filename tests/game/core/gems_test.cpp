/*
 * Checks the gem balance from its saturating sum up to the text on the counters. The fixture
 * builds counters in the current and the persistent scene, and the tests compare three things
 * after each call: the returned balance, the stored GemsTotal and the shown texts. The balance is
 * also set straight in the prefs between calls, so Gems has to take it from there each time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

#include "engine/scene.hpp"
#include "game/core/gems.hpp"
#include "game/game_fixture.hpp"

namespace {

TEST(Gems, SumsSaturateAtTheIntRange) {
    struct SumCase {
        int32_t a, b, sum;
    };
    // Covers a plain sum, overflow by much and by one, a sum below zero and underflow: INT_MIN + 1
    // - 5 would pass the lower end by 4 and stays at INT_MIN.
    const SumCase cases[] = {
        {100, 250, 350}, {INT_MAX - 10, 600, INT_MAX}, {INT_MAX, 1, INT_MAX}, {5, -10, -5}, {INT_MIN + 1, -5, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(game::Gems::saturatedSum(c.a, c.b), c.sum) << c.a << " + " << c.b;
}

/// A scene with two gem counters (one hidden), another in the persistent
/// scene, and an object of another name that must keep its text.
class GemCounters : public ::testing::Test {
protected:
    spinetest::SpineFixture f;
    engine::Object* shown = nullptr;
    engine::Object* hidden = nullptr;
    engine::Object* kept = nullptr;
    engine::Object* other = nullptr;

    // The order of the children matters: textOf reads child 1, so Count must be made after Icon.
    // The question mark shows later whether anything wrote to the counter.
    engine::Object* counter(engine::Scene& scene, const std::string& name) {
        engine::Object* bar = scene.create(name);
        scene.create("Icon", bar);
        scene.create("Count", bar)->add<engine::Text>().text = "?";
        return bar;
    }
    void SetUp() override {
        engine::Scene& s = f.e().newScene("Shop");
        shown = counter(s, "GemsBar");
        hidden = counter(s, "GemsBar");
        // Hidden counters must be kept up to date too, or they would show an old balance when they
        // appear.
        hidden->setActive(false);
        other = counter(s, "GemsBarBack");
        kept = counter(f.e().persistentScene(), "GemsBar");
    }
    std::string textOf(engine::Object* bar) { return bar->child(1)->text()->text; }
    void expectCounters(const std::string& text) {
        for (engine::Object* bar : {shown, hidden, kept}) EXPECT_EQ(textOf(bar), text);
        EXPECT_EQ(textOf(other), "?");
    }
};

TEST_F(GemCounters, EveryChangeIsStoredAndShownOnEveryCounter) {
    f.prefs.setInt("GemsTotal", INT_MAX - 100);
    game::Gems gems(f.e());
    // The balance is 100 short of the limit and 550 are added, so the sum stops at INT_MAX instead
    // of wrapping to a negative number.
    EXPECT_EQ(gems.add(550), INT_MAX);
    EXPECT_EQ(f.prefs.getInt("GemsTotal"), INT_MAX);
    expectCounters("2.1B"); // ten digits would overrun the badge

    f.prefs.setInt("GemsTotal", 300);
    EXPECT_EQ(gems.spend(120), 180);
    EXPECT_EQ(f.prefs.getInt("GemsTotal"), 180);
    expectCounters("180");
    // Spending the exact balance is allowed and leaves 0, which is a result and not the nullopt of
    // a refusal.
    EXPECT_EQ(gems.spend(180), 0);
    expectCounters("0");
}

TEST_F(GemCounters, ASpendBeyondTheBalanceChangesNothing) {
    f.prefs.setInt("GemsTotal", 99);
    game::Gems gems(f.e());
    EXPECT_EQ(gems.spend(100), std::nullopt);
    EXPECT_EQ(f.prefs.getInt("GemsTotal"), 99);
    // A refused spend does not even redraw the counters; they still hold the text from SetUp until
    // asked to show the balance.
    expectCounters("?");
    gems.showOnCounters();
    expectCounters("99");
}

TEST_F(GemCounters, TheCountersOfTheSceneShakeAndComeToRestLevel) {
    game::Gems gems(f.e());
    gems.shakeCounters();
    float widest = 0;
    // The length of one shake at 60 frames a second, with two frames to spare for its end.
    const int frames = int(game::Gems::kShakeSeconds * 60) + 2;
    for (int i = 0; i < frames; ++i) {
        f.frames(1);
        // The widest turn is sampled once per frame, so it can miss the true peak; hence the wide
        // tolerance below.
        widest = std::max(widest, std::fabs(shown->localEuler().z));
    }
    EXPECT_NEAR(widest, game::Gems::kShakeDegrees, 1.5f) << "the counter turns as far as a shake goes";
    EXPECT_NEAR(shown->localEuler().z, 0, 1e-3f) << "and ends level";
    EXPECT_EQ(other->localEuler().z, 0) << "only gem counters shake";
    EXPECT_EQ(kept->localEuler().z, 0) << "the persistent scene's counter is not on this screen";
    // A second shake asked for mid-way lets the first one finish: it still ends level.
    gems.shakeCounters();
    // Five frames in, the counter is still turning. A second shake that took this angle as its
    // rest position would end tilted.
    f.frames(5);
    gems.shakeCounters();
    for (int i = 0; i < frames; ++i) f.frames(1);
    EXPECT_NEAR(shown->localEuler().z, 0, 1e-3f);
}

} // namespace
