#pragma once
#include <memory>

namespace engine {

class Behaviour;
class Object;
class Tweens;
struct TypeInfo;

/// What building a scene needs from the engine that will run it. The scene
/// loader, its builder and the scene template are handed this and nothing
/// else, so the flow runs one way: file, template, objects, engine.
class SceneHost {
public:
    /// Gives `o` the behaviour `b` of type `type`, bound to this host but not
    /// yet registered (the load registers the scene's behaviours in order);
    /// returns it, for its fields.
    virtual Behaviour& attach(Object& o, std::unique_ptr<Behaviour> b, const TypeInfo* type) = 0;
    /// Where the scene's tweens start.
    virtual Tweens& sceneTweens() = 0;
    /// Starts an audio source that plays as its scene loads.
    virtual void playOnLoad(Object* o) = 0;

protected:
    ~SceneHost() = default;
};

} // namespace engine
