/*
 * Finds scene files by name, builds scenes from their JSON, and keeps a compiled template per file
 * so that an unchanged file is not parsed twice. build() reads the file's text on each call and
 * compares it with the text stored beside the template: if equal, the template is instantiated,
 * otherwise buildJson() parses the text, runs a Builder and captures a new template. Both ways end
 * by handing the audio sources noted during the build to the host. Parsed prefabs are kept in a
 * second cache that the builders share for the loader's lifetime.
 */
#include "engine/scene_loader.hpp"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/object.hpp"
#include "engine/regular_file.hpp"
#include "engine/resources.hpp"
#include "engine/scene_builder.hpp"
#include "engine/scene_host.hpp"
#include "engine/scene_template.hpp"

namespace engine {

// A named struct around the map lets the header declare the cache without including the JSON
// library.
struct SceneLoader::PrefabCache : std::map<std::string, nlohmann::json> {};

/// A compiled scene file with the text it was compiled from, by file path.
struct SceneLoader::TemplateCache {
    struct Compiled {
        // The exact text is kept, not a time or a hash, so any changed character, even whitespace,
        // causes a new build.
        std::string text;
        SceneTemplate scene;
    };
    std::map<std::string, Compiled, std::less<>> byFile;
};

SceneLoader::SceneLoader(Registry& registry, Resources& resources)
    : registry_(registry), resources_(resources), prefabCache_(std::make_unique<PrefabCache>()),
      templates_(std::make_unique<TemplateCache>()) {}

// Defined here because destroying the two unique_ptr members needs the complete cache types, which
// the header only declares.
SceneLoader::~SceneLoader() = default;

std::filesystem::path SceneLoader::scenesDir() const { return resources_.assetsDir() / "scenes"; }

std::vector<std::string> SceneLoader::sceneNames() const {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error_code overload, a folder that cannot be opened gives an empty iteration
    // instead of an exception, so the result is an empty list.
    for (auto& entry : std::filesystem::directory_iterator(scenesDir(), ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    // Directory iteration has no specified order; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

namespace detail_scene_loader {
/// Scene names come from data and the command line: only plain file stems
/// name a file, never a path.
bool plainName(const std::string& name) {
    // "level1" passes; "", "a/b" and "a..b" do not, the last because two dots in a row are refused
    // anywhere in the name.
    return !name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
           name.find("..") == std::string::npos;
}
} // namespace detail_scene_loader

std::filesystem::path SceneLoader::sceneFile(const std::string& name) const {
    if (!detail_scene_loader::plainName(name)) return {};
    std::error_code ec;
    auto p = scenesDir() / (name + ".json");
    // A file-system error counts as "not here" and the search moves on. The main folder is tried
    // first, so its scene hides one of the same name in an added folder.
    if (std::filesystem::is_regular_file(p, ec)) return p;
    for (const auto& dir : extraDirs_) {
        p = dir / (name + ".json");
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

namespace detail_scene_loader {
/// The whole file into `text`; false when it cannot be read or is not a
/// regular file (a FIFO in its place would block the load for ever). Every
/// load reads its file, to tell whether it changed.
bool readFile(const std::filesystem::path& path, std::string& text, std::string* error = nullptr) {
    return readRegularFile(path, text, error);
}
} // namespace detail_scene_loader

bool SceneLoader::compiled(const std::string& name) const {
    const std::filesystem::path path = sceneFile(name);
    if (path.empty()) return false;
    auto it = templates_->byFile.find(path.string());
    std::string text;
    // The cache lookup comes first, so a file that was never built is not read at all.
    return it != templates_->byFile.end() && detail_scene_loader::readFile(path, text) && text == it->second.text;
}

bool SceneLoader::build(SceneHost& host, const std::string& name, Scene& into, std::string& error) {
    if (!detail_scene_loader::plainName(name)) {
        error = "bad scene name \"" + name + "\"";
        return false;
    }
    std::filesystem::path path = sceneFile(name);
    // Nothing was found, so the path in the main folder is used to give the error message
    // something to point at.
    if (path.empty()) path = scenesDir() / (name + ".json");
    std::string text, why;
    if (!detail_scene_loader::readFile(path, text, &why)) {
        std::error_code ec;
        // symlink_status does not follow links, so a dangling link is reported as unreadable and
        // not as a missing scene.
        error = std::filesystem::exists(std::filesystem::symlink_status(path, ec))
                    ? "cannot read scene \"" + name + "\" (" + path.string() + "): " + why
                    : "no scene \"" + name + "\" (" + path.string() + ")";
        return false;
    }
    const std::string file = path.string();
    auto& cache = templates_->byFile;
    if (auto it = cache.find(file); it != cache.end() && it->second.text == text) {
        std::vector<Object*> playOnAwake;
        it->second.scene.instantiate(host, into, playOnAwake);
        for (Object* o : playOnAwake) host.playOnLoad(o);
        return true;
    }
    SceneTemplate compiled;
    if (!buildJson(host, text, file, into, error, &compiled)) return false;
    // Happens only after a successful build, and replaces the entry of an older text. The text can
    // be moved only now, since buildJson has finished reading it.
    cache.insert_or_assign(file, TemplateCache::Compiled{std::move(text), std::move(compiled)});
    return true;
}

bool SceneLoader::buildFromText(SceneHost& host, const std::string& text, const std::string& file, Scene& into,
                                std::string& error) {
    return buildJson(host, text, file, into, error, nullptr);
}

bool SceneLoader::buildJson(SceneHost& host, const std::string& text, const std::string& file, Scene& into,
                            std::string& error, SceneTemplate* compiled) {
    detail_loader::json doc;
    try {
        doc = detail_loader::json::parse(text);
    } catch (const std::exception& ex) {
        error = file + ": not valid JSON: " + ex.what();
        return false;
    }
    detail_loader::Builder b(host, registry_, resources_, file, into, *prefabCache_);
    try {
        b.buildRoot(doc);
    } catch (const detail_loader::LoadError& e) {
        // A LoadError already carries its full message; other exceptions get the file name put in
        // front.
        error = e.message;
        return false;
    } catch (const std::exception& ex) {
        error = file + ": " + ex.what();
        return false;
    }
    // The capture comes before any audio is started, so the template records the scene as built.
    // It is skipped for buildFromText, which passes null.
    if (compiled) *compiled = SceneTemplate::capture(into, b.record_);
    for (Object* o : b.record_.playOnAwake) host.playOnLoad(o);
    return true;
}

} // namespace engine
