#include "game/studio/final_scene.hpp"

#include <string>

#include "engine/registry.hpp"

namespace game {

void FinalScene::AddMask(float x, float y) {
    // A stroke stamps often: restarting the sound each time would stutter.
    Object* sound = find("eatingsound");
    if (auto* a = engine::audioOf(sound); a && !a->playing) engine().playAudio(sound);
    Object* mask = find("DepthMask");
    if (!mask) return;
    Object* copy = engine().instantiate(mask, {x, y, 0});
    if (!copy) return;
    copy->setLocalEuler({0, 0, 0});
    // Its own name, so that lookups of "DepthMask" keep finding the original.
    copy->setName("DepthMask_" + std::to_string(++added_));
}

void registerFinalScene(engine::Registry& registry) {
    registry.type<FinalScene>("FinalScene")
        .handler("AddMask", &FinalScene::AddMask, {"x", "y"})
        .needs({"eatingsound", "DepthMask"});
}

} // namespace game
