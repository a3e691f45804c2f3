#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object.hpp"
#include "engine/strings.hpp"

namespace engine {

class Engine;

/// A loaded scene: owns its objects; indexes them by name.
class Scene {
public:
    Scene(Engine* engine, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    Engine* engine() const { return engine_; }

    /// Creates an object at the end of `parent`'s children (or as the last root).
    Object* create(std::string name, Object* parent = nullptr);
    const std::vector<Object*>& roots() const { return roots_; }

    /// The first object of that name that is active in the hierarchy, in
    /// hierarchy order; nullptr when none. Uses the name index.
    Object* find(std::string_view name);
    /// All objects of that name (any state), in creation order.
    const std::vector<Object*>* named(std::string_view name) const;
    /// A root object of that name (active or not).
    Object* root(std::string_view name) const;
    /// "/A/B/#1": from a root by names or child indices, active or not.
    Object* findPath(std::string_view path) const;
    size_t objectCount() const { return live_; }

    /// Marks an object and its subtree destroyed: detached, deactivated,
    /// out of the name index. Memory is kept until the scene is freed.
    void destroy(Object* o);
    /// Moves an object (a root) and its subtree into another scene.
    void transfer(Object* root, Scene& to);

    /// Objects carrying per-frame components, refreshed after structural changes.
    struct ComponentLists {
        std::vector<Object*> animators, particles, audio, scrollViews, grids;
    };
    const ComponentLists& componentLists();

    /// Visits every live object in hierarchy (preorder) order.
    template <class F> void forEach(F&& f) const {
        for (Object* r : roots_) visit(r, f);
    }

private:
    friend class Object;
    template <class F> static void visit(Object* o, F& f) {
        f(o);
        for (Object* c : o->children_) visit(c, f);
    }
    void indexName(Object* o);
    void unindexName(Object* o);
    void hierarchyChanged() { orderStale_ = true; componentsStale_ = true; }
    void refreshOrder();

    Engine* engine_;
    std::string name_;
    std::vector<std::unique_ptr<Object>> storage_;
    std::vector<Object*> roots_;
    std::unordered_map<std::string, std::vector<Object*>, StringHash, std::equal_to<>> byName_;
    size_t live_ = 0;
    bool orderStale_ = true;
    bool componentsStale_ = true;
    ComponentLists lists_;
};

} // namespace engine
