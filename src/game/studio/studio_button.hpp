#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The menu's studio button: opens the studio through the loading screen.
class StudioButton : public GameBehaviour {
public:
    Sequence Studio_Btn();
};

void registerStudioButton(engine::Registry& registry);

} // namespace game
