#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene_limits.hpp"

namespace engine {

class Registry;
class Resources;
class Scene;
class SceneHost;
class SceneTemplate;

/// Builds scenes from JSON files in assets/scenes (prefabs in assets/prefabs).
/// A file with an unknown key, type, field or handler, a reference that
/// resolves to nothing, or bad JSON is refused with one message naming the
/// file, the object path and the name or value at fault.
///
/// A scene file is read once: the first build compiles it into a template
/// (scene_template.hpp), and later builds of the same file with the same text
/// instantiate that template instead of reading the JSON again.
class SceneLoader {
public:
    /// The most objects one scene file may build (scene_limits.hpp).
    static constexpr size_t kMaxObjects = kMaxSceneObjects;

    SceneLoader(Registry& registry, Resources& resources);
    ~SceneLoader();

    /// Builds the scene `name` into `into` for `host` (the engine that will
    /// run it); false with `error` set on failure. Behaviours are created with
    /// their fields set; the engine registers them.
    bool build(SceneHost& host, const std::string& name, Scene& into, std::string& error);
    /// Builds from a JSON text (tests); `file` names it in messages. Always
    /// reads the JSON (no template is kept).
    bool buildFromText(SceneHost& host, const std::string& text, const std::string& file, Scene& into, std::string& error);

    /// Whether the next build of scene `name` instantiates its template: the
    /// file was built before and its text has not changed since.
    bool compiled(const std::string& name) const;

    /// Names of the scene files found in assets/scenes (stems), sorted.
    std::vector<std::string> sceneNames() const;
    std::filesystem::path scenesDir() const;
    /// Another folder of scene files, looked in after assets/scenes (a test
    /// host's own scenes); sceneNames() does not list them.
    void addScenesDir(std::filesystem::path dir) { extraDirs_.push_back(std::move(dir)); }
    /// The file of scene `name` in the first folder that has it; empty when none.
    std::filesystem::path sceneFile(const std::string& name) const;

private:
    Registry& registry_;
    Resources& resources_;
    std::vector<std::filesystem::path> extraDirs_;
    bool buildJson(SceneHost& host, const std::string& text, const std::string& file, Scene& into, std::string& error,
                   SceneTemplate* compiled);

    struct PrefabCache;
    std::unique_ptr<PrefabCache> prefabCache_;
    struct TemplateCache;
    std::unique_ptr<TemplateCache> templates_;
};

} // namespace engine
