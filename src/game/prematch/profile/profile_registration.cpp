/*
 * Hands one registry to the registration function of each part the profile feature needs, shared
 * carousel and drag behaviours as well as its own, so a caller has a single function to call.
 */
#include "game/prematch/profile/profile_registration.hpp"

#include "game/prematch/carousel/snap_controller.hpp"
#include "game/prematch/profile/name_field.hpp"
#include "game/prematch/profile/profile_screen.hpp"
#include "game/presentation/drag_selection.hpp"
#include "game/presentation/swipe_pager.hpp"

namespace game {

void registerProfile(engine::Registry& registry) {
    registerSnapController(registry);
    registerSwipe(registry);
    registerSwipeScript(registry);
    registerDragSelection(registry);
    registerNameField(registry);
    registerProfileScreen(registry);
    registerProfileButton(registry);
}

} // namespace game
