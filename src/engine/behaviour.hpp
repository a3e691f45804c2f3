#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/nav.hpp"
#include "engine/sequence.hpp"

namespace engine {

class Engine;
class Object;
struct TypeInfo;

struct PointerEvent {
    Vec3 world;     ///< pointer in world units
    Vec2 canvas;    ///< pointer in canvas pixels (1080 × 1920, origin centre, y up)
    Vec2 delta;     ///< canvas pixels moved since the last event
};

/// Text typed in the window, delivered to the behaviour that has the text focus.
struct TextInput {
    enum class Key : uint8_t { None, Backspace, Submit };
    std::string text; ///< UTF-8 characters typed (empty for an editing key)
    Key key = Key::None;
};

/// Base of every behaviour. Handlers are called by the engine at fixed moments;
/// timed sequences started here end when the behaviour is destroyed or its
/// object is deactivated.
class Behaviour {
public:
    virtual ~Behaviour();

    /// When the behaviour is created (before any start).
    virtual void awake() {}
    /// When the scene starts (before the first update), or the first frame the
    /// behaviour is live after being added or enabled.
    virtual void start() {}
    virtual void update(float dt) { (void)dt; }
    virtual void pointerDown(const PointerEvent&) {}
    virtual void pointerDrag(const PointerEvent&) {}
    virtual void pointerUp(const PointerEvent&) {}
    /// Receives pointer events (when the object itself has no button).
    virtual bool wantsPointer() const { return false; }
    /// Typed text or an editing key, while this behaviour has the text focus.
    virtual void textInput(const TextInput&) {}
    /// A key or pad press while the focus is on this behaviour's object or
    /// inside it: true when it used the key (the focus then stays put).
    virtual bool navigate(NavKey) { return false; }
    /// Whether its object can take the focus without a button: Enter picks
    /// it up as a press would, the arrows move it, Enter puts it down.
    virtual bool focusable() const { return false; }
    virtual void onDestroy() {}

    Object* object() const { return object_; }
    Engine& engine() const { return *engine_; }
    const TypeInfo* type() const { return type_; }
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }
    bool started() const { return started_; }
    bool destroyed() const { return destroyed_; }
    /// True when enabled, not destroyed and its object is active in the hierarchy.
    bool live() const;

    /// Starts a timed sequence owned by this behaviour: it runs at once up to
    /// its first wait. The handle stops that one sequence.
    SequenceHandle startSequence(Sequence seq);
    /// Ends every timed sequence of this behaviour.
    void stopAllSequences();
    size_t runningSequences();

    /// A token that expires when the behaviour is destroyed (for late callbacks).
    std::weak_ptr<void> lifetime() const { return alive_; }

private:
    friend class Engine;
    friend class SequenceHandle;
    /// The running sequence started with that id (null: ended or stopped).
    Sequence::Handle sequenceWithId(uint64_t id);
    void stopSequence(uint64_t id);
    friend class Object;
    void sweep();
    Engine* engine_ = nullptr;
    Object* object_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool started_ = false;
    bool destroyed_ = false;
    std::vector<Sequence::Handle> sequences_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace engine
