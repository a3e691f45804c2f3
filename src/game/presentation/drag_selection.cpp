#include "game/presentation/drag_selection.hpp"

#include <algorithm>

#include "engine/registry.hpp"

namespace game {

void DragSelection::moved() {
    if (object()->name() != "bg") return;
    const float x = std::clamp(object()->localPosition().x, -kRailHalf, kRailHalf);
    object()->setLocalPosition({x, kRailY, 0});
}

void registerDragSelection(engine::Registry& registry) { registry.type<DragSelection>("DragSelection"); }

} // namespace game
