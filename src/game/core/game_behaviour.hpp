#pragma once
#include <string>
#include <string_view>

#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"

namespace game {

using engine::Ease;
using engine::Object;
using engine::Sequence;
using engine::Sprite;
using engine::TweenProp;
using engine::TweenRef;
using engine::Vec3;
using engine::wait;

/// Base of the game's behaviours: the steps the screens are written in.
/// Every helper is null-safe: a missing object or component does nothing.
/// The services are declared only: a file that uses one includes its header.
class GameBehaviour : public engine::Behaviour {
public:
    /// Called with the behaviour and each name or path it looks up (found or
    /// not), when set: the tests check every lookup against the registration.
    using LookupAudit = void (*)(const GameBehaviour& who, std::string_view nameOrPath);
    static void setLookupAudit(LookupAudit audit);

protected:
    GameManager& gm() const { return GameManager::Instance(); }
    engine::Prefs& prefs() const { return engine().prefs(); }
    engine::Ads& ads() const { return engine().ads(); }
    engine::Random& random() const { return engine().random(); }
    void log(std::string line) const;

    /// The first active object of that name, looked up now. A miss is logged
    /// once per behaviour type, name and scene (game_behaviour.cpp).
    Object* find(std::string_view name) const;
    /// The first of `names` found now (a lookup with fallbacks); a miss of
    /// them all is logged like find's.
    Object* findFirst(std::initializer_list<std::string_view> names) const;
    /// The object at `path` ("/Canvas/NoVideo", active or not), looked up now;
    /// a miss is logged once, as find's is. Declared in `.needs` as the path.
    Object* findPath(std::string_view path) const;
    void loadScene(std::string name) const { engine().loadScene(std::move(name)); }

    // Tweens (default easing unless the caller chains .ease()).
    TweenRef moveLocal(Object* o, Vec3 to, float seconds) const { return engine().tweens().to(o, TweenProp::LocalPosition, to, seconds); }
    TweenRef moveWorld(Object* o, Vec3 to, float seconds) const { return engine().tweens().to(o, TweenProp::Position, to, seconds); }
    TweenRef moveLocalX(Object* o, float x, float seconds) const { return engine().tweens().to(o, TweenProp::LocalX, x, seconds); }
    TweenRef moveLocalY(Object* o, float y, float seconds) const { return engine().tweens().to(o, TweenProp::LocalY, y, seconds); }
    TweenRef scaleTo(Object* o, Vec3 to, float seconds) const { return engine().tweens().to(o, TweenProp::Scale, to, seconds); }
    TweenRef scaleXTo(Object* o, float x, float seconds) const { return engine().tweens().to(o, TweenProp::ScaleX, x, seconds); }
    TweenRef fadeGroup(Object* o, float alpha, float seconds) const { return engine().tweens().to(o, TweenProp::GroupAlpha, alpha, seconds); }
    TweenRef fillTo(Object* o, float fill, float seconds) const { return engine().tweens().to(o, TweenProp::FillAmount, fill, seconds); }
    void playTweens(std::string_view id) const { engine().tweens().play(id); }
    void pauseTweens(std::string_view id) const { engine().tweens().pause(id); }

    // Sound and particles
    void playSound(std::string_view name) const { engine().playAudio(find(name)); }
    void stopSound(std::string_view name) const { engine().stopAudio(find(name)); }
    void playParticles(Object* o) const { engine().playParticles(o); }
    void stopParticles(Object* o) const { engine().stopParticles(o); }

    // Objects
    static void show(Object* o) { engine::setActive(o, true); }
    static void hide(Object* o) { engine::setActive(o, false); }
    static Object* child(Object* o, size_t i) { return engine::childOf(o, i); }
    static void setText(Object* o, std::string s) { engine::setText(o, std::move(s)); }
    static void setRendererEnabled(Object* o, bool on) {
        if (auto* r = engine::spriteOf(o)) r->enabled = on;
    }

private:
    /// Logs a lookup that found nothing, once per behaviour type, lookup and scene.
    void missed(const std::string& what) const;
};

} // namespace game
