/*
 * Converts a built scene into a record that holds no pointers into it, and makes new scenes from
 * that record. capture() numbers the objects in walk order and replaces each reference with such a
 * number, -1 standing for none; instantiate() creates the objects first and then turns the numbers
 * back into pointers. The two share no explicit labels for references: they agree only because
 * both walk components, then behaviours and their fields, in the same order. Any change to that
 * walk must therefore be made on both sides.
 */
#include "engine/scene_template.hpp"

#include <algorithm>
#include <unordered_map>

#include "engine/behaviour.hpp"
#include "engine/object.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"
#include "engine/scene_host.hpp"

namespace engine {

// Options that are not set are not passed on, so the tween keeps its own values for them. The
// paused flag is applied in either case, after the other settings.
void TweenSpec::start(Tweens& tweens, Object* on) const {
    TweenRef ref = tweens.to(on ? on : target, prop, end, duration);
    if (delay) ref.delay(*delay);
    if (ease) ref.ease(*ease);
    if (loops) ref.loops(loops->first, loops->second);
    if (id) ref.id(*id);
    ref.paused(paused);
}

namespace detail_scene_template {

/// f(Object*&) for every object reference inside a value, in order.
template <class F> void forEachRef(Value& v, F& f) {
    // Lists are walked recursively, so references in nested lists are found too; other kinds of
    // value hold none and are skipped.
    if (auto* o = std::get_if<Object*>(&v)) f(*o);
    else if (auto* l = std::get_if<ValueList>(&v))
        for (Value& e : *l) forEachRef(e, f);
}

template <class F> void forEachRef(Binding& b, F& f) {
    // The target is visited even when null, which keeps its place in the numbering.
    f(b.target);
    for (Value& a : b.args) forEachRef(a, f);
}

/// f(Object*&) for every object reference an object's components hold, in a
/// fixed order (the same when recording and when instantiating).
template <class F> void forEachComponentRef(Object& o, F& f) {
    // A component that gains an object reference has to be added here, or its copies would keep
    // pointing into the captured scene.
    if (auto* s = o.scrollView()) f(s->content);
    if (auto* b = o.button())
        for (Binding& c : b->onClick) forEachRef(c, f);
    if (auto* a = o.animator())
        for (AnimationClip& c : a->clips)
            for (AnimationClip::Event& e : c.events) forEachRef(e.binding, f);
}

} // namespace detail_scene_template

SceneTemplate::SceneTemplate() = default;
SceneTemplate::~SceneTemplate() = default;
SceneTemplate::SceneTemplate(SceneTemplate&&) noexcept = default;
SceneTemplate& SceneTemplate::operator=(SceneTemplate&&) noexcept = default;

SceneTemplate SceneTemplate::capture(const Scene& scene, const BuildRecord& built) {
    namespace d = detail_scene_template;
    SceneTemplate t;
    std::unordered_map<const Object*, int32_t> index;
    std::vector<Object*> order;
    scene.forEach([&](Object* o) {
        // The number is the object's position in the walk. Parents must be visited before their
        // children, because instantiate() looks up the parent among the objects made so far.
        index.emplace(o, int32_t(order.size()));
        order.push_back(o);
    });
    auto toIndex = [&](Object* p) -> int32_t {
        if (!p) return -1;
        auto it = index.find(p);
        // A pointer to an object outside this scene is recorded as -1, the same as null.
        return it == index.end() ? -1 : it->second;
    };
    std::unordered_map<const Behaviour*, std::vector<const FieldInfo*>> fields;
    for (const auto& [b, f] : built.fieldsSet) {
        auto& list = fields[b];
        // A field set more than once is listed once, at its first position. Its value is read from
        // the behaviour during capture, so the last one set is the one kept.
        if (std::find(list.begin(), list.end(), f) == list.end()) list.push_back(f);
    }
    t.objects_.reserve(order.size());
    for (Object* o : order) {
        ObjectRec& rec = t.objects_.emplace_back();
        rec.parent = toIndex(o->parent());
        // The holder belongs to the record and is not part of the scene; it carries the components
        // from which later copies are made.
        rec.holder = std::make_unique<Object>(nullptr, o->name());
        Object& h = *rec.holder;
        h.tag = o->tag;
        h.setActive(o->activeSelf());
        h.setLocalPosition(o->localPosition());
        h.setLocalEuler(o->localEuler());
        h.setLocalScale(o->localScale());
        h.copyComponentsFrom(*o);
        auto record = [&](Object*& p) {
            // The number is stored before the pointer is cleared. Clearing matters because the
            // captured scene may be gone by the time the template is used; it touches only the
            // holder's copies and the value read from a field.
            rec.refs.push_back(toIndex(p));
            p = nullptr;
        };
        d::forEachComponentRef(h, record);
        for (const auto& b : o->behaviours()) {
            BehaviourRec& br = rec.behaviours.emplace_back();
            br.type = b->type();
            br.enabled = b->enabled();
            if (auto it = fields.find(b.get()); it != fields.end())
                for (const FieldInfo* f : it->second) {
                    Value v = f->get(*b);
                    d::forEachRef(v, record);
                    br.fields.emplace_back(f, std::move(v));
                }
        }
    }
    t.tweens_.reserve(built.tweens.size());
    for (const TweenSpec& s : built.tweens) {
        TweenRec& r = t.tweens_.emplace_back();
        r.spec = s;
        r.spec.target = nullptr;
        r.target = toIndex(s.target);
    }
    for (Object* o : built.playOnAwake) t.playOnAwake_.push_back(toIndex(o));
    return t;
}

void SceneTemplate::instantiate(SceneHost& host, Scene& into, std::vector<Object*>& playOnAwake) const {
    namespace d = detail_scene_template;
    std::vector<Object*> made;
    made.reserve(objects_.size());
    // -1 gives null; other numbers index the objects made so far.
    auto at = [&](int32_t i) { return i < 0 ? nullptr : made[size_t(i)]; };
    for (const ObjectRec& rec : objects_) {
        const Object& h = *rec.holder;
        Object* o = into.create(h.name(), at(rec.parent));
        made.push_back(o);
    }
    // References may point forward, so the objects exist before any is filled.
    for (size_t i = 0; i < objects_.size(); ++i) {
        const ObjectRec& rec = objects_[i];
        const Object& h = *rec.holder;
        Object& o = *made[i];
        o.tag = h.tag;
        o.setActive(h.activeSelf());
        o.setLocalPosition(h.localPosition());
        o.setLocalEuler(h.localEuler());
        o.setLocalScale(h.localScale());
        o.copyComponentsFrom(h);
        size_t next = 0;
        // Takes the next number on each visit. With refs {4, -1, 2}, the first reference visited
        // becomes object 4, the second null and the third object 2. One counter runs through the
        // components and all behaviours of the object.
        auto fill = [&](Object*& p) { p = at(rec.refs[next++]); };
        d::forEachComponentRef(o, fill);
        for (const BehaviourRec& br : rec.behaviours) {
            Behaviour& b = host.attach(o, br.type->create(), br.type);
            b.setEnabled(br.enabled);
            for (const auto& [f, value] : br.fields) {
                // Works on a copy, since the template stays unchanged and may be instantiated
                // again.
                Value v = value;
                d::forEachRef(v, fill);
                f->set(b, v);
            }
        }
    }
    // Tweens start last, when their targets have transforms, components and behaviours. The stored
    // spec has a null target, so the new object is passed in its place.
    for (const TweenRec& t : tweens_) t.spec.start(host.sceneTweens(), at(t.target));
    for (int32_t i : playOnAwake_) playOnAwake.push_back(at(i));
}

} // namespace engine
