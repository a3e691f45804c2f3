/*
 * Passes one registry to the register function of each studio part in turn, so a caller needs a
 * single call; a new part joins by adding its function here.
 */
#include "engine/registry.hpp"
#include "game/styling/bowl_mixing_animation.hpp"
#include "game/styling/bridal_panels.hpp"
#include "game/styling/drag.hpp"
#include "game/styling/final_scene.hpp"
#include "game/styling/makeup_studio.hpp"
#include "game/styling/register_studio.hpp"

namespace game {

void registerStudio(engine::Registry& registry) {
    registerDrag(registry);
    registerBowlMixingAnimation(registry);
    registerFinalScene(registry);
    registerBridalMakeup_PanelsScript(registry);
    registerMakeupStudio(registry);
    registerStudioButton(registry);
}

} // namespace game
