#pragma once

namespace engine { class Registry; }

namespace game {

/// The profile screen's behaviours: the carousel, the pagers, the drag
/// slider, the name field, the screen and the menu's profile button.
void registerProfile(engine::Registry& registry);

} // namespace game
