#pragma once
#include <functional>

#include "game/presentation/pointer_drag.hpp"

namespace engine { class Registry; }

namespace game {

/// Lets the player pick an object up with the pointer and move it; on release
/// it springs back to where it was pressed.
class Drag : public PointerDrag {
public:
    Vec3 pos;         ///< world position at the press, restored on release
    bool flag = true; ///< carried for the scenes; nothing reads it

    engine::Connection subscribeDown(std::function<void()> fn) { return ActionDownEvent.connect(std::move(fn)); }
    engine::Connection subscribeMove(std::function<void()> fn) { return ActionMoveEvent.connect(std::move(fn)); }
    engine::Connection subscribeUp(std::function<void()> fn) { return ActionUpEvent.connect(std::move(fn)); }
    static void unsubscribe(engine::Connection& c) { c.disconnect(); }

protected:
    void pressed() override { pos = object()->position(); }
    // Only after its own press: without one `pos` was never taken.
    void released() override { object()->setPosition(pos); }
};

void registerDrag(engine::Registry& registry);

} // namespace game
