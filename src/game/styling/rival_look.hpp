#pragma once
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Makes the rival on the stage the woman of her portrait ("RandomCharIcon"):
/// her model draws the roster's body of that rival (skin tone and hair colour)
/// and her drawn hair style in that rival's hair colour. Only the art
/// changes: the sprites the stage drew stay what they are.
class RivalLook : public GameBehaviour {
public:
    void update(float dt) override;

private:
    Sprite hairDrawn_ = nullptr; ///< the hair sprite whose art was last chosen
    bool bodyDone_ = false;
};

void registerRivalLook(engine::Registry& registry);

} // namespace game
