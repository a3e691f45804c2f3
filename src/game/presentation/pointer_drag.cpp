/*
 * A press fixes the offset that later drags add back, so the object doesn't jump to the pointer;
 * state changes first, then the signal fires, then the hook runs.
 */
#include "game/presentation/pointer_drag.hpp"

namespace game {

void PointerDrag::pointerDown(const engine::PointerEvent& e) {
    offset_ = object()->position() - worldPoint(e);
    held_ = true;
    ActionDownEvent.emit();
    pressed();
}

void PointerDrag::pointerDrag(const engine::PointerEvent& e) {
    if (!held_) return;
    object()->setPosition(worldPoint(e) + offset_);
    ActionMoveEvent.emit();
    moved();
}

void PointerDrag::pointerUp(const engine::PointerEvent&) {
    if (!held_) return;
    held_ = false;
    ActionUpEvent.emit();
    released();
}

} // namespace game
