#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Stamps copies of the mask object "DepthMask" where the player has worked.
class FinalScene : public GameBehaviour {
public:
    /// A copy of "DepthMask" at world (x, y, 0), with the eating sound.
    void AddMask(float x, float y);
    int masksAdded() const { return added_; }

private:
    int added_ = 0;
};

void registerFinalScene(engine::Registry& registry);

} // namespace game
