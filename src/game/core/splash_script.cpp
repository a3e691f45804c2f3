/*
 * Times the opening screen, from starting the adverts to loading the main menu.
 */
#include "game/core/splash_script.hpp"

#include "engine/registry.hpp"
#include "engine/services/ads.hpp"
#include "game/core/scenes.hpp"

namespace game {

Sequence SplashScript::splash() {
    ads().initialize();
    engine().multiTouch = false;
    fillTo(barfill, 1, 4.3f);
    // The banner comes at 4.0 seconds and the load at 4.5, so the 4.3-second bar has time to fill
    // first.
    co_await wait(4.0);
    ads().showBanner();
    co_await wait(0.5);
    loadScene(std::string(scenes::MainMenu));
    ads().showAppOpen();
}

void registerSplashScript(engine::Registry& registry) {
    registry.type<SplashScript>("SplashScript").field("barfill", &SplashScript::barfill).check(&SplashScript::checkLayout);
}

} // namespace game
