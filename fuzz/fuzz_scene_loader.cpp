/*
 * Builds a scene, and optionally a prefab, from the input with the real loader and the registered
 * game types. World is made once per process, and its scratch assets folder, registry, resources
 * and engine are shared by all inputs. sceneLoader writes or removes Fuzz.json, builds into a
 * scene of its own and runs the types' checks on the result. A refused input is fine as long as
 * the loader says why.
 */
#include "fuzz_targets.hpp"

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene.hpp"
#include "engine/scene_loader.hpp"
#include "game/register.hpp"

namespace fuzz {

namespace detail_fuzz_scene {

// A scratch assets folder: the shipped one's folders linked in, and a prefabs
// folder holding links to the shipped prefabs plus the input's own Fuzz.json.
struct World {
    std::filesystem::path assets;
    engine::Registry registry;
    std::unique_ptr<engine::Resources> resources;
    std::unique_ptr<engine::Engine> engine;

    World() {
        namespace fs = std::filesystem;
        std::string pattern = (fs::temp_directory_path() / "runway-fuzz-scene-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        assets = pattern;
        const fs::path shipped = RUNWAY_ASSETS_DIR;
        for (const auto& entry : fs::directory_iterator(shipped)) {
            // Linked whole, this folder would send the writes of Fuzz.json into the shipped
            // prefabs; a real folder with a link for each entry keeps them in the scratch folder.
            if (entry.path().filename() == "prefabs") continue;
            fs::create_symlink(entry.path(), assets / entry.path().filename());
        }
        fs::create_directory(assets / "prefabs");
        for (const auto& entry : fs::directory_iterator(shipped / "prefabs"))
            fs::create_symlink(entry.path(), assets / "prefabs" / entry.path().filename());
        game::registerGame(registry);
        resources = std::make_unique<engine::Resources>(assets);
        engine = std::make_unique<engine::Engine>(registry, *resources);
    }
    ~World() {
        // The engine was built on the resources, so it goes first.
        engine.reset();
        resources.reset();
        std::error_code ec;
        std::filesystem::remove_all(assets, ec); // the links only, not what they point to
    }
};

World& world() {
    static World w;
    return w;
}

} // namespace detail_fuzz_scene

std::string sceneLoader(std::string_view input) {
    detail_fuzz_scene::World& w = detail_fuzz_scene::world();
    static constexpr std::string_view kSplit = "\n%%prefab\n";
    const size_t split = input.find(kSplit);
    // Without a separator split is npos and substr takes the whole input. With a one-character
    // scene split is 1, and the prefab text starts at 1 + 10, past the separator and both its
    // newlines.
    const std::string scene(input.substr(0, split));
    const auto prefabFile = w.assets / "prefabs" / "Fuzz.json";
    if (split != std::string_view::npos) {
        const std::string_view prefab = input.substr(split + kSplit.size());
        std::ofstream(prefabFile, std::ios::binary).write(prefab.data(), static_cast<std::streamsize>(prefab.size()));
    } else {
        std::error_code ec;
        // Removes the prefab file an earlier input left, so that this one does not find it; a file
        // that is not there is no error.
        std::filesystem::remove(prefabFile, ec);
    }

    std::string why;
    {
        engine::SceneLoader loader(w.registry, *w.resources);
        engine::Scene into(w.engine.get(), "Fuzz");
        std::string error;
        if (!loader.buildFromText(*w.engine, scene, "Fuzz.json", into, error)) {
            if (error.empty()) why = "a refused scene has no message";
        } else {
            // What --check-scenes asks of a built scene must hold up too.
            into.forEach([&](engine::Object* o) {
                for (const auto& b : o->behaviours()) {
                    const engine::TypeInfo* type = b->type();
                    std::vector<std::string> problems;
                    if (type && type->check) type->check(*b, problems);
                }
            });
        }
        // The engine outlives this scene, so the scene's tweens are ended before into is destroyed
        // at the close of the block.
        w.engine->tweens().killScene(&into);
        w.engine->takeAudioEvents();
    }
    return why;
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::sceneLoader)
#endif
