#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The scene the loading screen opens for a `Scene_Name` (the route table of
/// core/scenes.hpp, first match wins); nothing for a name outside it.
std::optional<std::string> routeFor(std::string_view sceneName);

/// The "Loading" scene: medium rectangle, a timed bar, an interstitial, then
/// the scene that `Scene_Name` routes to. A scene that fails to load is
/// logged and replaced by the mode list, and that by the main menu.
class LoadingScript : public GameBehaviour {
public:
    Object* barfill = nullptr; ///< its image is the loading bar

    void checkLayout(std::vector<std::string>& problems) const {
        if (!engine::imageOf(barfill)) problems.push_back("barfill has no image");
    }

    void start() override;

private:
    Sequence loading();
    /// The next place to try after `scene` failed to load.
    void loadFailed(const std::string& scene);
    engine::ScopedConnection loadFailed_;
    std::vector<std::string> tried_; ///< scenes that failed to load, in order
};

/// Carried by loading scenes; does nothing.
class LoadingManager : public GameBehaviour {};

void registerLoadingScript(engine::Registry& registry);
void registerLoadingManager(engine::Registry& registry);

} // namespace game
