#include "game/studio/bowl_mixing_animation.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "game/presentation/drag.hpp"

namespace game {

namespace detail_bowl_mixing_animation {

void setDragsEnabled(Object* o, bool on) {
    if (!o) return;
    for (auto& b : o->behaviours())
        if (auto* d = dynamic_cast<Drag*>(b.get()); d && !d->destroyed()) d->setEnabled(on);
}

} // namespace detail_bowl_mixing_animation

void BowlMixingAnimation::start() {
    counterOfLimit = 0;
    Flag = true;
    limit = static_cast<int>(animArray.size());
}

void BowlMixingAnimation::StartAnimation() {
    if (!Flag) return;
    repeat_ = startSequence(repeatAnimate());
    engine().tweens().to(find(NameOfSprite), TweenProp::SpriteAlpha, 1.f, 0.5f);
    Flag = false;
}

Sequence BowlMixingAnimation::repeatAnimate() {
    // A fixed period: the k-th step is due k intervals after the start, so
    // an interval that is not a whole number of frames does not drift. An
    // interval of 0 or less (or a schedule fallen behind) steps once a frame
    // rather than looping within one.
    const double interval = waitInSeconds > 0 ? waitInSeconds : 0;
    double due = engine().time();
    while (counterOfLimit < limit) {
        due += interval;
        co_await wait(std::max(0.0, due - engine().time()));
        Animate();
    }
}

void BowlMixingAnimation::Animate() {
    if (counterOfLimit >= limit) return;
    // A missing frame object still counts its frame, so the mix can complete.
    if (auto* r = engine::spriteOf(find(NameOfSprite))) r->sprite = animArray[static_cast<size_t>(counterOfLimit)];
    startSequence(wobble());
    ++counterOfLimit;
}

Sequence BowlMixingAnimation::wobble() {
    co_await wait(0.5);
    if (auto* r = engine::spriteOf(find(NameOfSprite))) r->flipX = true;
    co_await wait(0.5);
    if (auto* r = engine::spriteOf(find(NameOfSprite))) r->flipX = false;
}

void BowlMixingAnimation::StopAnimation() {
    // Only the frame steps stop; wobbles under way finish.
    repeat_.stop();
    Flag = true;
}

void BowlMixingAnimation::CompleteAnimation(std::string outObj, std::string inObj, float inObjPosX, float inObjPosY,
                                            float moveDuration) {
    if (counterOfLimit != limit) return;
    if (Object* out = find(outObj)) {
        for (auto& b : out->behaviours())
            if (auto* d = dynamic_cast<Drag*>(b.get())) engine().destroy(d);
        const Vec3 p = out->position();
        moveWorld(out, {20, p.y, 0}, moveDuration).delay(2);
    }
    if (Object* in = find(inObj)) {
        moveLocal(in, {inObjPosX, inObjPosY, 0}, moveDuration).delay(2.5f);
        // Picked up while it moves in, it would spring back to a point on the way.
        detail_bowl_mixing_animation::setDragsEnabled(in, false);
        startSequence(releaseWhenIn(in, 2.5 + (moveDuration > 0 ? moveDuration : 0)));
    }
}

Sequence BowlMixingAnimation::releaseWhenIn(Object* in, double seconds) {
    co_await wait(seconds);
    if (!in->destroyed()) detail_bowl_mixing_animation::setDragsEnabled(in, true);
}

void registerBowlMixingAnimation(engine::Registry& registry) {
    using T = BowlMixingAnimation;
    registry.type<T>("BowlMixingAnimation")
        .field("animArray", &T::animArray)
        .field("limit", &T::limit)
        .field("Flag", &T::Flag)
        .field("counterOfLimit", &T::counterOfLimit)
        .field("waitInSeconds", &T::waitInSeconds)
        .field("NameOfSprite", &T::NameOfSprite)
        .handler("StartAnimation", &T::StartAnimation)
        .handler("Animate", &T::Animate)
        .handler("StopAnimation", &T::StopAnimation)
        .handler("ShakeLayer", &T::ShakeLayer)
        .handler("CompleteAnimation", &T::CompleteAnimation, {"outObj", "inObj", "inObjPosX", "inObjPosY", "moveDuration"})
        .needsField({"NameOfSprite"})
        .needsArgs("CompleteAnimation", {0, 1});
}

} // namespace game
