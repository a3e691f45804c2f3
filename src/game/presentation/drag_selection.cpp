/*
 * Keeps a "bg" object on its rail, clamping it after pointer moves and stepping it by key.
 */
#include "game/presentation/drag_selection.hpp"

#include <algorithm>
#include <cmath>

#include "engine/registry.hpp"

namespace game {

void DragSelection::moved() {
    if (object()->name() != "bg") return;
    const float x = std::clamp(object()->localPosition().x, -kRailHalf, kRailHalf);
    object()->setLocalPosition({x, kRailY, 0});
}

bool DragSelection::navigate(engine::NavKey k) {
    const int step = engine::navStep(k).x;
    if (object()->name() != "bg" || (step == 0 && k != engine::NavKey::Enter)) return false;
    if (step == 0) return true; // the rail's knob moves with left and right only
    // Rounds to the nearest of 21 stops before stepping: x 0.5 gives 12, a step right 13, so x
    // becomes 0.747. At an end the position stays but the move is still announced.
    const int now = int(std::lround(railValue(object()->localPosition().x) * 20));
    const int to = std::clamp(now + step, 0, 20);
    object()->setLocalPosition({-kRailHalf + float(to) / 20 * 2 * kRailHalf, kRailY, 0});
    ActionMoveEvent.emit();
    return true;
}

void registerDragSelection(engine::Registry& registry) { registry.type<DragSelection>("DragSelection"); }

} // namespace game
