/*
 * Hands the caller's registry to the register function of each studio behaviour in turn; a
 * behaviour added to the studio is registered here only once its call joins the list.
 */
#include "engine/registry.hpp"
#include "game/studio/bowl_mixing_animation.hpp"
#include "game/studio/bridal_panels.hpp"
#include "game/studio/final_scene.hpp"
#include "game/studio/makeup_studio.hpp"
#include "game/studio/register_studio.hpp"
#include "game/studio/studio_button.hpp"

namespace game {

void registerStudio(engine::Registry& registry) {
    registerBowlMixingAnimation(registry);
    registerFinalScene(registry);
    registerBridalMakeup_PanelsScript(registry);
    registerMakeupStudio(registry);
    registerStudioButton(registry);
}

} // namespace game
