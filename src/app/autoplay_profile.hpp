#pragma once
#include <cstdint>
#include <string>

#include "app/autoplay.hpp"

namespace app {

/// The built-in player's profile: on its first start it follows the menu's
/// offer, steps the avatar carousel to a portrait of its own choice, types
/// its name into the field and saves. Later starts leave the profile alone.
class ProfileDriver {
public:
    /// Acts on the menu's offer or the profile screen; false when it has
    /// nothing to do this frame (the road goes on).
    bool act(engine::Engine& engine, AutoplayRun& run);

private:
    enum class Step { Wait, Steps, Name, Save, Done };
    Step step_ = Step::Wait;
    bool offered_ = false;  ///< the offer was followed this run
    int stepsLeft_ = -1;
    double at_ = 0;         ///< game time of the last action
    uint64_t rng_ = 0;      ///< the player's own draws
};

} // namespace app
