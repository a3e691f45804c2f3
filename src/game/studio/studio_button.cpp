#include "game/studio/studio_button.hpp"

#include <string>

#include "engine/registry.hpp"
#include "game/studio/makeup_studio.hpp"
#include "game/core/scenes.hpp"

namespace game {

Sequence StudioButton::Studio_Btn() {
    playSound("Button_Sound");
    co_await wait(0.2);
    gm().Scene_Name = std::string(scenes::Studio); // its route: the theme word is set by the studio itself
    loadScene(std::string(scenes::Loading));
}

void registerStudioButton(engine::Registry& registry) {
    registry.type<StudioButton>("StudioButton").handler("Studio_Btn", &StudioButton::Studio_Btn).needs({"Button_Sound"});
}

} // namespace game
