/*
 * Applies small effects to scene objects on behalf of bound events: sounds, particles, sprites,
 * colliders, scales, moves and links. The delayed operations are sequences that wait first and
 * then look their object up through due(), so a name is resolved at the moment of the effect. If
 * the object is there but has no suitable component, most of them report it through lacks() and
 * change nothing. The tween operations resolve the name at the call and leave the delay to the
 * tween. Registration at the end ties the methods to the names and argument names that scenes use.
 */
#include "game/presentation/helper.hpp"

#include <string>

#include "engine/registry.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "game/presentation/small_effects.hpp"
#include "game/presentation/drag.hpp"

namespace game {

// Instance is taken only while it is free, but a further Helper still fills in its own links.
void Helper::awake() {
    if (!Instance) Instance = this;
    // The built-in addresses are deployment settings, shared with the menu's links.
    const engine::LinkSettings& s = engine().linkSettings();
    // A link set in the scene wins; the settings fill in empty ones.
    if (RateLink.empty()) RateLink = s.detailsUrl();
    if (PolicyLink.empty()) PolicyLink = s.makerPolicyUrl();
    if (MoreGameLink.empty()) MoreGameLink = s.developerUrl();
}

// Only the Helper that holds Instance clears it. Others already awake do not move up, so it stays
// null until another one wakes.
void Helper::onDestroy() {
    if (Instance == this) Instance = nullptr;
}

// The message is built from operation, object and component, so different misses give different
// lines.
void Helper::lacks(std::string_view op, std::string_view name, std::string_view component) const {
    engine().log().writeOnce("Helper: " + std::string(op) + ": \"" + std::string(name) + "\" has no " +
                             std::string(component));
}

// Takes the name by value, as the sequences below do: the coroutine keeps its own copy across the
// wait, when the caller's string may be gone.
Sequence Helper::PlaySound(std::string s_name, float s_time) {
    co_await wait(s_time);
    Object* o = due(s_name);
    if (!o) co_return;
    auto* a = engine::audioOf(o);
    if (!a) lacks("PlaySound", s_name, "audio source");
    else if (!a->playing) engine().playAudio(o); // a playing sound goes on from where it is
}

// Does not ask whether the sound is playing; what is tested is that the object has an audio
// source.
Sequence Helper::StopSound(std::string s_name, float s_time) {
    co_await wait(s_time);
    Object* o = due(s_name);
    if (!o) co_return;
    if (!engine::audioOf(o)) lacks("StopSound", s_name, "audio source");
    else engine().stopAudio(o);
}

// The component is tested first, so that a name bound to the wrong object shows up in the log.
Sequence Helper::PlayParticle(std::string p_name, float p_time) {
    co_await wait(p_time);
    Object* o = due(p_name);
    if (!o) co_return;
    if (!engine::particlesOf(o)) lacks("PlayParticle", p_name, "particle system");
    else playParticles(o);
}

// Mirrors PlayParticle, with the same lookup after the wait and the same report.
Sequence Helper::StopParticle(std::string p_name, float p_time) {
    co_await wait(p_time);
    Object* o = due(p_name);
    if (!o) co_return;
    if (!engine::particlesOf(o)) lacks("StopParticle", p_name, "particle system");
    else stopParticles(o);
}

// Changes the order on the named object's own sprite renderer; children are not visited.
Sequence Helper::SetSortingOrder(std::string s_name, int SortingOrder, float s_time) {
    co_await wait(s_time);
    Object* o = due(s_name);
    if (!o) co_return;
    if (auto* r = engine::spriteOf(o)) r->sortingOrder = SortingOrder;
    else lacks("SetSortingOrder", s_name, "sprite renderer");
}

// Attaches the behaviour when the wait is over. It needs no component on the object, so a failed
// lookup is the one case that skips it.
Sequence Helper::AddScaleBtn(std::string name, float time) {
    co_await wait(time);
    if (Object* o = due(name)) engine().addBehaviour<ScaleBtnEffect>(o);
}

// Makes the object draggable from the end of the wait on; Drag then returns it to its pressed
// position on release.
Sequence Helper::AddDrag(std::string name, float time) {
    co_await wait(time);
    if (Object* o = due(name)) engine().addBehaviour<Drag>(o);
}

Sequence Helper::SetAlphaColor(std::string name, float time, float alpha) {
    co_await wait(time);
    Object* o = due(name);
    if (!o) co_return;
    // Replaces the whole colour, not just the alpha: 0.5 gives {1, 1, 1, 0.5}, and an earlier tint
    // is lost.
    if (auto* r = engine::spriteOf(o)) r->color = {1, 1, 1, alpha};
    else lacks("SetAlphaColor", name, "sprite renderer");
}

// Looks for a box collider; an object with another kind of collider is reported as lacking one.
Sequence Helper::enable_disable_collider(std::string name, bool flag, float time) {
    co_await wait(time);
    Object* o = due(name);
    if (!o) co_return;
    if (auto* c = o->get<engine::BoxCollider>()) c->enabled = flag;
    else lacks("enable_disable_collider", name, "box collider");
}

Sequence Helper::enable_disable_objects(Object* go, bool flag, float time) {
    co_await wait(time);
    // Tested after the wait, since the object may be destroyed in the meantime. It arrives as a
    // pointer and not by name, so due() cannot report the miss.
    if (!go || go->destroyed()) {
        engine().log().writeOnce("Helper: enable_disable_objects: no object to switch");
        co_return;
    }
    go->setActive(flag);
}

// Acts at once, so unlike the sequences it finds objects that exist at the call.
void Helper::SetMeshRenderer(std::string g_name, bool flag) {
    Object* o = due(g_name);
    if (!o) return;
    if (auto* m = o->get<engine::MeshRenderer>()) m->enabled = flag;
    else lacks("SetMeshRenderer", g_name, "mesh renderer");
}

// The object is looked up now, even with a delay: one that appears during setDelay is not found.
// The target scale has z 0.
void Helper::SetScale(std::string g_name, float scaleX, float scaleY, float time, float setDelay) {
    scaleTo(due(g_name), {scaleX, scaleY, 0}, time).delay(setDelay);
}

// Shows and hides by scale, leaving the object active. On sets x and y to 1, so a different
// earlier size does not come back.
void Helper::IndicationOn(std::string name) { engine::setLocalScale(due(name), {1, 1, 0}); }
void Helper::IndicationOff(std::string name) { engine::setLocalScale(due(name), {0, 0, 0}); }

// Moves at constant speed in local x.
void Helper::MoveObjectX(std::string name, float posX, float time, float delay) {
    moveLocalX(due(name), posX, time).ease(Ease::Linear).delay(delay);
}

// Unlike the other two moves it uses BackOut, which runs a little past posY before settling on it.
void Helper::MoveObjectY(std::string name, float posY, float time, float delay) {
    moveLocalY(due(name), posY, time).ease(Ease::BackOut).delay(delay);
}

// The target has z 0, so an object at another local depth is moved to 0 as well.
void Helper::MoveObject(std::string name, float posX, float posY, float time, float delay) {
    moveLocal(due(name), {posX, posY, 0}, time).ease(Ease::Linear).delay(delay);
}

// Looks both objects up before testing, so a miss on either is logged. It copies the world
// position once; the object does not follow the target afterwards.
void Helper::SetParticlePosition(std::string ObjectName, std::string TargetObjectName) {
    Object* o = due(ObjectName);
    Object* target = due(TargetObjectName);
    if (o && target) o->setPosition(target->position());
}

void Helper::openLink(std::string_view label, const std::string& url) {
    // The labels end in an opening brace, which the added one closes. The line is logged before
    // the link is opened.
    log(std::string(label) + url + "}");
    engine().links().open(url);
}

void registerHelper(engine::Registry& registry) {
    using T = Helper;
    // The names in these three lists stand in the order of the enumerators in the class; add a new
    // one at the same place in both.
    registry.enumeration<T::SelectEffect>("SelectEffect", {"rotateInLoop", "scalePingPong", "shakePositionInLoop",
                                                           "shakeScaleInLoop", "shakeRotationInLoop", "moveRightInLoop",
                                                           "moveLeftInLoop", "jumpInLoop"});
    registry.enumeration<T::easeType>("easeType", {"linear", "easeInElastic", "easeOutElastic", "easeInOutElastic",
                                                   "easeInBack", "easeOutBack", "easeInOutBack", "easeInBounce",
                                                   "easeOutBounce", "easeInOutBounce"});
    registry.enumeration<T::loopType>("loopType", {"loop", "none", "pingPong"});
    using RotateAxes = void (T::*)(std::string, bool, T::easeType, T::loopType, float, float, float, float);
    using RotateTimed = void (T::*)(std::string, bool, T::easeType, T::loopType, std::string, float, float, float);
    using RotateSpeed = void (T::*)(std::string, bool, T::easeType, T::loopType, std::string, float, int);
    // RotateFun has three overloads, so its address must be cast through the aliases above to pick
    // one. needsArgs gives the positions of arguments that name an object: 0 for most, 0 and 1 for
    // SetParticlePosition. enable_disable_objects is left out because it takes the object itself.
    registry.type<T>("Helper")
        .field("currentEffect", &T::currentEffect)
        .field("currentloop", &T::currentloop)
        .field("RateLink", &T::RateLink)
        .field("PolicyLink", &T::PolicyLink)
        .field("MoreGameLink", &T::MoreGameLink)
        .handler("PlaySound", &T::PlaySound, {"s_name", "s_time"})
        .handler("StopSound", &T::StopSound, {"s_name", "s_time"})
        .handler("PlayParticle", &T::PlayParticle, {"p_name", "p_time"})
        .handler("StopParticle", &T::StopParticle, {"p_name", "p_time"})
        .handler("SetSortingOrder", &T::SetSortingOrder, {"s_name", "SortingOrder", "s_time"})
        .handler("AddScaleBtn", &T::AddScaleBtn, {"name", "time"})
        .handler("AddDrag", &T::AddDrag, {"name", "time"})
        .handler("SetAlphaColor", &T::SetAlphaColor, {"name", "time", "alpha"})
        .handler("enable_disable_collider", &T::enable_disable_collider, {"name", "flag", "time"})
        .handler("enable_disable_objects", &T::enable_disable_objects, {"go", "flag", "time"})
        .handler("SetMeshRenderer", &T::SetMeshRenderer, {"g_name", "flag"})
        .handler("SetScale", &T::SetScale, {"g_name", "scaleX", "scaleY", "time", "setDelay"})
        .handler("IndicationOn", &T::IndicationOn, {"name"})
        .handler("IndicationOff", &T::IndicationOff, {"name"})
        .handler("MoveObjectX", &T::MoveObjectX, {"name", "posX", "time", "delay"})
        .handler("MoveObjectY", &T::MoveObjectY, {"name", "posY", "time", "delay"})
        .handler("MoveObject", &T::MoveObject, {"name", "posX", "posY", "time", "delay"})
        .handler("SetParticlePosition", &T::SetParticlePosition, {"ObjectName", "TargetObjectName"})
        .handler("RotateFun", static_cast<RotateAxes>(&T::RotateFun),
                 {"f_name", "isLocal", "easeType", "loop", "rotationX", "rotationY", "rotationZ", "f_time"})
        .handler("RotateFun", static_cast<RotateTimed>(&T::RotateFun),
                 {"f_name", "isLocal", "easeType", "loop", "rotationXYZ", "angleXYZ", "f_time", "delay"})
        .handler("RotateFun", static_cast<RotateSpeed>(&T::RotateFun),
                 {"f_name", "isLocal", "easeType", "loop", "rotationXYZ", "angleXYZ", "speed"})
        .handler("CallBackPolicyLink", &T::CallBackPolicyLink)
        .handler("CallBackMoreLink", &T::CallBackMoreLink)
        .handler("CallBackRateLink", &T::CallBackRateLink)
        .needsArgs("PlaySound", {0}).needsArgs("StopSound", {0}).needsArgs("PlayParticle", {0})
        .needsArgs("StopParticle", {0}).needsArgs("SetSortingOrder", {0}).needsArgs("AddScaleBtn", {0})
        .needsArgs("AddDrag", {0}).needsArgs("SetAlphaColor", {0}).needsArgs("enable_disable_collider", {0})
        .needsArgs("SetMeshRenderer", {0}).needsArgs("SetScale", {0}).needsArgs("IndicationOn", {0})
        .needsArgs("IndicationOff", {0}).needsArgs("MoveObjectX", {0}).needsArgs("MoveObjectY", {0})
        .needsArgs("MoveObject", {0}).needsArgs("SetParticlePosition", {0, 1});
}

} // namespace game
