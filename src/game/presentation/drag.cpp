/*
 * Registers Drag by name, with no fields, handlers or needs.
 */
#include "game/presentation/drag.hpp"

#include "engine/registry.hpp"

namespace game {

void registerDrag(engine::Registry& registry) { registry.type<Drag>("Drag"); }

} // namespace game
