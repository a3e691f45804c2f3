/*
 * Runs a blink behaviour frame by frame and checks which sprite its object shows and when.
 * BlinkRun builds the scene and samples the sprite after each frame; the forward tests compare
 * that record with expected times. The reverse tests do not use run: they stop the forward pass,
 * call repeatAnimation and watch the named object themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/game_fixture.hpp"
#include "game/presentation/blink_animation.hpp"

namespace {

using spinetest::SpineFixture;

/// Records every sprite change of an object, with the time since the blink started.
class BlinkRun {
public:
    SpineFixture f;
    engine::Object* obj = nullptr;
    game::BlinkAnimation* blink = nullptr;
    std::vector<std::pair<double, std::string>> changes;

    explicit BlinkRun(bool loop, size_t frameCount = 3) {
        f.e().newScene("Blink");
        obj = f.e().create("Icon");
        obj->add<engine::SpriteRenderer>();
        blink = f.e().addBehaviour<game::BlinkAnimation>(obj);
        for (size_t i = 0; i < frameCount; ++i)
            blink->animArray.push_back(f.resources_.addSprite("BlinkFrame" + std::to_string(i), 10, 10));
        blink->time = 0.5f;
        blink->loop = loop;
    }
    // May be called more than once on the same object. The changes pile up across calls, but their
    // times count from the start of the latest call, and a change within its first frame is not
    // recorded because last is read after it.
    void run(double seconds) {
        f.frames(1); // start handler: the forward sequence begins
        const double t0 = f.e().time();
        std::string last = SpineFixture::spriteName(obj);
        while (f.e().time() - t0 < seconds) {
            f.frames(1);
            const std::string now = SpineFixture::spriteName(obj);
            if (now != last) changes.emplace_back(f.e().time() - t0, now);
            last = now;
        }
    }
};

// A change is noticed only once a frame has ended, so it may show up to one frame late; the small
// extra absorbs rounding.
constexpr double kFrame = SpineFixture::kDt + 1e-6;

TEST(BlinkAnimation, ThreeFramesHalfASecondEachThenTheLastStays) {
    BlinkRun r(false);
    r.run(4.0);
    ASSERT_EQ(r.changes.size(), 3u);
    // The first sprite also waits its half second: frame 0 appears at 0.5 s, not at the start.
    const double at[] = {0.5, 1.0, 1.5};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(r.changes[i].second, "BlinkFrame" + std::to_string(i));
        EXPECT_NEAR(r.changes[i].first, at[i], kFrame);
    }
    EXPECT_EQ(r.blink->runningSequences(), 0u);
}

TEST(BlinkAnimation, LoopShowsFrameZeroAgainAtTwoSecondsAndRepeats) {
    BlinkRun r(true);
    // 3.6 s reaches just past the seventh change at 3.5 s, which is frame 0 again (6 % 3) and so
    // proves a third pass.
    r.run(3.6);
    ASSERT_GE(r.changes.size(), 7u);
    const double at[] = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5};
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(r.changes[i].second, "BlinkFrame" + std::to_string(i % 3)) << i;
        EXPECT_NEAR(r.changes[i].first, at[i], kFrame) << i;
    }
}

TEST(BlinkAnimation, ClearingLoopLetsThePassFinish) {
    BlinkRun r(true);
    r.run(0.7); // frame 0 shown
    r.blink->loop = false;
    // Only frame 0 was recorded before loop was cleared. The pass still owes frames 1 and 2, which
    // makes three changes in all; a new pass would add a fourth.
    r.run(3.0);
    ASSERT_EQ(r.changes.size(), 3u);
    EXPECT_EQ(r.changes.back().second, "BlinkFrame2");
}

TEST(BlinkAnimation, EmptyListShowsNothingAndDoesNotSpin) {
    BlinkRun r(true, 0);
    r.run(1.0);
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(r.blink->runningSequences(), 0u);
}

TEST(BlinkAnimation, ReverseOnTheNamedObjectAndDestroyStops) {
    BlinkRun r(false);
    engine::Object* other = r.f.e().create("Other");
    other->add<engine::SpriteRenderer>();
    // The forward sequence begins in this frame, so it must pass before the stop; stopped earlier,
    // there would be nothing to stop yet.
    r.f.frames(1);
    r.blink->stopAllSequences(); // only the reverse pass below
    r.blink->repeatAnimation("Other");
    std::vector<std::string> seen;
    std::string last = SpineFixture::spriteName(other);
    for (int i = 0; i < 120; ++i) {
        r.f.frames(1);
        const std::string now = SpineFixture::spriteName(other);
        if (now != last) seen.push_back(now);
        last = now;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BlinkFrame2", "BlinkFrame1", "BlinkFrame0"}));
    // The reverse pass writes to the object it was given by name, not to the one that carries the
    // behaviour.
    EXPECT_EQ(SpineFixture::spriteName(r.obj), "none");

    // Destroying the behaviour ends its pass at once.
    r.blink->repeatAnimation("Other");
    r.f.frames(1);
    r.f.e().destroy(r.blink);
    r.f.advance(2.0);
    EXPECT_EQ(SpineFixture::spriteName(other), "BlinkFrame0");
}

TEST(BlinkAnimation, ReverseWithoutSuchObjectStops) {
    BlinkRun r(false);
    r.f.frames(1);
    r.blink->stopAllSequences();
    r.blink->repeatAnimation("Nobody");
    r.f.advance(0.6);
    EXPECT_EQ(r.blink->runningSequences(), 0u);
}

} // namespace
