#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "app/autoplay.hpp"
#include "app/autoplay_wheel.hpp"
#include "app/autoplay_profile.hpp"

namespace app {

/// The built-in player's road to a contest: on the main menu it presses Play
/// once the entrance is over, on the mode list a random mode, on the versus
/// screen the start control once it has slid in. Splash and loading screens
/// need nothing. A full player calls `act` every frame and plays the styling
/// stage itself while `inStylingStage` is true.
class RoadDriver {
public:
    /// Acts on the screen on show; false when it is not a screen of the road.
    bool act(engine::Engine& engine, AutoplayRun& run);
    static bool inStylingStage(const engine::Engine& engine);
    /// The mode pressed on the last visit of the mode list ("" before).
    const std::string& mode() const { return mode_; }

private:
    std::string scene_;     ///< the scene seen last frame
    double since_ = 0;      ///< game time when it was first seen
    bool done_ = false;     ///< this visit's press was made
    std::string mode_;
    bool shotModes_ = false; ///< the mode list's screenshot is taken
    ProfileDriver profile_; ///< the first start's profile, before the road
    uint64_t rng_ = 0;      ///< the player's own draws, seeded from the game's
    WheelDriver wheel_;     ///< the surprise route of every fifth contest
};

/// A player that goes along the road and stops at the styling stage (it does
/// not finish contests on its own).
std::unique_ptr<Player> makeRoadPlayer();

} // namespace app
