#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The first scene: starts the advert service, fills the bar, shows a banner
/// and opens the main menu with an app-open advert.
class SplashScript : public GameBehaviour {
public:
    Object* barfill = nullptr; ///< its image is the loading bar

    void checkLayout(std::vector<std::string>& problems) const {
        if (!engine::imageOf(barfill)) problems.push_back("barfill has no image");
    }

    void start() override { startSequence(splash()); }

private:
    Sequence splash();
};

void registerSplashScript(engine::Registry& registry);

} // namespace game
