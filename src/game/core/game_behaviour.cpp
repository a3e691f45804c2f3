#include "game/core/game_behaviour.hpp"

#include "engine/services/log.hpp"

namespace game {

void GameBehaviour::log(std::string line) const { engine().log().write(std::move(line)); }

} // namespace game
