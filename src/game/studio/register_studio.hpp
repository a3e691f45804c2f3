#pragma once

namespace engine { class Registry; }

namespace game {

/// The make-up studio's behaviours: the mixing bowl, the masks,
/// the bridal panels, the studio controller and the menu's studio button.
void registerStudio(engine::Registry& registry);

} // namespace game
