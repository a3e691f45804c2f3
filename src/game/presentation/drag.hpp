#pragma once
#include <functional>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Lets the player pick an object up with the pointer and move it; on release
/// it springs back to where it was pressed.
class Drag : public GameBehaviour {
public:
    Vec3 screenPoint; ///< its z is the depth of the pointer's world point; nothing sets it
    Vec3 offset;      ///< object position minus pointer world point at the press
    Vec3 pos;         ///< world position at the press, restored on release
    bool flag = true; ///< carried for the scenes; nothing reads it

    engine::Signal<> ActionDownEvent;
    engine::Signal<> ActionMoveEvent;
    engine::Signal<> ActionUpEvent;

    engine::Connection subscribeDown(std::function<void()> fn) { return ActionDownEvent.connect(std::move(fn)); }
    engine::Connection subscribeMove(std::function<void()> fn) { return ActionMoveEvent.connect(std::move(fn)); }
    engine::Connection subscribeUp(std::function<void()> fn) { return ActionUpEvent.connect(std::move(fn)); }
    static void unsubscribe(engine::Connection& c) { c.disconnect(); }

    /// Whether the object is held by this behaviour's own press.
    bool held() const { return held_; }

    void start() override { engine().multiTouch = false; }
    bool wantsPointer() const override { return true; }
    bool focusable() const override { return true; }
    void pointerDown(const engine::PointerEvent& e) override;
    void pointerDrag(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e) override;

private:
    Vec3 worldPoint(const engine::PointerEvent& e) const { return {e.world.x, e.world.y, screenPoint.z}; }
    bool held_ = false;
};

void registerDrag(engine::Registry& registry);

} // namespace game
