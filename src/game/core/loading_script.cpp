#include "game/core/loading_script.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "engine/services/ads.hpp"
#include "game/core/scenes.hpp"

namespace game {

std::optional<std::string> routeFor(std::string_view sceneName) {
    const std::string_view scene = scenes::routed(sceneName);
    if (scene.empty()) return std::nullopt;
    return std::string(scene);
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
        log("Loading: no route for Scene_Name \"" + name + "\"; loading " + std::string(scenes::kFallbackRoute));
        scene = scenes::kFallbackRoute;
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
    for (std::string_view next : {scenes::kFallbackRoute, scenes::kLastRoute}) {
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
