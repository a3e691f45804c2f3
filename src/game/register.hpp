#pragma once

namespace engine { class Registry; }

namespace game {

/// Registers every behaviour type and enumeration of the game by name.
void registerGame(engine::Registry& registry);

} // namespace game
