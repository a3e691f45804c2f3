/*
 * Steps a tween engine by hand and checks the animated property, the handle that to() returns and
 * liveCount() after chosen amounts of time. No frame loop runs here, so time moves only in step().
 * Each test or table row builds its own Tweens and objects, and nothing carries over between them.
 * Where a mid-way value is checked exactly, the tween asks for Ease::Linear, so the value is start
 * + (end - start) * t. Tests that leave the easing out check ends, inequalities or values that
 * must not change.
 */
#include "engine/tween/tweens.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/scene.hpp"

namespace tweens_test {

using engine::Ease;
using engine::LoopType;
using engine::Object;
using engine::TweenProp;
using engine::Vec3;

float localX(const Object& o) { return o.localPosition().x; }

TEST(Tweens, ZeroSecondTweenLandsInTheStepThatStartsIt) {
    engine::Tweens tw;
    Object obj(nullptr, "obj");
    int done = 0;
    auto ref = tw.to(&obj, TweenProp::LocalX, 5.f, 0.f).onComplete([&] { ++done; });
    EXPECT_EQ(localX(obj), 0.f);  // nothing happens before a step
    // A step of no length is enough: zero seconds have passed and zero are needed, so the start,
    // the end value, the callback and the release of the tween all fall in this one call.
    tw.step(0);
    EXPECT_EQ(localX(obj), 5.f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(tw.liveCount(), 0u);
}

TEST(Tweens, StartValueIsReadWhenTheTweenBegins) {
    engine::Tweens tw;
    Object obj(nullptr, "obj");
    tw.to(&obj, TweenProp::LocalX, 10.f, 1.f).delay(0.5f).ease(Ease::Linear);
    tw.step(0.25f);
    EXPECT_EQ(localX(obj), 0.f);
    obj.setLocalPosition({4, 0, 0});  // moved during the delay
    tw.step(0.25f);                   // the delay ends: start = 4
    EXPECT_FLOAT_EQ(localX(obj), 4.f);
    // Half of the one second has run since the delay ended: 4 + (10 - 4) * 0.5 = 7. The end value
    // is absolute, so moving the object during the delay changes the distance and not the goal.
    tw.step(0.5f);
    EXPECT_FLOAT_EQ(localX(obj), 7.f);
    tw.step(0.5f);
    EXPECT_EQ(localX(obj), 10.f);

    // A tween held paused reads its start when played.
    Object other(nullptr, "other");
    tw.to(&other, TweenProp::LocalY, 8.f, 1.f).ease(Ease::Linear).id("intro").paused(true);
    // Time that passes while the tween is held must not count towards its duration, or the value
    // after play() would be too far along.
    tw.step(0.5f);
    EXPECT_EQ(other.localPosition().y, 0.f);
    other.setLocalPosition({0, 2, 0});
    tw.play("intro");
    // From the start at 2, half-way gives 2 + (8 - 2) * 0.5 = 5. A start read when the tween was
    // made would give 4.
    tw.step(0.5f);
    EXPECT_FLOAT_EQ(other.localPosition().y, 5.f);
}

TEST(Tweens, LoopsRestartAndYoyoAtSampleTimes) {
    struct Case {
        const char* what;
        int count;
        LoopType type;
        // Every leg lasts one second, so a dt of 0.5 samples the middle and the end of each leg.
        float dt;
        std::vector<float> values;  // after each step
        bool aliveAfter;
    };
    // A sample that falls on the border of two legs belongs to the next one: a restart shows 0 at
    // 1.0 s, not 10. The end of the last leg has no next one and shows the final value, 10 for a
    // restart and 0 for a yoyo with an even count. The rows that end carry one more value, which
    // shows that a further step leaves the property alone. In the uneven row the second step is at
    // 1.5 s, half-way through leg two, hence 5.
    const std::vector<Case> cases = {
        {"restart twice", 2, LoopType::Restart, 0.5f, {5, 0, 5, 10, 10}, false},
        {"yoyo there and back", 2, LoopType::Yoyo, 0.5f, {5, 10, 5, 0, 0}, false},
        {"yoyo three legs", 3, LoopType::Yoyo, 0.5f, {5, 10, 5, 0, 5, 10, 10}, false},
        {"endless yoyo", -1, LoopType::Yoyo, 0.5f, {5, 10, 5, 0, 5, 10, 5}, true},
        // The time past a leg's end carries into the next leg.
        {"endless restart, uneven steps", -1, LoopType::Restart, 0.75f, {7.5f, 5, 2.5f, 0, 7.5f}, true},
    };
    for (const Case& c : cases) {
        engine::Tweens tw;
        Object obj(nullptr, "obj");
        auto ref = tw.to(&obj, TweenProp::LocalX, 10.f, 1.f).ease(Ease::Linear).loops(c.count, c.type);
        for (size_t i = 0; i < c.values.size(); ++i) {
            tw.step(c.dt);
            EXPECT_NEAR(localX(obj), c.values[i], 1e-5) << c.what << ", step " << i + 1;
        }
        EXPECT_EQ(ref.alive(), c.aliveAfter) << c.what;
    }
}

TEST(Tweens, DestroyedTargetsAndKilledScenesEndTheirTweens) {
    engine::Scene scene(nullptr, "scene");
    Object* a = scene.create("a");
    Object* b = scene.create("b");
    // The child hangs under b and the loose object is in no scene, so killScene can be checked
    // both for reaching nested objects and for sparing outsiders.
    Object* child = scene.create("child", b);
    Object loose(nullptr, "loose");
    engine::Tweens tw;
    bool fired = false;
    auto ra = tw.to(a, TweenProp::LocalX, 10.f, 1.f).onComplete([&] { fired = true; });
    auto rb = tw.to(b, TweenProp::Scale, Vec3{2, 2, 2}, 1.f);
    auto rc = tw.to(child, TweenProp::LocalRotation, Vec3{0, 0, 90}, 1.f);
    auto rl = tw.to(&loose, TweenProp::LocalX, 1.f, 1.f);
    tw.step(0.5f);
    // The value is kept instead of worked out because this tween has no easing of its own; the
    // test needs only a position that is neither the start nor changed later.
    const float aMid = localX(*a);
    EXPECT_GT(aMid, 0.f);

    // The checks below still read the object through a, so they count on the scene not freeing it
    // at once.
    scene.destroy(a);
    // With 1.5 s gone every one-second tween is past its end. The tween of a must be dropped
    // before it writes or completes, so x stays at aMid and fired stays false.
    tw.step(1.f);
    EXPECT_FALSE(ra.alive());
    EXPECT_FALSE(fired);
    EXPECT_EQ(localX(*a), aMid);
    EXPECT_FALSE(tw.isTweening(a));
    // The others ran to their end in the same step.
    EXPECT_FALSE(rb.alive());
    EXPECT_FALSE(rc.alive());
    EXPECT_FALSE(rl.alive());
    EXPECT_EQ(b->localScale().x, 2.f);
    EXPECT_EQ(tw.liveCount(), 0u);

    tw.to(b, TweenProp::LocalX, 3.f, 1.f);
    tw.to(child, TweenProp::LocalY, 3.f, 1.f);
    auto keep = tw.to(&loose, TweenProp::LocalY, 3.f, 1.f);
    EXPECT_TRUE(tw.isTweening(b));
    // The tweens on b and child are killed before their first step, so b is still at x = 0 after
    // the step below, while the loose object reaches its 3.
    tw.killScene(&scene);
    EXPECT_FALSE(tw.isTweening(b));
    EXPECT_FALSE(tw.isTweening(child));
    EXPECT_TRUE(keep.alive());
    EXPECT_EQ(tw.liveCount(), 1u);
    tw.step(1.f);
    EXPECT_EQ(b->localPosition().x, 0.f);
    EXPECT_EQ(loose.localPosition().y, 3.f);
}

TEST(Tweens, PlayAndPauseActOnEveryTweenOfAnId) {
    engine::Tweens tw;
    Object a(nullptr, "a"), b(nullptr, "b"), c(nullptr, "c");
    tw.to(&a, TweenProp::LocalX, 10.f, 1.f).ease(Ease::Linear).id("menu");
    tw.to(&b, TweenProp::LocalX, 10.f, 1.f).ease(Ease::Linear).id("menu");
    tw.to(&c, TweenProp::LocalX, 10.f, 1.f).ease(Ease::Linear).id("badge");
    tw.pause("menu");
    // An id that no tween carries is accepted and changes nothing.
    tw.pause("nobody");
    tw.step(0.5f);
    EXPECT_EQ(localX(a), 0.f);
    EXPECT_EQ(localX(b), 0.f);
    EXPECT_FLOAT_EQ(localX(c), 5.f);
    tw.play("menu");
    // The paused pair has run 0.25 s in all and stands at 2.5; the badge has run 0.75 s and stands
    // at 7.5.
    tw.step(0.25f);
    EXPECT_FLOAT_EQ(localX(a), 2.5f);
    EXPECT_FLOAT_EQ(localX(b), 2.5f);
    EXPECT_FLOAT_EQ(localX(c), 7.5f);
}

TEST(Tweens, CompletionFiresOnceAndMayStartOrKillTweens) {
    engine::Tweens tw;
    Object obj(nullptr, "obj");
    int fired = 0;
    engine::TweenRef victim;
    engine::TweenRef follow;
    // The callback runs inside step(), where it kills one tween and adds another, so step() has to
    // cope with its set of tweens changing under it. The handles are captured by reference because
    // victim gets its value only after this lambda is made.
    tw.to(&obj, TweenProp::LocalX, 1.f, 0.5f).onComplete([&] {
        ++fired;
        victim.kill();
        follow = tw.to(&obj, TweenProp::LocalY, 2.f, 0.5f).ease(Ease::Linear);
    });
    victim = tw.to(&obj, TweenProp::ScaleX, 5.f, 10.f);
    tw.step(0.5f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(localX(obj), 1.f);
    EXPECT_FALSE(victim.alive());
    EXPECT_TRUE(follow.alive());
    EXPECT_EQ(obj.localPosition().y, 0.f);  // the new tween's first step is the next one
    tw.step(0.25f);
    EXPECT_FLOAT_EQ(obj.localPosition().y, 1.f);
    // Whether the victim moved in the step that killed it is left open; what counts is that the
    // scale does not change from here on.
    const float scaleAfterKill = obj.localScale().x;
    tw.step(0.25f);
    // Runs well past the end of the follow-up tween, so a second call of the callback or a late
    // write by the victim would show.
    tw.step(1.f);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(obj.localPosition().y, 2.f);
    EXPECT_EQ(obj.localScale().x, scaleAfterKill);
    EXPECT_EQ(tw.liveCount(), 0u);
}

TEST(Tweens, LaterTweenOnTheSamePropertyWinsAndStaleHandlesStayDead) {
    engine::Tweens tw;
    Object obj(nullptr, "obj");
    tw.to(&obj, TweenProp::LocalX, 10.f, 1.f);
    auto stale = tw.to(&obj, TweenProp::LocalY, 1.f, 1.f);
    stale.kill();
    tw.step(0);                                       // frees the killed tween's slot
    auto later = tw.to(&obj, TweenProp::LocalX, 3.f, 1.f);  // may reuse that slot
    stale.kill();                                     // must not touch the new tween
    EXPECT_FALSE(stale.alive());
    EXPECT_TRUE(later.alive());
    // Both tweens on x end in this step, one at 10 and the other at 3, so the result shows which
    // of them writes last.
    tw.step(1.f);
    EXPECT_EQ(localX(obj), 3.f);
    EXPECT_EQ(obj.localPosition().y, 0.f);
}

TEST(Tweens, EveryPropertyReachesItsEndExactly) {
    struct Case {
        TweenProp prop;
        Vec3 end;
        // Reads the property back from the object itself, in the same layout as end, so one
        // comparison serves single numbers and vectors.
        std::function<Vec3(const Object&)> read;  // the animated value, unused axes zero
    };
    // The read functions below hold this helper by reference, so it must live as long as the
    // table.
    auto one = [](float v) { return Vec3{v, 0, 0}; };
    const std::vector<Case> cases = {
        {TweenProp::Position, {12.3f, -4.1f, 0.5f}, [](const Object& o) { return o.position(); }},
        {TweenProp::LocalPosition, {1.7f, 2.9f, -3.3f}, [](const Object& o) { return o.localPosition(); }},
        {TweenProp::PositionX, one(13.1f), [&](const Object& o) { return one(o.position().x); }},
        {TweenProp::PositionY, one(-7.7f), [&](const Object& o) { return one(o.position().y); }},
        {TweenProp::LocalX, one(0.3f), [&](const Object& o) { return one(o.localPosition().x); }},
        {TweenProp::LocalY, one(-0.9f), [&](const Object& o) { return one(o.localPosition().y); }},
        {TweenProp::Scale, {1.1f, 0.7f, 1.3f}, [](const Object& o) { return o.localScale(); }},
        {TweenProp::ScaleX, one(2.2f), [&](const Object& o) { return one(o.localScale().x); }},
        {TweenProp::ScaleY, one(0.45f), [&](const Object& o) { return one(o.localScale().y); }},
        {TweenProp::LocalRotation, {0, 0, 123.4f}, [](const Object& o) { return o.localEuler(); }},
        {TweenProp::SpriteAlpha, one(0.37f), [&](const Object& o) { return one(o.spriteRenderer()->color.a); }},
        {TweenProp::GroupAlpha, one(0.21f), [&](const Object& o) { return one(o.canvasGroup()->alpha); }},
        {TweenProp::ImageAlpha, one(0.66f), [&](const Object& o) { return one(o.image()->color.a); }},
        {TweenProp::FillAmount, one(0.13f), [&](const Object& o) { return one(o.image()->fillAmount); }},
        {TweenProp::ScrollH, one(0.71f), [&](const Object& o) { return one(o.scrollView()->horizontal); }},
        {TweenProp::ScrollV, one(0.29f), [&](const Object& o) { return one(o.scrollView()->vertical); }},
    };
    // A property added to the enum without a row here stops the test at once.
    ASSERT_EQ(cases.size(), static_cast<size_t>(TweenProp::Count));
    for (const Case& c : cases) {
        engine::Tweens tw;
        engine::Scene scene(nullptr, "s");
        Object* parent = scene.create("parent");
        parent->setLocalPosition({2, 1, 0});  // world and local differ
        Object* obj = scene.create("obj", parent);
        // The alpha, fill and scroll properties live on these components; without them such tweens
        // die, as the next test shows.
        obj->add<engine::SpriteRenderer>();
        obj->add<engine::CanvasGroup>();
        obj->add<engine::Image>();
        obj->add<engine::ScrollView>();
        // An elastic ease swings past its end and back, so the exact comparisons below hold only
        // if the last step lands on the end value itself and not merely near it.
        tw.to(obj, c.prop, c.end, 0.75f).ease(Ease::ElasticOut);
        // 45 float steps of 1/60 s sum to just under 0.75 s: the slack still ends it here.
        for (int i = 0; i < 45; ++i) tw.step(1.f / 60);
        const Vec3 got = c.read(*obj);
        EXPECT_EQ(got.x, c.end.x) << static_cast<int>(c.prop);
        EXPECT_EQ(got.y, c.end.y) << static_cast<int>(c.prop);
        EXPECT_EQ(got.z, c.end.z) << static_cast<int>(c.prop);
        EXPECT_EQ(tw.liveCount(), 0u) << static_cast<int>(c.prop);
    }
}

TEST(Tweens, MissingComponentMakesTheTweenDieQuietly) {
    for (TweenProp p : {TweenProp::SpriteAlpha, TweenProp::GroupAlpha, TweenProp::ImageAlpha,
                        TweenProp::FillAmount, TweenProp::ScrollH, TweenProp::ScrollV}) {
        engine::Tweens tw;
        Object bare(nullptr, "bare");
        bool fired = false;
        // The tween is made even though the object lacks the component; the checks come after
        // stepping, and it must end without calling onComplete.
        auto ref = tw.to(&bare, p, 0.5f, 1.f).onComplete([&] { fired = true; });
        tw.step(0.5f);
        tw.step(1.f);
        EXPECT_FALSE(ref.alive()) << static_cast<int>(p);
        EXPECT_FALSE(fired) << static_cast<int>(p);
        EXPECT_EQ(tw.liveCount(), 0u) << static_cast<int>(p);
        EXPECT_EQ(bare.localPosition(), Vec3{}) << static_cast<int>(p);
    }
    engine::Tweens tw;
    // A null target is allowed and gives a handle that is dead from the start.
    EXPECT_FALSE(tw.to(nullptr, TweenProp::LocalX, 1.f, 1.f).alive());
}

} // namespace tweens_test
