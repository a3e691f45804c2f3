#pragma once
#include <cstdint>
#include <string>

#include "app/autoplay.hpp"

namespace app {

/// The built-in player's profile: on its first start it follows the menu's
/// offer, steps the avatar carousel to a portrait of its own choice, types
/// its name into the field and saves. After every tenth contest, once the
/// studio's visit is over, it opens the profile from the menu again and steps
/// to another portrait.
class ProfileDriver {
public:
    static constexpr int kRevisitEvery = 10;

    /// Acts on the menu's offer or the profile screen; false when it has
    /// nothing to do this frame (the road goes on).
    bool act(engine::Engine& engine, AutoplayRun& run);

private:
    enum class Step { Wait, Steps, Name, Save, Done };
    Step step_ = Step::Wait;
    bool offered_ = false;  ///< the offer was followed this run
    bool firstVisit_ = true; ///< this visit followed the offer (it types the name)
    int visitedAt_ = -1;    ///< contests played at the last visit
    int stepsLeft_ = -1;
    double at_ = 0;         ///< game time of the last action
    uint64_t rng_ = 0;      ///< the player's own draws
};

} // namespace app
