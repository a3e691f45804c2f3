#include "game/core/loading_script.hpp"

#include "engine/registry.hpp"
#include "engine/services/ads.hpp"

namespace game {

std::optional<std::string> routeFor(std::string_view sceneName) {
    if (sceneName == "Selection") return "Selection";
    if (sceneName == "Mode1" || sceneName == "Mode2" || sceneName == "Mode3") return "Mode1";
    if (sceneName == "Mode4") return "Mode4";
    if (sceneName == "Mode5") return "Mode5";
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
    if (auto scene = routeFor(name)) {
        loadScene(*scene);
    } else {
        // An unknown name would leave the player on a full bar: go back to the mode list.
        log("Loading: no route for Scene_Name \"" + name + "\"; loading " + std::string(kFallbackRoute));
        loadScene(std::string(kFallbackRoute));
    }
    ads().hideMrec();
}

void registerLoadingScript(engine::Registry& registry) {
    registry.type<LoadingScript>("LoadingScript").field("barfill", &LoadingScript::barfill).check(&LoadingScript::checkLayout);
}

void registerLoadingManager(engine::Registry& registry) { registry.type<LoadingManager>("LoadingManager"); }

} // namespace game
