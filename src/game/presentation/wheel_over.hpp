#pragma once
#include <cmath>

#include "engine/engine.hpp"

namespace game {

/// The wheel notches of this frame when the pointer is over the rectangle of
/// `size` (local units) centred on `o`; 0 otherwise.
inline float wheelOver(const engine::Engine& e, const engine::Object* o, engine::Vec2 size) {
    const float notches = e.wheelNotches();
    if (notches == 0 || !o) return 0;
    const engine::Vec3 local = o->worldMatrix().applyInverse(engine::Engine::canvasToWorld(e.wheelPosition()));
    return std::abs(local.x) <= size.x / 2 && std::abs(local.y) <= size.y / 2 ? notches : 0;
}

} // namespace game
