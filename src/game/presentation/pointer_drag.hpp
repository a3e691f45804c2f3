#pragma once
#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace game {

/// The pointer handling every drag behaviour shares: a press on the object
/// takes hold of it, a drag moves it with the pointer (keeping where it was
/// pressed against the pointer), a release lets go, each announced by its
/// signal. A drag or release of a press it never took (it was attached with
/// the finger already down) is not its to follow and does nothing.
class PointerDrag : public GameBehaviour {
public:
    Vec3 screenPoint; ///< its z is the depth of the pointer's world point; nothing sets it

    engine::Signal<> ActionDownEvent;
    engine::Signal<> ActionMoveEvent;
    engine::Signal<> ActionUpEvent;

    /// Whether the object is held by this behaviour's own press.
    bool held() const { return held_; }
    /// Object position minus pointer world point at the press.
    Vec3 pressOffset() const { return offset_; }

    void start() override { engine().multiTouch = false; }
    bool wantsPointer() const override { return true; }
    /// The keys pick it up (Enter), move it (the held arrows) and put it down.
    bool focusable() const override { return true; }
    void pointerDown(const engine::PointerEvent& e) override;
    void pointerDrag(const engine::PointerEvent& e) override;
    void pointerUp(const engine::PointerEvent& e) override;

protected:
    /// After the press was announced.
    virtual void pressed() {}
    /// After a move was announced.
    virtual void moved() {}
    /// After the release was announced.
    virtual void released() {}

private:
    Vec3 worldPoint(const engine::PointerEvent& e) const { return {e.world.x, e.world.y, screenPoint.z}; }
    Vec3 offset_;
    bool held_ = false;
};

} // namespace game
