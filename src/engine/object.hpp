#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/components.hpp"
#include "engine/math.hpp"
#include "engine/transform_store.hpp"

namespace engine {

class Scene;
class Behaviour;
struct TypeInfo;

/// A scene object: name, tag, active flag, hierarchy, transform, at most one
/// component of each kind, and any number of behaviours.
class Object {
public:
    Object(Scene* scene, std::string name);
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string name);
    std::string tag = "Untagged";

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Deactivating ends the timed sequences of the behaviours below.
    void setActive(bool active);
    bool destroyed() const { return gTransforms.dead(tf_); }

    Scene* scene() const { return scene_; }
    Object* parent() const { return parent_; }
    const std::vector<Object*>& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
    int siblingIndex() const;
    /// Moves this object under `parent` (nullptr = a root), at the end.
    void setParent(Object* parent, bool keepWorldPosition = false);
    bool isDescendantOf(const Object* other) const;
    std::string path() const; ///< "/Root/Child" from its root

    // Transform. Rotation is euler degrees; the world transform uses z rotation.
    Vec3 localPosition() const { return gTransforms.pos(tf_); }
    void setLocalPosition(Vec3 p) { gTransforms.pos(tf_) = p; }
    Vec3 localEuler() const { return gTransforms.euler(tf_); }
    void setLocalEuler(Vec3 e) { gTransforms.euler(tf_) = e; }
    Vec3 localScale() const { return gTransforms.scale(tf_); }
    void setLocalScale(Vec3 s) { gTransforms.scale(tf_) = s; }
    /// This object's slot in the transform store.
    uint32_t transformSlot() const { return tf_; }
    /// A canvas root also scales canvas pixels to world units.
    Affine localMatrix() const;
    Affine worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    Vec3 euler() const;  ///< world rotation (z through the parents)
    void rotateZ(float degrees) { gTransforms.euler(tf_).z += degrees; }

    // Components: null when absent.
    template <class C> C* get() const { return std::get<std::unique_ptr<C>>(components_).get(); }
    template <class C> C& add() {
        auto& p = std::get<std::unique_ptr<C>>(components_);
        if (!p) { p = std::make_unique<C>(); componentsChanged(); }
        return *p;
    }
    template <class C> void remove() { std::get<std::unique_ptr<C>>(components_).reset(); }
    SpriteRenderer* spriteRenderer() const { return get<SpriteRenderer>(); }
    Text* text() const { return get<Text>(); }
    Image* image() const { return get<Image>(); }
    Button* button() const { return get<Button>(); }
    CanvasGroup* canvasGroup() const { return get<CanvasGroup>(); }
    ScrollView* scrollView() const { return get<ScrollView>(); }
    AudioSource* audio() const { return get<AudioSource>(); }
    ParticleSystem* particles() const { return get<ParticleSystem>(); }
    Animator* animator() const { return get<Animator>(); }

    // Behaviours
    const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }
    /// The first live behaviour of that registered type name, or nullptr.
    Behaviour* behaviour(std::string_view typeName) const;
    /// The first live behaviour of that registered type, or nullptr.
    Behaviour* behaviour(const TypeInfo& type) const;
    template <class B> B* behaviour() const {
        for (auto& b : behaviours_)
            if (auto* p = dynamic_cast<B*>(b.get()); p && !isDead(*b)) return p;
        return nullptr;
    }

    /// Copies the component set (not behaviours, not children) from another object.
    void copyComponentsFrom(const Object& other);

private:
    friend class Scene;
    friend class Engine;
    static bool isDead(const Behaviour& b);
    void stopSequencesBelow();
    void componentsChanged();

    void markDestroyed() { gTransforms.setDead(tf_); }

    // The local transform and the destroyed flag live in the transform store.
    uint32_t tf_;
    bool active_ = true;
    Object* parent_ = nullptr;
    Scene* scene_;
    std::string name_;
    std::vector<Object*> children_;
    std::tuple<std::unique_ptr<SpriteRenderer>, std::unique_ptr<Text>, std::unique_ptr<Image>,
               std::unique_ptr<Canvas>, std::unique_ptr<CanvasGroup>, std::unique_ptr<RectTransform>,
               std::unique_ptr<Button>, std::unique_ptr<ScrollView>, std::unique_ptr<GridLayout>,
               std::unique_ptr<AudioSource>, std::unique_ptr<ParticleSystem>, std::unique_ptr<Animator>,
               std::unique_ptr<BoxCollider>, std::unique_ptr<MeshRenderer>>
        components_;
    std::vector<std::unique_ptr<Behaviour>> behaviours_;
    uint32_t order_ = 0; ///< preorder index, refreshed by the scene when stale
};

/// Walks a relative path from `from`: segments separated by '/', each a child's
/// name, "#n" (child n, from 0), "." (itself) or ".." (the parent). An empty,
/// malformed or missing segment gives nullptr.
Object* descend(Object* from, std::string_view path);
/// The object that a "#n" or name segment picks from `list`, or nullptr.
Object* pick(const std::vector<Object*>& list, std::string_view segment);

// Null-safe helpers: a missing object or component makes the step do nothing.
inline Object* childOf(Object* o, size_t i) { return o ? o->child(i) : nullptr; }
inline void setActive(Object* o, bool on) { if (o) o->setActive(on); }
inline SpriteRenderer* spriteOf(Object* o) { return o ? o->spriteRenderer() : nullptr; }
inline Text* textOf(Object* o) { return o ? o->text() : nullptr; }
inline Image* imageOf(Object* o) { return o ? o->image() : nullptr; }
inline CanvasGroup* groupOf(Object* o) { return o ? o->canvasGroup() : nullptr; }
inline Button* buttonOf(Object* o) { return o ? o->button() : nullptr; }
inline AudioSource* audioOf(Object* o) { return o ? o->audio() : nullptr; }
inline ParticleSystem* particlesOf(Object* o) { return o ? o->particles() : nullptr; }
inline void setText(Object* o, std::string s) { if (auto* t = textOf(o)) t->text = std::move(s); }
inline void setSprite(Object* o, Sprite s) { if (auto* r = spriteOf(o)) r->sprite = s; }
inline void setLocalScale(Object* o, Vec3 s) { if (o) o->setLocalScale(s); }
inline void setLocalPosition(Object* o, Vec3 p) { if (o) o->setLocalPosition(p); }

} // namespace engine
