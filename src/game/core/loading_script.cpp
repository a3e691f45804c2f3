#include "game/core/loading_script.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "engine/services/ads.hpp"

namespace game {

namespace detail_loading_script {

struct Route {
    std::string_view sceneName; ///< value of `Scene_Name`
    std::string_view scene;     ///< the scene it opens
};

constexpr Route kRoutes[] = {
    {"Selection", "Selection"},
    {"Mode1", "Mode1"},
    {"Mode2", "Mode1"},
    {"Mode3", "Mode1"},
    {"Mode4", "Mode4"},
    {"Mode5", "Mode5"},
    {"Studio", "Studio"},
};

} // namespace detail_loading_script

std::optional<std::string> routeFor(std::string_view sceneName) {
    for (const auto& r : detail_loading_script::kRoutes)
        if (r.sceneName == sceneName) return std::string(r.scene);
    return std::nullopt;
}

Sequence LoadingScript::loading() {
    engine().multiTouch = false;
    ads().showMrec();
    fillTo(barfill, 1, 4.5f);
    co_await wait(4.6);
    ads().showInterstitial();
    co_await wait(0.2);
    const std::string name = gm().Scene_Name;
    std::string scene;
    if (auto routed = routeFor(name)) {
        scene = *routed;
    } else {
        // An unknown name would leave the player on a full bar: go back to the mode list.
        log("Loading: no route for Scene_Name \"" + name + "\"; loading " + std::string(kFallbackRoute));
        scene = kFallbackRoute;
    }
    loadScene(scene);
    ads().hideMrec();
}

void LoadingScript::start() {
    // The engine says when a load fails; the old scene, this one, stays.
    loadFailed_ = engine().sceneLoadFailed.connect([this](const std::string& scene, const std::string&) { loadFailed(scene); });
    startSequence(loading());
}

void LoadingScript::loadFailed(const std::string& scene) {
    // The mode list first, then the menu; a scene that failed is not tried again.
    tried_.push_back(scene);
    for (std::string_view next : {kFallbackRoute, kLastRoute}) {
        if (std::find(tried_.begin(), tried_.end(), next) != tried_.end()) continue;
        log("Loading: scene \"" + scene + "\" did not load; loading " + std::string(next));
        loadScene(std::string(next));
        return;
    }
    log("Loading: scene \"" + scene + "\" did not load either; staying on the loading screen");
}

void registerLoadingScript(engine::Registry& registry) {
    registry.type<LoadingScript>("LoadingScript").field("barfill", &LoadingScript::barfill).check(&LoadingScript::checkLayout);
}

void registerLoadingManager(engine::Registry& registry) { registry.type<LoadingManager>("LoadingManager"); }

} // namespace game
