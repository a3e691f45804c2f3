#include "app/check_scenes.hpp"

#include <ostream>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"

namespace app {

SceneCheck checkScenes(engine::Registry& registry, engine::Resources& resources) {
    SceneCheck result;
    // A private engine with its built-in services: nothing here reaches the
    // player's store or the real adverts.
    engine::Engine scratch(registry, resources);
    engine::SceneLoader loader(registry, resources);
    for (const std::string& name : loader.sceneNames()) {
        ++result.scenes;
        const std::string file = (loader.scenesDir() / (name + ".json")).string();
        engine::Scene scene(&scratch, name);
        std::string error;
        if (!loader.build(scratch, name, scene, error)) {
            result.faults.push_back(error);
        } else {
            scene.forEach([&](engine::Object* o) {
                for (const auto& b : o->behaviours()) {
                    if (!b->type() || !b->type()->check) continue;
                    std::vector<std::string> problems;
                    b->type()->check(*b, problems);
                    for (const auto& p : problems)
                        result.faults.push_back(file + ": " + o->path() + ": " + b->type()->name + ": " + p);
                }
            });
        }
        // The loader may have started tweens and sounds on the scene's objects:
        // forget them before the scene goes.
        scratch.tweens().killScene(&scene);
        scratch.takeAudioEvents();
    }
    return result;
}

int runCheckScenes(engine::Registry& registry, engine::Resources& resources, std::ostream& out) {
    const SceneCheck r = checkScenes(registry, resources);
    for (const auto& f : r.faults) out << f << '\n';
    out << "check-scenes: " << r.scenes << (r.scenes == 1 ? " scene" : " scenes") << " in "
        << (resources.assetsDir() / "scenes").string() << ", "
        << (r.faults.empty() ? std::string("no faults") : std::to_string(r.faults.size()) + (r.faults.size() == 1 ? " fault" : " faults"))
        << '\n';
    return r.faults.empty() ? 0 : 1;
}

} // namespace app
