#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/tween/easing.hpp"

namespace engine {

class Object;
class Scene;

/// What a tween animates on its target object.
enum class TweenProp : uint8_t {
    Position,       ///< world position (3 floats)
    LocalPosition,  ///< 3 floats
    PositionX, PositionY,   ///< world axis
    LocalX, LocalY,         ///< local axis
    Scale,          ///< local scale (3 floats)
    ScaleX, ScaleY, ///< one axis of the local scale
    LocalRotation,  ///< local euler degrees (3 floats)
    SpriteAlpha,    ///< alpha of the sprite renderer's colour
    GroupAlpha,     ///< canvas-group alpha
    ImageAlpha,     ///< alpha of the image colour
    FillAmount,     ///< image fill amount
    ScrollH, ScrollV, ///< scroll view normalised positions
    Count
};

enum class LoopType : uint8_t { Restart, Yoyo };

class Tweens;

/// A handle to a live tween; all setters are no-ops once the tween has ended.
/// Setters are meant to be chained right after creation, in the same step.
class TweenRef {
public:
    TweenRef() = default;
    TweenRef(Tweens* owner, uint32_t index, uint32_t generation) : owner_(owner), index_(index), gen_(generation) {}
    TweenRef& delay(float seconds);
    TweenRef& ease(Ease e);
    TweenRef& loops(int count, LoopType type = LoopType::Restart); ///< -1 = endless
    TweenRef& onComplete(std::function<void()> fn);
    TweenRef& id(std::string_view id);
    TweenRef& paused(bool p);
    bool alive() const;
    void kill();

private:
    Tweens* owner_ = nullptr;
    uint32_t index_ = 0, gen_ = 0;
};

/// The tween engine. The start value is read when a tween begins (after its
/// delay); a tween of 0 s sets its end value in the step that starts it.
/// Tweens die with their target.
class Tweens {
public:
    Tweens();
    ~Tweens();
    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    /// Starts a tween of `prop` on `target` to `end` (single-float properties use end.x).
    /// A null target gives a dead handle.
    TweenRef to(Object* target, TweenProp prop, Vec3 end, float duration);
    TweenRef to(Object* target, TweenProp prop, float end, float duration) { return to(target, prop, Vec3{end, 0, 0}, duration); }

    /// Advances every live tween by dt game seconds and runs completion callbacks.
    void step(float dt);

    /// Play / pause every tween carrying this id.
    void play(std::string_view id);
    void pause(std::string_view id);
    void killTarget(const Object* target);
    /// Ends every tween whose target belongs to `scene` (before the scene is freed).
    void killScene(const Scene* scene);
    void killAll();
    size_t liveCount() const;
    bool isTweening(const Object* target) const;

private:
    friend class TweenRef;
    struct Impl;
    Impl* impl_;
};

} // namespace engine
