#pragma once
#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Drags its object with the pointer and announces press, move and release.
/// An object named "bg" stays on its rail: local y 1.06, z 0, x in [-2.49, 2.49].
class DragSelection : public GameBehaviour {
public:
    engine::Signal<> ActionDownEvent;
    engine::Signal<> ActionMoveEvent;
    engine::Signal<> ActionUpEvent;

    static constexpr float kRailY = 1.06f;
    static constexpr float kRailHalf = 2.49f;
    /// The rail position of a local x as a value 0..1.
    static float railValue(float x) { return (x + kRailHalf) / (2 * kRailHalf); }

    void start() override { engine().multiTouch = false; }
    bool wantsPointer() const override { return true; }
    bool focusable() const override { return true; }
    /// On the rail ("bg"), left and right move it by a twentieth of the rail
    /// and announce the move; elsewhere the keys pick it up as a press would.
    bool navigate(engine::NavKey k) override;
    void pointerDown(const engine::PointerEvent& e) override;
    void pointerDrag(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e) override;

private:
    Vec3 screenPoint_;
    Vec3 offset_;
};

void registerDragSelection(engine::Registry& registry);

} // namespace game
