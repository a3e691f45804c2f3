#include "game/studio/studio_button.hpp"

#include <string>

#include "engine/registry.hpp"
#include "game/studio/makeup_studio.hpp"

namespace game {

Sequence StudioButton::Studio_Btn() {
    playSound("Button_Sound");
    co_await wait(0.2);
    gm().Scene_Name = std::string(kStudioTheme);
    loadScene("Loading");
}

void registerStudioButton(engine::Registry& registry) {
    registry.type<StudioButton>("StudioButton").handler("Studio_Btn", &StudioButton::Studio_Btn).needs({"Button_Sound"});
}

} // namespace game
