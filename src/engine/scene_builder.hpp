#pragma once
// The scene loader's builder: private to the loader's files.
#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/components.hpp"
#include "engine/data_node.hpp"
#include "engine/math.hpp"
#include "engine/scene_template.hpp"
#include "engine/value.hpp"

namespace engine {

class Behaviour;
class Object;
class Registry;
class Resources;
class Scene;
class SceneHost;
struct TypeDesc;
struct TypeInfo;

namespace detail_loader {

using json = nlohmann::json;

struct LoadError {
    std::string message;
};

/// A reference to resolve once the whole scene exists.
struct PendingRef {
    Object* owner;
    std::string ownerPath;
    std::string path;
    std::function<void(Object*)> assign;
};

struct PendingTween {
    Object* target;
    std::string ownerPath;
    json data; ///< parameters applied: kept until every object exists
};

/// An object entry's keys and values in key order: a plain entry's own, or a
/// prefab instance's (the prefab's object, with the instance's keys over it).
using Entry = std::pair<std::string_view, DataNode>;
using Entries = std::vector<Entry>;

/// Builds one scene file into a scene: objects, components and behaviours in
/// file order, then the references once every object exists, then the tweens.
class Builder {
public:
    Builder(SceneHost& host, Registry& r, Resources& res, std::string file, Scene& scene, std::map<std::string, json>& prefabs)
        : host_(host), registry_(r), resources_(res), file_(std::move(file)), scene_(scene), prefabs_(prefabs) {}
    /// Builds the whole file into the scene; throws LoadError naming the fault.
    void buildRoot(const json& docJson);
    /// The fields set, the tweens started and the audio sources to start once
    /// the scene exists (for the scene's template).
    BuildRecord record_;

private:
    [[noreturn]] void fail(const std::string& objPath, const std::string& msg);

    // prefabs
    /// The entries of a prefab instance: the prefab's object read with the
    /// instance's parameters, the instance's own keys over it. A prefab whose
    /// object names a prefab again derives from it.
    /// `chain` receives the names of the prefabs the instance derives from.
    Entries expandPrefab(const Entries& inst, const std::string& where, int depth, std::vector<std::string>& chain);
    /// A prefab file, parsed once per loader.
    const json& prefab(const std::string& name, const std::string& where);

    // values
    Vec3 vec3(DataNode j, const std::string& where, const char* key, Vec3 def = {});
    Vec2 vec2(DataNode j, const std::string& where, const char* key);
    Color color(DataNode j, const std::string& where);
    Sprite sprite(DataNode j, const std::string& where);
    float num(DataNode j, const std::string& where, const char* key);
    /// A number within [lo, hi]; a value outside is a fault naming the key.
    float numIn(DataNode j, const std::string& where, const char* key, float lo, float hi);
    /// A whole number within [lo, hi] (never a float cast past int's range).
    int integer(DataNode j, const std::string& where, const char* key, int lo, int hi);
    bool boolean(DataNode j, const std::string& where, const char* key);
    std::string str(DataNode j, const std::string& where, const char* key);
    void allowKeys(DataNode j, const std::string& where, const char* what, std::initializer_list<std::string_view> keys);
    /// A value of a declared type; object references resolve later through `assign`.
    Value value(DataNode j, const TypeDesc& t, Object* owner, const std::string& where, const std::string& what,
                std::function<void(Object*)> assignRef);

    // objects
    /// `parentPath` is the parent's path, passed down rather than walked up.
    void buildObject(DataNode jin, Object* parent, const std::string& parentPath);
    /// A button's or an animation event's call; its references resolve later.
    Binding binding(DataNode b, Object& owner, const std::string& where);

    // components and tweens (scene_builder_components.cpp)
    void spriteRenderer(Object& o, DataNode v, const std::string& where);
    void text(Object& o, DataNode v, const std::string& where);
    void image(Object& o, DataNode v, const std::string& where);
    void canvas(Object& o, DataNode v, const std::string& where);
    void group(Object& o, DataNode v, const std::string& where);
    void rect(Object& o, DataNode v, const std::string& where);
    void collider(Object& o, DataNode v, const std::string& where);
    void mesh(Object& o, DataNode v, const std::string& where);
    void tweenList(Object& o, DataNode v, const std::string& where);
    void button(Object& o, DataNode v, const std::string& where);
    void scroll(Object& o, DataNode v, const std::string& where);
    void grid(Object& o, DataNode v, const std::string& where);
    void audio(Object& o, DataNode v, const std::string& where);
    void particles(Object& o, DataNode v, const std::string& where);
    void animator(Object& o, DataNode v, const std::string& where);
    void buildTween(const PendingTween& t);

    // behaviours and references
    void behaviours(Object& o, DataNode v, const std::string& where);
    void field(Object& o, Behaviour& raw, const TypeInfo& type, const std::string& fname, DataNode fv,
               const std::string& where);
    Object* resolve(Object* owner, const std::string& path, const std::string& where, const std::string& what);
    void resolveRefs();
    bool hasPendingBehaviour(Object& o, const TypeInfo& type);

    // Bindings live inside components (vectors that may move), so their
    // references are resolved by walking the same components again in order.
    struct BindingTarget { Object* owner; std::string where; std::string path; };
    struct BindingArgRef { Object* owner; std::string where; std::string path; size_t slot; };

    SceneHost& host_;
    Registry& registry_;
    Resources& resources_;
    std::string file_;
    Scene& scene_;
    std::map<std::string, json>& prefabs_;
    std::deque<PrefabParams> params_;   ///< one per prefab instance; nodes point into them
    static constexpr int kMaxDepth = 256;   ///< deepest nesting of objects a scene may have
    std::vector<std::string> prefabStack_; ///< prefabs being built around the current object
    int depth_ = 0;                        ///< nesting of the current object
    size_t objects_ = 0;                   ///< objects made so far
    std::deque<json> texts_;            ///< texts made by "${name}" substitution
    std::vector<PendingRef> refs_;
    std::vector<PendingRef> listRefs_;
    std::vector<size_t> listRefIndex_;
    std::vector<BindingTarget> bindingTargets_;
    std::vector<BindingArgRef> bindingArgRefs_;
    std::vector<PendingTween> tweens_;
};

} // namespace detail_loader
} // namespace engine
