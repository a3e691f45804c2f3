/*
 * Implements scene objects as nodes of a tree, each holding a slot in the shared transform store
 * from construction to destruction. World values are not cached: each call walks up the parent
 * pointers, so a change to a parent shows at once in everything below it. Renaming and reparenting
 * also keep the scene's name index and root list in step, which is why they must go through the
 * methods and not the fields. The path functions at the end walk the same tree by name or index.
 */
#include "engine/object.hpp"

#include <cassert>
#include <charconv>

#include "engine/behaviour.hpp"
#include "engine/registry.hpp"
#include "engine/scene.hpp"

namespace engine {

// Only takes a transform slot; the new object is not yet in the scene's root list or name index.
Object::Object(Scene* scene, std::string name)
    : tf_(gTransforms.acquire()), scene_(scene), name_(std::move(name)) {}

Object::~Object() { gTransforms.release(tf_); }

bool Object::isDead(const Behaviour& b) { return b.destroyed(); }

void Object::setName(std::string name) {
    // The old entry has to go while name_ still holds the old name.
    if (scene_ && !destroyed()) scene_->unindexName(this);
    name_ = std::move(name);
    if (scene_ && !destroyed()) scene_->indexName(this);
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return !destroyed();
}

void Object::stopSequencesBelow() {
    if (!active_) return; // already inactive below here
    for (auto& b : behaviours_) b->stopAllSequences();
    for (Object* c : children_) c->stopSequencesBelow();
}

void Object::setActive(bool active) {
    if (active == active_) return;
    // Must run before the flag changes, because stopSequencesBelow returns at once on an inactive
    // object.
    if (!active && activeInHierarchy()) stopSequencesBelow();
    active_ = active;
}

int Object::siblingIndex() const {
    // With neither parent nor scene, the search falls to the object's own children, where it
    // cannot be, and gives -1.
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this) return static_cast<int>(i);
    return -1;
}

bool Object::isDescendantOf(const Object* other) const {
    for (const Object* o = this; o; o = o->parent_)
        if (o == other) return true;
    return false;
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    // A parent at or below this object would close a loop, and the walks up the parents would
    // never end.
    assert(!parent || !parent->isDescendantOf(this));
    if (parent == parent_) return;
    // Read before relinking, since position() goes through the current parent. Only the position
    // is kept: rotation and scale stay local and may look different under the new parent.
    const Vec3 world = position();
    auto detach = [this](std::vector<Object*>& v) {
        for (size_t i = 0; i < v.size(); ++i)
            if (v[i] == this) { v.erase(v.begin() + static_cast<long>(i)); return; }
    };
    if (parent_) detach(parent_->children_);
    else if (scene_) detach(scene_->roots_);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    else if (scene_) scene_->roots_.push_back(this);
    if (scene_) scene_->hierarchyChanged();
    if (keepWorldPosition) setPosition(world);
}

std::string Object::path() const {
    std::string p;
    for (const Object* o = this; o; o = o->parent_) p.insert(0, "/" + o->name_);
    return p;
}

void Object::componentsChanged() {
    if (scene_) scene_->componentsStale_ = true;
}

Affine Object::localMatrix() const {
    Affine m = Affine::trs(localPosition(), localEuler().z, localScale());
    if (get<Canvas>()) {
        constexpr float k = 20.f / 1920.f; // canvas pixels to world units
        // The translation is left out, so the canvas itself is placed in world units while its
        // content is in pixels: under an unscaled canvas at the origin, a child at x = 96 lies at
        // 96 * 20 / 1920 = 1.
        m.a *= k; m.b *= k; m.c *= k; m.d *= k;
    }
    return m;
}

Affine Object::worldMatrix() const {
    Affine m = localMatrix();
    for (const Object* o = parent_; o; o = o->parent_) m = o->localMatrix() * m;
    return m;
}

Vec3 Object::position() const {
    const Vec3 p = localPosition();
    // The object's own origin maps to its local position, so the parent's matrix is enough.
    return parent_ ? parent_->worldMatrix().apply(p) : p;
}

void Object::setPosition(Vec3 world) {
    setLocalPosition(parent_ ? parent_->worldMatrix().applyInverse(world) : world);
}

Vec3 Object::euler() const {
    Vec3 e = localEuler();
    for (const Object* o = parent_; o; o = o->parent_) e.z += o->localEuler().z;
    return e;
}

Behaviour* Object::behaviour(std::string_view typeName) const {
    for (auto& b : behaviours_)
        if (!b->destroyed() && b->type() && b->type()->name == typeName) return b.get();
    return nullptr;
}

Behaviour* Object::behaviour(const TypeInfo& type) const {
    // Compares addresses, so only the very same TypeInfo instance matches, not another with an
    // equal name.
    for (auto& b : behaviours_)
        if (!b->destroyed() && b->type() == &type) return b.get();
    return nullptr;
}

namespace detail_object {
template <class C> void copyOne(std::unique_ptr<C>& dst, const std::unique_ptr<C>& src) {
    if (src) dst = std::make_unique<C>(*src);
    else dst.reset();
}
} // namespace detail_object

// Makes the set equal to the source's: kinds it lacks are removed here, and existing components
// are replaced, so pointers taken earlier from get() no longer hold.
void Object::copyComponentsFrom(const Object& other) {
    std::apply([&](auto&... dst) {
        std::apply([&](const auto&... src) { (detail_object::copyOne(dst, src), ...); }, other.components_);
    }, components_);
}

Object* pick(const std::vector<Object*>& list, std::string_view seg) {
    if (seg.empty()) return nullptr;
    if (seg[0] == '#') {
        size_t idx = 0;
        const char* end = seg.data() + seg.size();
        auto [p, ec] = std::from_chars(seg.data() + 1, end, idx);
        // Rejects "#", "#3x" and "#-1". A leading '#' always means an index, so a name that starts
        // with it cannot be picked.
        if (ec != std::errc() || p != end || seg.size() < 2) return nullptr;
        return idx < list.size() ? list[idx] : nullptr;
    }
    for (Object* o : list)
        if (o->name() == seg) return o;
    return nullptr;
}

Object* descend(Object* from, std::string_view path) {
    Object* cur = from;
    while (cur) {
        const size_t slash = path.find('/');
        const std::string_view seg = path.substr(0, slash);
        if (seg == "..") cur = cur->parent();
        else if (seg != ".") cur = pick(cur->children(), seg);
        // No slash left means the segment just taken was the last. For "../#1" the first round
        // goes to the parent and the second picks its second child; "a/" ends in an empty segment
        // and gives nullptr.
        if (slash == std::string_view::npos) return cur;
        path.remove_prefix(slash + 1);
    }
    return nullptr;
}

} // namespace engine
