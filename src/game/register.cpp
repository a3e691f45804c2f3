#include "game/register.hpp"

#include "engine/registry.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

void registerGame(engine::Registry& registry) {
    (void)registry;
    // Each subsystem's registration function is called here as it lands.
    registerMakeupDressup(registry);
}

} // namespace game
