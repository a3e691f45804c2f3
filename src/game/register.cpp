#include "game/register.hpp"

#include "engine/registry.hpp"

namespace game {

void registerGame(engine::Registry& registry) {
    (void)registry;
    // Each subsystem's registration function is called here as it lands.
}

} // namespace game
