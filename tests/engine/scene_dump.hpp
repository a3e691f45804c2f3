/*
 * Turns a scene into text that tests compare or search. dump visits the objects and joins one
 * dumpObject line for each; dumpObject writes the components it finds in a fixed order, then the
 * behaviours, and leaves the formatting of compound values to the put overloads. Number precision
 * is set once on dumpObject's stream, and the put overloads rely on it. No address is written,
 * since two builds of one scene would then never compare equal.
 */
#pragma once
// Everything a built scene holds, as text: one line per object with its
// transform, every component field, and its behaviours with every registered
// field; references as object paths. Two builds of a scene are the same when
// their dumps are.
#include <sstream>
#include <string>

#include "engine/behaviour.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"

namespace scenedump {

// A null reference still leaves a word in the dump, so an unset field can be told from one that
// was not written.
inline std::string ref(const engine::Object* o) { return o ? o->path() : "null"; }

inline void put(std::ostream& out, engine::Vec3 v) { out << '(' << v.x << ',' << v.y << ',' << v.z << ')'; }
inline void put(std::ostream& out, engine::Vec2 v) { out << '(' << v.x << ',' << v.y << ')'; }
inline void put(std::ostream& out, engine::Color c) { out << '(' << c.r << ',' << c.g << ',' << c.b << ',' << c.a << ')'; }
inline void put(std::ostream& out, engine::Sprite s) { out << (s ? s->name : "none"); }

// The marks keep types apart where the bare values would look alike: int 1 is written i1, float 1
// is f1, and the text "none" has quotes while an empty value has not. A type without a branch here
// would write nothing, so a new kind of Value needs its own.
inline void put(std::ostream& out, const engine::Value& v) {
    if (v.is<std::monostate>()) out << "none";
    else if (auto* i = v.get<int>()) out << "i" << *i;
    else if (auto* f = v.get<float>()) out << "f" << *f;
    else if (auto* b = v.get<bool>()) out << (*b ? "true" : "false");
    else if (auto* s = v.get<std::string>()) out << '"' << *s << '"';
    else if (auto* o = v.get<engine::Object*>()) out << '@' << ref(*o);
    else if (auto* sp = v.get<engine::Sprite>()) put(out, *sp);
    else if (auto* e = v.get<engine::EnumValue>()) out << (e->type ? e->type->name : "?") << ':' << e->value;
    else if (auto* l = v.get<engine::ValueList>()) {
        out << '[';
        // Lists may hold lists, hence the call back into this overload. A space follows each
        // element, the last one too, which gives [@/Shop/Ring @null @/Shelf ]; tests search for
        // that exact form.
        for (const auto& x : *l) { put(out, x); out << ' '; }
        out << ']';
    }
}

// A click or animator call reads as {/Shop Recorder.setLabel args "Cheap"}. The word untyped
// appears when the binding has no behaviour type set, so two bindings with the same names but a
// different state do not compare equal.
inline void put(std::ostream& out, const engine::Binding& b) {
    out << "{" << ref(b.target) << ' ' << b.behaviour << '.' << (b.handler ? b.handler->name : "?")
        << (b.type ? "" : " untyped") << " args";
    for (const auto& a : b.args) { out << ' '; put(out, a); }
    out << '}';
}

inline std::string dumpObject(const engine::Object& o) {
    std::ostringstream out;
    // Nine significant digits tell two different floats apart; with the stream's default of six,
    // 1.0000001 and 1 would print alike and hide a difference.
    out.precision(9);
    // activeSelf is the object's own flag, whatever its parents are. Bools print as 1 or 0 because
    // boolalpha is not set.
    out << o.path() << " tag=" << o.tag << " active=" << o.activeSelf() << " pos=";
    put(out, o.localPosition());
    out << " rot=";
    put(out, o.localEuler());
    out << " scale=";
    put(out, o.localScale());
    if (auto* c = o.get<engine::SpriteRenderer>()) {
        out << " sprite{";
        put(out, c->sprite);
        put(out, c->color);
        out << c->flipX << ' ' << c->sortingOrder << ' ' << c->enabled << '}';
    }
    if (auto* c = o.get<engine::Text>()) {
        out << " text{\"" << c->text << "\" " << c->fontSize << ' ';
        put(out, c->color);
        out << int(c->align) << ' ' << c->bold << ' ' << c->sortingOrder << ' ' << c->enabled << '}';
    }
    if (auto* c = o.get<engine::Image>()) {
        out << " image{";
        put(out, c->sprite);
        put(out, c->color);
        out << c->fillAmount << ' ' << c->hasCrop << ' ' << c->crop[0] << ',' << c->crop[1] << ',' << c->crop[2] << ','
            << c->crop[3] << ' ' << c->preserveAspect << ' ' << c->raycastTarget << ' ' << c->enabled << '}';
    }
    if (auto* c = o.get<engine::Canvas>()) out << " canvas{" << c->sortingOrder << '}';
    if (auto* c = o.get<engine::CanvasGroup>()) out << " group{" << c->alpha << '}';
    if (auto* c = o.get<engine::RectTransform>()) { out << " rect"; put(out, c->size); }
    if (auto* c = o.get<engine::Button>()) {
        out << " button{" << c->interactable << ' ' << c->enabled;
        for (const auto& b : c->onClick) { out << ' '; put(out, b); }
        out << '}';
    }
    if (auto* c = o.get<engine::ScrollView>()) {
        out << " scroll{" << c->horizontal << ' ' << c->vertical << ' ';
        put(out, c->velocity);
        // The two permissions are written without a space: in (0,0)10 the 1 is allowHorizontal and
        // the 0 allowVertical.
        out << c->allowHorizontal << c->allowVertical << ' ' << ref(c->content) << ' ';
        put(out, c->viewport);
        out << '}';
    }
    if (auto* c = o.get<engine::GridLayout>()) {
        out << " grid{";
        put(out, c->cellSize);
        put(out, c->spacing);
        out << int(c->startAxis) << int(c->constraint) << ' ' << c->constraintCount << '}';
    }
    // The three flags run together: audio{bell 010 1 2 1 0} means no loop, play on awake, no
    // ignoreListenerPause, then volume 1, length 2, playing, position 0.
    if (auto* c = o.get<engine::AudioSource>())
        out << " audio{" << c->clip << ' ' << c->loop << c->playOnAwake << c->ignoreListenerPause << ' ' << c->volume
            << ' ' << c->clipLength << ' ' << c->playing << ' ' << c->position << '}';
    // Running state is included, so a system that has advanced dumps differently from a fresh one.
    // Of the live particles only the number is written.
    if (auto* c = o.get<engine::ParticleSystem>()) {
        out << " particles{";
        put(out, c->sprite);
        put(out, c->color);
        out << c->duration << ' ' << c->loop << ' ' << c->rate << ' ' << c->burst << ' ' << c->lifetime << ' ' << c->speed
            << ' ' << c->spreadDeg << ' ' << c->directionDeg << ' ' << c->gravity << ' ' << c->size << ' '
            << c->maxParticles << ' ' << c->sortingOrder << ' ' << c->playing << ' ' << c->elapsed << ' ' << c->seed
            << ' ' << c->particles.size() << '}';
    }
    if (auto* c = o.get<engine::Animator>()) {
        out << " animator{" << c->enabled << ' ' << c->current << ' ' << c->time << ' ' << c->fresh;
        for (const auto& [k, v] : c->intParams) out << ' ' << k << '=' << v;
        for (const auto& clip : c->clips) {
            out << " clip " << clip.name << ' ' << clip.length << ' ' << clip.loop;
            for (const auto& e : clip.events) { out << " at " << e.time << ' '; put(out, e.binding); }
        }
        out << '}';
    }
    if (auto* c = o.get<engine::BoxCollider>()) {
        out << " collider{" << c->enabled << ' ';
        put(out, c->size);
        put(out, c->center);
        out << '}';
    }
    if (auto* c = o.get<engine::MeshRenderer>()) out << " mesh{" << c->enabled << '}';
    for (const auto& b : o.behaviours()) {
        out << " [" << (b->type() ? b->type()->name : "?") << " enabled=" << b->enabled();
        // A behaviour without a type has no field list to walk; it is still written, as "?", so
        // that it counts in the comparison.
        if (b->type())
            for (const auto& f : b->type()->fields) {
                out << ' ' << f.name << '=';
                put(out, f.get(*b));
            }
        out << ']';
    }
    return out.str();
}

/// The whole scene, objects in hierarchy order, one per line.
inline std::string dump(const engine::Scene& s) {
    std::string out;
    s.forEach([&](engine::Object* o) { out += dumpObject(*o) + '\n'; });
    return out;
}

} // namespace scenedump
