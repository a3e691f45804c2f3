#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math.hpp"
#include "engine/sprite.hpp"
#include "engine/value.hpp"

namespace engine {

class Object;
class Behaviour;
struct HandlerInfo;
struct TypeInfo;

/// A scene binding: a handler of a behaviour type on an object, with arguments.
struct Binding {
    Object* target = nullptr;
    std::string behaviour;            ///< behaviour type name on `target`, as the data writes it
    const HandlerInfo* handler = nullptr;
    ValueList args;
    /// The type named by `behaviour`, resolved by the loader so a click compares
    /// pointers; a binding built in code may leave it empty (looked up by name).
    const TypeInfo* type = nullptr;
};

struct SpriteRenderer {
    Sprite sprite = nullptr;
    /// Drawn in place of `sprite` when set: the same thing in another look (the
    /// rival's hair in her own colour). `sprite` stays what the game chose.
    Sprite art = nullptr;
    Color color;
    bool flipX = false;
    int sortingOrder = 0;
    bool enabled = true;
};

struct Text {
    enum class Align : uint8_t { Left, Center, Right };
    std::string text;
    float fontSize = 48; ///< in the object's local units (canvas pixels under a canvas)
    Color color{0.24f, 0.13f, 0.27f, 1};
    Align align = Align::Center;
    bool bold = false;
    int sortingOrder = 0;
    bool enabled = true;
};

struct Image {
    Sprite sprite = nullptr;
    Color color;
    float fillAmount = 1;   ///< horizontal fill from the left, 0..1
    bool hasCrop = false;   ///< draw only `crop` (sprite pixels x, y, w, h)
    float crop[4] = {0, 0, 0, 0};
    bool preserveAspect = true;
    bool raycastTarget = true;
    bool enabled = true;
};

/// Marks the root of an interface canvas: its subtree draws above the world,
/// in hierarchy order, in canvas pixels.
struct Canvas {
    int sortingOrder = 0;
};

struct CanvasGroup {
    float alpha = 1;
};

struct RectTransform {
    Vec2 size{100, 100}; ///< in the parent's local units; the anchored position is the local position
};

struct Button {
    bool interactable = true;
    bool enabled = true;
    std::vector<Binding> onClick;
};

struct ScrollView {
    float horizontal = 0; ///< normalised position, 0 = left end
    float vertical = 0;   ///< normalised position, 0 = bottom end
    Vec2 velocity;  ///< content units per second: the finger's recent speed, then the flick's
    Vec2 dragMoved; ///< how far a drag moved the content since the last step
    bool tracking = false; ///< a drag is measuring the finger's speed
    bool allowHorizontal = true;
    bool allowVertical = false;
    Object* content = nullptr; ///< moved by the normalised positions
    Vec2 viewport{1080, 300}; ///< visible size in the scroll view's local units
};

struct GridLayout {
    enum class Axis : uint8_t { Horizontal, Vertical };
    enum class Constraint : uint8_t { Flexible, FixedColumnCount, FixedRowCount };
    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 1;
};

struct AudioSource {
    std::string clip;
    bool loop = false;
    bool playOnAwake = false;
    bool ignoreListenerPause = false;
    float volume = 1;
    float clipLength = 0; ///< seconds; a non-looping clip stops by itself after it (0 = until stopped)
    // run-time
    bool playing = false;
    double position = 0; ///< seconds played of the clip
};

/// The global audio listener.
struct AudioListener {
    bool paused = false;
    float volume = 1;
};

struct ParticleSystem {
    // look and emission (scene data)
    Sprite sprite = nullptr;
    Color color;
    float duration = 1;      ///< seconds of emission per play
    bool loop = false;
    float rate = 20;         ///< particles per second while emitting
    int burst = 0;           ///< particles emitted at once on play
    float lifetime = 1;
    float speed = 2;         ///< world units per second
    float spreadDeg = 360;   ///< emission cone around `directionDeg`
    float directionDeg = 90;
    float gravity = 0;       ///< world units per second², downwards
    float size = 0.3f;       ///< world units
    int maxParticles = 64;
    int sortingOrder = 100;
    // run-time
    struct Particle { Vec3 pos; Vec3 vel; float age, life; };
    bool playing = false;
    float elapsed = 0;
    float emitCarry = 0;
    uint32_t seed = 12345;
    std::vector<Particle> particles;
};

struct AnimationClip {
    struct Event {
        float time = 0;
        Binding binding;
    };
    std::string name;
    float length = 1;
    bool loop = false;
    std::vector<Event> events;
};

struct Animator {
    bool enabled = true;
    std::vector<std::pair<std::string, int>> intParams;
    std::vector<AnimationClip> clips;
    int current = 0;   ///< clip playing (index), -1 none
    float time = 0;
    bool fresh = true; ///< the clip has not stepped yet (its events at time 0 are due)
    /// Starts clip `clip` from its beginning (its events at time 0 are due
    /// again); false, and nothing changes, for a clip it does not have.
    bool play(int clip) {
        if (clip < 0 || clip >= int(clips.size())) return false;
        current = clip;
        time = 0;
        fresh = true;
        return true;
    }
    int setInt(const std::string& name, int v) {
        for (auto& [k, val] : intParams) if (k == name) return val = v;
        intParams.emplace_back(name, v);
        return v;
    }
    int getInt(const std::string& name) const {
        for (auto& [k, val] : intParams) if (k == name) return val;
        return 0;
    }
};

struct BoxCollider {
    bool enabled = true;
    Vec3 size{1, 1, 1};
    Vec3 center;
};

struct MeshRenderer {
    bool enabled = true;
};

} // namespace engine
