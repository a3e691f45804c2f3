#include "game/presentation/drag_selection.hpp"

#include <algorithm>

#include "engine/registry.hpp"

namespace game {

void DragSelection::pointerDown(const engine::PointerEvent& e) {
    const Vec3 at{e.world.x, e.world.y, screenPoint_.z};
    offset_ = object()->position() - at;
    ActionDownEvent.emit();
}

void DragSelection::pointerDrag(const engine::PointerEvent& e) {
    const Vec3 at{e.world.x, e.world.y, screenPoint_.z};
    object()->setPosition(at + offset_);
    ActionMoveEvent.emit();
    if (object()->name() != "bg") return;
    const float x = std::clamp(object()->localPosition().x, -kRailHalf, kRailHalf);
    object()->setLocalPosition({x, kRailY, 0});
}

void DragSelection::pointerUp(const engine::PointerEvent&) { ActionUpEvent.emit(); }

void registerDragSelection(engine::Registry& registry) { registry.type<DragSelection>("DragSelection"); }

} // namespace game
