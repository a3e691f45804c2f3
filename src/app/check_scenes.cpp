#include "app/check_scenes.hpp"

#include <ostream>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"

namespace app {

namespace detail_check_scenes {

/// One problem per name the behaviour looks up that the scene does not hold.
void checkNeeds(const engine::TypeInfo& type, const engine::Scene& scene, std::vector<std::string>& problems) {
    for (const engine::NameNeed& need : type.needs) {
        if (!need.appliesTo(scene.name())) continue;
        bool found = false;
        for (const std::string& n : need.anyOf) {
            const auto* objects = scene.named(n);
            found = found || (objects && !objects->empty());
        }
        if (found) continue;
        std::string names;
        for (size_t i = 0; i < need.anyOf.size(); ++i)
            names += (i ? " or \"" : "\"") + need.anyOf[i] + "\"";
        problems.push_back("looks up " + names + ", which the scene lacks");
    }
}

} // namespace detail_check_scenes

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
                    const engine::TypeInfo* type = b->type();
                    if (!type) continue;
                    std::vector<std::string> problems;
                    detail_check_scenes::checkNeeds(*type, scene, problems);
                    if (type->check) type->check(*b, problems);
                    for (const auto& p : problems)
                        result.faults.push_back(file + ": " + o->path() + ": " + type->name + ": " + p);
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
