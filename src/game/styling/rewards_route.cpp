/*
 * Carries the judged totals and the rival's name from the styling stage to the result screen.
 * Rewards reads the totals from the controller, looks up the name by the stored portrait key, puts
 * all three in gm() and then loads the scene. pressed_ lets this happen once per object.
 */
#include "game/styling/rewards_route.hpp"

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/core/rival_roster.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/core/scenes.hpp"

namespace game {

namespace detail_rewards_route {
constexpr const char* kFallbackName = "Rival";
} // namespace detail_rewards_route

std::string RewardsRoute::rivalName(const std::string& icon) const {
    const RivalRoster* roster = RivalRoster::of(find("RivalRoster"));
    std::string name = roster ? roster->nameOf(icon) : std::string();
    // A missing roster and a portrait without a name both end as an empty string here, so one test
    // covers both.
    return name.empty() ? detail_rewards_route::kFallbackName : name;
}

void RewardsRoute::Rewards() {
    if (pressed_) return;
    auto* stage = Controller ? Controller->behaviour<MakeupDressup_Script>() : nullptr;
    if (!stage) {
        log("RewardsRoute: no styling controller; the rewards stay closed");
        return;
    }
    // Set only once the controller is found, so a press that failed for lack of one can be
    // repeated.
    pressed_ = true;
    // gm() must be filled before loadScene, since the totals belong to a component of the scene
    // being left.
    gm().Char1_Score = std::to_string(stage->TotalScore_Char1);
    gm().Char2_Score = std::to_string(stage->TotalScore_Char2);
    const std::string icon = prefs().getString(keys::RandomCharIcon);
    gm().RandomChar_Name = rivalName(icon);
    if (gm().RandomChar_Name == detail_rewards_route::kFallbackName)
        log("RewardsRoute: no display name for rival portrait \"" + icon + "\"");
    loadScene(std::string(scenes::Result));
}

void RewardsRoute::checkLayout(std::vector<std::string>& problems) const {
    if (!Controller || !Controller->behaviour<MakeupDressup_Script>())
        problems.push_back("RewardsRoute: Controller has no MakeupDressup_Script");
    if (!engine::buttonOf(object())) problems.push_back("RewardsRoute: its object has no button");
}

void registerRewardsRoute(engine::Registry& registry) {
    using T = RewardsRoute;
    registry.type<T>("RewardsRoute")
        .field("Controller", &T::Controller)
        .handler("Rewards", &T::Rewards)
        .needs({"RivalRoster"})
        .check(&T::checkLayout);
}

} // namespace game
