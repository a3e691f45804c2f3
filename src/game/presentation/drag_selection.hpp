#pragma once
#include "game/presentation/pointer_drag.hpp"

namespace engine { class Registry; }

namespace game {

/// Drags its object with the pointer and announces press, move and release.
/// An object named "bg" stays on its rail: local y 1.06, z 0, x in [-2.49, 2.49].
class DragSelection : public PointerDrag {
public:
    static constexpr float kRailY = 1.06f;
    static constexpr float kRailHalf = 2.49f;
    /// The rail position of a local x as a value 0..1.
    static float railValue(float x) { return (x + kRailHalf) / (2 * kRailHalf); }

    /// On the rail ("bg"), left and right move it by a twentieth of the rail
    /// and announce the move; elsewhere the keys pick it up as a press would.
    bool navigate(engine::NavKey k) override;

protected:
    void moved() override;
};

void registerDragSelection(engine::Registry& registry);

} // namespace game
