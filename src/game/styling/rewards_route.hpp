#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The rewards control of the judging: hands the contest's totals and the
/// rival's display name (from the scene's RivalRoster) to the result screen
/// and opens it.
class RewardsRoute : public GameBehaviour {
public:
    Object* Controller = nullptr;         ///< the styling controller (its judged totals)

    void Rewards();

    /// The display name of a rival portrait; the fallback name when it has none.
    std::string rivalName(const std::string& icon) const;
    void checkLayout(std::vector<std::string>& problems) const;

private:
    bool pressed_ = false;
};

void registerRewardsRoute(engine::Registry& registry);

} // namespace game
