/*
 * Tries out dragging, the bowl's timed frames with the tool change that follows, and the mask
 * copies, each in a small scene built by hand inside a SpineFixture. A test creates its objects,
 * adds the behaviour and runs one frame so that it starts, then drives it with pointer events or
 * direct calls. Time passes through frames() and advance(), so results are read after those steps,
 * not straight after an input. Pointer positions are written in world units and pass through
 * canvasOf, while Bowl holds the setup that the animation tests share.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "game/game_fixture.hpp"
#include "game/studio/bowl_mixing_animation.hpp"
#include "game/presentation/drag.hpp"
#include "game/studio/final_scene.hpp"

namespace studiotools {
namespace {

using engine::Object;
using engine::Vec2;
using engine::Vec3;
using spinetest::SpineFixture;

// Slightly more than one fixture step, so a moment set off from a due time by kFrame stays on the
// intended side of it despite rounding.
constexpr double kFrame = SpineFixture::kDt + 1e-6;

// Drops z and only scales, with no offset, so it fits scenes where canvas and world share their
// origin.
Vec2 canvasOf(Vec3 world) {
    return {world.x / engine::Engine::kWorldPerCanvasPx, world.y / engine::Engine::kWorldPerCanvasPx};
}

/// A world sprite of 1 × 1 units at `at`.
Object* tool(SpineFixture& f, const std::string& name, Vec3 at) {
    // The sprite gives the tool an area to be pressed: 1 unit wide, it reaches 0.5 to each side of
    // its centre, so a press 0.2 off centre still hits.
    Object* o = f.e().create(name);
    o->add<engine::SpriteRenderer>().sprite = f.resources_.addSprite(name + "Sprite", 100, 100);
    o->setPosition(at);
    return o;
}

TEST(Drag, FollowsThePointerAndSpringsBackExactly) {
    SpineFixture f;
    f.e().newScene("Drag");
    // 1.234 and 0.3 have no exact float form. The exact comparisons after release therefore want
    // the stored start put back, not a position worked out again from offsets.
    const Vec3 start{1.234f, -2.5f, 0.3f};
    Object* o = tool(f, "Spoon", start);
    auto* d = f.e().addBehaviour<game::Drag>(o);
    int downs = 0, moves = 0, ups = 0;
    Vec3 atUp;
    auto c1 = d->subscribeDown([&] { ++downs; });
    auto c2 = d->subscribeMove([&] { ++moves; });
    auto c3 = d->subscribeUp([&] { ++ups; atUp = o->position(); });
    f.frames(1);
    EXPECT_FALSE(f.e().multiTouch);

    // Pressed 0.2 units left of its centre: the grip is kept while dragging.
    f.e().pointerDown(canvasOf({1.034f, -2.5f, 0}));
    f.frames(1);
    f.e().pointerMove(canvasOf({-3, 4, 0}));
    f.frames(1);
    // The grip is 1.234 - 1.034 = 0.2, so a pointer at x = -3 puts the centre at -2.8.
    EXPECT_NEAR(o->position().x, -2.8f, 1e-3);
    EXPECT_NEAR(o->position().y, 4.f, 1e-3);
    EXPECT_FLOAT_EQ(o->position().z, 0.3f);
    // Move and release arrive before the same frame. The move must still count and apply first,
    // which gives 2 + 0.2 = 2.2 at release and a second move.
    f.e().pointerMove(canvasOf({2, 2, 0}));
    f.e().pointerUp();
    f.frames(1);
    EXPECT_EQ(o->position().x, start.x);
    EXPECT_EQ(o->position().y, start.y);
    EXPECT_EQ(o->position().z, start.z);
    EXPECT_NEAR(atUp.x, 2.2f, 1e-3); // subscribers see where it was let go
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(moves, 2);
    EXPECT_EQ(ups, 1);

    // Only the move callback is removed; the drag that follows must leave its count at 2.
    game::Drag::unsubscribe(c2);
    f.e().pointerDown(canvasOf(start));
    f.e().pointerMove(canvasOf({0, 0, 0}));
    f.frames(1);
    EXPECT_EQ(moves, 2);
}

TEST(Drag, ADragAttachedDuringAPressIgnoresThatPress) {
    SpineFixture f;
    f.e().newScene("Drag");
    // Away from the origin, so a late Drag springing back to a zero position would show in the
    // checks.
    const Vec3 start{2, 3, 0};
    Object* o = tool(f, "Spoon", start);
    f.e().addBehaviour<game::Drag>(o);
    f.frames(1);
    f.e().pointerDown(canvasOf(start));
    f.frames(1);
    auto* late = f.e().addBehaviour<game::Drag>(o); // as a Helper's AddDrag would, finger down
    int lateMoves = 0;
    auto c = late->subscribeMove([&] { ++lateMoves; });
    f.e().pointerMove(canvasOf({-1, -1, 0}));
    f.frames(1);
    f.e().pointerUp();
    f.frames(1);
    // The late one would otherwise spring the tool to a press position it never took.
    EXPECT_EQ(o->position().x, start.x);
    EXPECT_EQ(o->position().y, start.y);
    EXPECT_EQ(lateMoves, 0);
}

/// A bowl whose frames show on "BowlMix".
struct Bowl {
    SpineFixture f;
    // Stays null when withSprite is false, so such a bowl is checked by its counters and not
    // through sprite().
    Object* mix = nullptr;
    Object* host = nullptr;
    game::BowlMixingAnimation* anim = nullptr;

    explicit Bowl(size_t frames, float interval = 0.5f, bool withSprite = true) {
        f.e().newScene("Bowl");
        if (withSprite) {
            mix = f.e().create("BowlMix");
            auto& r = mix->add<engine::SpriteRenderer>();
            // Starts invisible, so that the fade-in can be measured.
            r.color.a = 0;
        }
        host = f.e().create("Mixer");
        anim = f.e().addBehaviour<game::BowlMixingAnimation>(host);
        // Frames, interval and sprite name are set before the first frame runs, since limit is
        // expected to match the list once the animation has started up.
        for (size_t i = 0; i < frames; ++i)
            anim->animArray.push_back(f.resources_.addSprite("Mix" + std::to_string(i), 10, 10));
        anim->waitInSeconds = interval;
        anim->NameOfSprite = "BowlMix";
        f.frames(1); // start
    }
    std::string sprite() const { return SpineFixture::spriteName(mix); }
};

TEST(BowlMixingAnimation, FramesEveryIntervalWithWobbleAndFadeIn) {
    Bowl b(3);
    EXPECT_EQ(b.anim->limit, 3);
    EXPECT_TRUE(b.anim->Flag);
    // Flag is true while the animation is idle and false while it runs. The first sprite is due a
    // whole interval after this call: Mix0 at 0.5 s, Mix1 at 1.0 s, Mix2 at 1.5 s.
    b.anim->StartAnimation();
    EXPECT_FALSE(b.anim->Flag);
    b.f.advance(0.5 - kFrame);
    EXPECT_EQ(b.sprite(), "none");
    EXPECT_NEAR(b.mix->spriteRenderer()->color.a, 1.f, 0.05f); // faded in over 0.5 s
    b.f.frames(1);
    EXPECT_EQ(b.sprite(), "Mix0");
    EXPECT_FALSE(b.mix->spriteRenderer()->flipX);
    b.f.advance(0.5);
    EXPECT_EQ(b.sprite(), "Mix1");
    EXPECT_TRUE(b.mix->spriteRenderer()->flipX); // frame 0's wobble, half-way
    b.f.advance(1.0);
    EXPECT_EQ(b.sprite(), "Mix2");
    EXPECT_EQ(b.anim->counterOfLimit, 3);
    b.f.advance(2.0);
    EXPECT_EQ(b.sprite(), "Mix2");
    EXPECT_FALSE(b.mix->spriteRenderer()->flipX);
    b.anim->Animate(); // all shown: nothing more
    EXPECT_EQ(b.anim->counterOfLimit, 3);
}

TEST(BowlMixingAnimation, AnIntervalOfNoWholeFrameCountKeepsItsPeriod) {
    // 0.07 s at 60 frames a second: steps are due at 0.07, 0.14, 0.21 ...
    // after the start; one that waited from its own frame would run 19 % slow.
    Bowl b(100, 0.07f);
    const double start = b.f.e().time();
    b.anim->StartAnimation();
    for (double t : {0.7, 1.4, 2.8, 4.2}) {
        // Advances to a time counted from the start, so overshoot in one round does not add up in
        // the next. At 4.2 s, 60 steps are due; waiting five whole frames for each would give
        // about 50, far outside the tolerance of 1. The 100 sprites outlast the test.
        b.f.advance(start + t - b.f.e().time());
        EXPECT_NEAR(b.anim->counterOfLimit, t / 0.07, 1) << t;
    }
}

TEST(BowlMixingAnimation, StopKeepsTheFrameReachedAndWobblesFinish) {
    Bowl b(4);
    b.anim->StartAnimation();
    b.anim->StartAnimation(); // a second start without a stop does nothing
    b.f.advance(0.6);
    // Two runs side by side would have counted 2 by now.
    EXPECT_EQ(b.anim->counterOfLimit, 1);
    b.anim->StopAnimation();
    EXPECT_TRUE(b.anim->Flag);
    b.f.advance(0.5);
    EXPECT_TRUE(b.mix->spriteRenderer()->flipX); // the wobble under way was not stopped
    b.f.advance(2.0);
    EXPECT_EQ(b.anim->counterOfLimit, 1);
    EXPECT_FALSE(b.mix->spriteRenderer()->flipX);
    // counterOfLimit survives the stop and is also the index of the next sprite, so the restart
    // waits a new interval and then shows Mix1, not Mix0.
    b.anim->StartAnimation();
    b.f.advance(0.5 + kFrame);
    EXPECT_EQ(b.sprite(), "Mix1");
}

TEST(BowlMixingAnimation, NoIntervalStepsOneFrameAtATimeAndAMissingSpriteStillCounts) {
    {
        Bowl b(3, 0);
        b.anim->StartAnimation();
        // Even with a zero interval the start itself shows nothing; the steps come one per frame
        // instead of all at once.
        EXPECT_EQ(b.anim->counterOfLimit, 0);
        b.f.frames(1);
        EXPECT_EQ(b.anim->counterOfLimit, 1);
        b.f.frames(1);
        EXPECT_EQ(b.anim->counterOfLimit, 2);
    }
    {
        Bowl b(2, 0.5f, false);
        b.anim->StartAnimation();
        b.f.advance(1.0 + kFrame);
        EXPECT_EQ(b.anim->counterOfLimit, 2);
        EXPECT_TRUE(b.anim->complete());
    }
}

TEST(BowlMixingAnimation, CompleteSendsTheToolAwayAndBringsTheNextIn) {
    Bowl b(2);
    Object* spoon = b.f.e().create("Spoon");
    spoon->setPosition({1, -4, 0});
    // Two Drags on one tool, because completing must remove every one and not just the first it
    // finds.
    b.f.e().addBehaviour<game::Drag>(spoon);
    b.f.e().addBehaviour<game::Drag>(spoon);
    Object* brush = b.f.e().create("Brush");
    brush->setLocalPosition({20, -5, 0});
    auto* brushDrag = b.f.e().addBehaviour<game::Drag>(brush);

    b.anim->StartAnimation();
    b.f.advance(0.6);
    // The early call is dropped, not kept for later: the last frame is reached during the next 4
    // s, yet neither tool moves.
    b.anim->CompleteAnimation("Spoon", "Brush", 3, -5.5f, 1); // one frame short: nothing
    b.f.advance(4);
    EXPECT_NE(spoon->behaviour<game::Drag>(), nullptr);
    EXPECT_EQ(brush->localPosition().x, 20);

    b.f.advance(0.5);
    ASSERT_TRUE(b.anim->complete());
    b.anim->CompleteAnimation("Spoon", "Brush", 3, -5.5f, 1);
    b.f.frames(1);
    EXPECT_EQ(spoon->behaviour<game::Drag>(), nullptr); // both Drags gone
    EXPECT_FALSE(brushDrag->enabled());
    // With the frame already run, this ends about one frame before 2 s after the call. The spoon
    // then leaves and is at x = 20 by 3 s with its y unchanged; the brush arrives by 3.5 s, and
    // only then can be dragged.
    b.f.advance(2.0 - 2 * kFrame);
    EXPECT_EQ(spoon->position().x, 1); // both wait their delay
    b.f.advance(1.0 + 2 * kFrame);
    EXPECT_NEAR(spoon->position().x, 20, 1e-4);
    EXPECT_NEAR(spoon->position().y, -4, 1e-4);
    EXPECT_FALSE(brushDrag->enabled()); // still moving in
    b.f.advance(0.5);
    EXPECT_NEAR(brush->localPosition().x, 3, 1e-4);
    EXPECT_NEAR(brush->localPosition().y, -5.5f, 1e-4);
    EXPECT_TRUE(brushDrag->enabled());
}

TEST(BowlMixingAnimation, WithNoFramesCompleteActsAtOnce) {
    // A limit of zero counts as complete from the outset. No "Brush" exists here either, and the
    // spoon must still lose its Drag.
    Bowl b(0);
    Object* spoon = b.f.e().create("Spoon");
    b.f.e().addBehaviour<game::Drag>(spoon);
    b.anim->StartAnimation();
    b.f.advance(1);
    EXPECT_EQ(b.sprite(), "none");
    b.anim->CompleteAnimation("Spoon", "Brush", 0, 0, 0.5f);
    b.f.frames(1);
    EXPECT_EQ(spoon->behaviour<game::Drag>(), nullptr);
}

TEST(FinalScene, EachMaskIsANewCopyAndTheSoundIsNotRestarted) {
    SpineFixture f;
    f.e().newScene("Masks");
    Object* mask = f.e().create("DepthMask");
    mask->add<engine::SpriteRenderer>();
    mask->setPosition({-20, 0, 0});
    // The original is turned by 30 degrees so that the copies' zero rotation is seen to be set,
    // not inherited.
    mask->setLocalEuler({0, 0, 30});
    Object* sound = f.e().create("eatingsound");
    sound->add<engine::AudioSource>().clipLength = 2;
    auto* fs = f.e().addBehaviour<game::FinalScene>(f.e().create("Masks"));
    f.frames(1);

    const Vec3 at[] = {{1, 2, 0}, {1.5f, 2, 0}, {-1, 3, 0}};
    for (const Vec3& p : at) {
        fs->AddMask(p.x, p.y);
        f.frames(10);
    }
    // The underscore in the prefix keeps the original out of the list. Comparing by index also
    // relies on roots() listing the copies in the order they were made.
    std::vector<Object*> copies;
    for (Object* r : f.e().scene()->roots())
        if (r->name().rfind("DepthMask_", 0) == 0) copies.push_back(r);
    ASSERT_EQ(copies.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(copies[i]->name(), "DepthMask_" + std::to_string(i + 1));
        EXPECT_EQ(copies[i]->position().x, at[i].x);
        EXPECT_EQ(copies[i]->position().y, at[i].y);
        EXPECT_EQ(copies[i]->localEuler().z, 0);
    }
    // The plain name must still find the original, which the next copy is made from.
    EXPECT_EQ(f.e().find("DepthMask"), mask);
    int plays = 0;
    for (auto& ev : f.e().takeAudioEvents()) plays += ev.play && ev.objectName == "eatingsound";
    EXPECT_EQ(plays, 1); // 20 frames in, the first play still runs
    f.advance(2.0);
    fs->AddMask(0, 0);
    // The earlier events were taken out by the first count, so this one sees just the play begun
    // after the 2 s clip had ended.
    plays = 0;
    for (auto& ev : f.e().takeAudioEvents()) plays += ev.play && ev.objectName == "eatingsound";
    EXPECT_EQ(plays, 1);
}

} // namespace
} // namespace studiotools
