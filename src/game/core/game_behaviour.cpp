#include "game/core/game_behaviour.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "engine/services/log.hpp"

namespace game {

Object* GameBehaviour::find(std::string_view name) const { return findFirst({name}); }

Object* GameBehaviour::findFirst(std::initializer_list<std::string_view> names) const {
    for (std::string_view n : names)
        if (Object* o = engine().find(n)) return o;
    // The step that wanted it does nothing; say so once, not every frame.
    std::string what;
    for (std::string_view n : names) what += (what.empty() ? "\"" : " or \"") + std::string(n) + "\"";
    const engine::Scene* scene = engine().scene();
    engine().log().writeOnce(std::string(type() ? type()->name : "a behaviour") + ": no active object " + what +
                             " in scene \"" + (scene ? scene->name() : std::string()) + "\"");
    return nullptr;
}

void GameBehaviour::log(std::string line) const { engine().log().write(std::move(line)); }

} // namespace game
