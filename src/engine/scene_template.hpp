#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math.hpp"
#include "engine/tween/easing.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/value.hpp"

namespace engine {

class Behaviour;
class Object;
class Scene;
class SceneHost;
struct FieldInfo;
struct TypeInfo;

/// A scene tween as the loader read it, checked and ready to start.
struct TweenSpec {
    Object* target = nullptr;
    TweenProp prop = TweenProp::LocalPosition;
    Vec3 end;
    float duration = 0;
    std::optional<float> delay;
    std::optional<Ease> ease;
    std::optional<std::pair<int, LoopType>> loops;
    std::optional<std::string> id;
    bool paused = false;

    /// Starts the tween on `target` (or on `on` when given).
    void start(Tweens& tweens, Object* on = nullptr) const;
};

/// What the loader built for one scene file, besides the objects themselves:
/// the fields the file set on each behaviour (in the order it set them), the
/// tweens and the audio sources that start with the scene.
struct BuildRecord {
    std::vector<std::pair<Behaviour*, const FieldInfo*>> fieldsSet;
    std::vector<TweenSpec> tweens;
    std::vector<Object*> playOnAwake;
};

/// A scene file compiled once: every object with its transform, components
/// and behaviours (with the fields the file set), the tweens and the audio
/// that starts on load, references kept as object numbers. Instantiating it
/// builds the same scene as reading the file again, without any JSON.
class SceneTemplate {
public:
    SceneTemplate();
    ~SceneTemplate();
    SceneTemplate(SceneTemplate&&) noexcept;
    SceneTemplate& operator=(SceneTemplate&&) noexcept;

    /// Records `scene` as the loader has just built it (before any behaviour
    /// ran), with what the loader noted while building.
    static SceneTemplate capture(const Scene& scene, const BuildRecord& built);

    /// Creates the objects, behaviours and tweens into the empty `into`;
    /// `playOnAwake` receives the audio sources to start.
    void instantiate(SceneHost& host, Scene& into, std::vector<Object*>& playOnAwake) const;

    size_t objectCount() const { return objects_.size(); }

private:
    struct BehaviourRec {
        const TypeInfo* type = nullptr;
        bool enabled = true;
        std::vector<std::pair<const FieldInfo*, Value>> fields; ///< object references null, see refs
    };
    struct ObjectRec {
        int32_t parent = -1;              ///< index of the parent, -1 for a root
        std::unique_ptr<Object> holder;   ///< name, tag, active flag, transform and components
        std::vector<BehaviourRec> behaviours;
        std::vector<int32_t> refs;        ///< every object reference in walk order, -1 for none
    };
    std::vector<ObjectRec> objects_;
    struct TweenRec {
        TweenSpec spec; ///< target null: see `target`
        int32_t target = -1;
    };
    std::vector<TweenRec> tweens_;
    std::vector<int32_t> playOnAwake_;
};

} // namespace engine
