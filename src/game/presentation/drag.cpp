#include "game/presentation/drag.hpp"

#include "engine/registry.hpp"

namespace game {

void Drag::pointerDown(const engine::PointerEvent& e) {
    const Vec3 p = worldPoint(e);
    const Vec3 at = object()->position();
    offset = {at.x - p.x, at.y - p.y, at.z - p.z};
    held_ = true;
    ActionDownEvent.emit();
    pos = object()->position();
}

void Drag::pointerDrag(const engine::PointerEvent& e) {
    // A drag that began before this behaviour was attached is not ours to follow.
    if (!held_) return;
    const Vec3 p = worldPoint(e);
    object()->setPosition({p.x + offset.x, p.y + offset.y, p.z + offset.z});
    ActionMoveEvent.emit();
}

void Drag::pointerUp(const engine::PointerEvent&) {
    // Without our own press `pos` was never taken: springing back would jump to the origin.
    if (!held_) return;
    held_ = false;
    ActionUpEvent.emit();
    object()->setPosition(pos);
}

void registerDrag(engine::Registry& registry) { registry.type<Drag>("Drag"); }

} // namespace game
