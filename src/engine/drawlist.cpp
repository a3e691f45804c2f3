/*
 * Turns object trees into a flat list of things to draw, back to front, and finds which object a
 * pointer hits by reading that list from its end. A recursive walk carries the matrix, opacity and
 * clip rectangle down to the children and splits the output: items under a canvas keep hierarchy
 * order, while world items are sorted and placed before them. Drawing order and hit order
 * therefore come from the same list.
 */
#include "engine/drawlist.hpp"

#include <algorithm>

#include "engine/behaviour.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"

namespace engine {

// The order of the tests sets the priority: a RectTransform beats all else, and a collider decides
// early only when there is no sprite renderer. Sprites count 100 pixels to a unit, so 250 × 100
// pixels gives 2.5 × 1, while images stay in pixels.
Vec2 visualSize(const Object& o) {
    if (auto* rt = o.get<RectTransform>()) return rt->size;
    if (auto* bc = o.get<BoxCollider>(); bc && !o.get<SpriteRenderer>()) return {bc->size.x, bc->size.y};
    if (auto* sr = o.get<SpriteRenderer>(); sr && sr->sprite)
        return {sr->sprite->width / 100.f, sr->sprite->height / 100.f};
    if (auto* im = o.get<Image>(); im && im->sprite) {
        if (im->hasCrop) return {im->crop[2], im->crop[3]};
        return {float(im->sprite->width), float(im->sprite->height)};
    }
    // Gets here with a collider only when the sprite renderer has no sprite and no image supplied
    // a size.
    if (auto* bc = o.get<BoxCollider>()) return {bc->size.x, bc->size.y};
    return {0, 0};
}

namespace detail_drawlist {

struct Walker {
    std::vector<DrawItem>& out;
    std::vector<DrawItem> world; // world sprites, sorted afterwards
    // Sorting order of the item at the same index in world; the two must grow together.
    std::vector<int> worldOrder;

    void walk(Object* o, const Affine& parent, float alpha, bool inCanvas, const DrawItem* clipFrom) {
        // Returning here drops the whole subtree, not just this object.
        if (!o->activeSelf()) return;
        const Affine m = parent * o->localMatrix();
        // alpha is a by-value parameter, so nested groups multiply (0.5 inside 0.5 gives 0.25) and
        // siblings are unaffected.
        if (auto* g = o->canvasGroup()) alpha *= g->alpha;
        const bool canvasRoot = !inCanvas && o->get<Canvas>();
        const bool canvas = inCanvas || canvasRoot;
        DrawItem base{DrawItem::Kind::Sprite, o, m, alpha, false, {0, 0, 0, 0}, visualSize(*o)};
        if (clipFrom) {
            base.hasClip = true;
            std::copy(std::begin(clipFrom->clip), std::end(clipFrom->clip), base.clip);
        }
        auto emit = [&](DrawItem::Kind k, int sorting) {
            DrawItem it = base;
            it.kind = k;
            // Under a canvas the sorting value is ignored; the order of the walk decides.
            if (canvas) out.push_back(it);
            else { world.push_back(it); worldOrder.push_back(sorting); }
        };
        if (auto* sr = o->spriteRenderer(); sr && sr->enabled && sr->sprite) emit(DrawItem::Kind::Sprite, sr->sortingOrder);
        if (auto* im = o->image(); im && im->enabled && im->sprite) emit(DrawItem::Kind::Image, 0);
        if (auto* tx = o->text(); tx && tx->enabled && !tx->text.empty()) emit(DrawItem::Kind::Text, tx->sortingOrder);
        if (auto* ps = o->particles(); ps && !ps->particles.empty()) emit(DrawItem::Kind::Particles, ps->sortingOrder);

        // Lives in this call's frame, which outlasts the recursion below, so children can point to
        // it. The scroll view's own visuals were emitted above with the outer clip only.
        DrawItem clip = base;
        const DrawItem* childClip = clipFrom;
        if (auto* sv = o->scrollView()) {
            const Vec3 a = m.apply({-sv->viewport.x / 2, -sv->viewport.y / 2, 0});
            const Vec3 b = m.apply({sv->viewport.x / 2, sv->viewport.y / 2, 0});
            // Taking min and max of both corners keeps the rectangle ordered when a negative scale
            // swaps them.
            clip.clip[0] = std::min(a.x, b.x); clip.clip[1] = std::min(a.y, b.y);
            clip.clip[2] = std::max(a.x, b.x); clip.clip[3] = std::max(a.y, b.y);
            // For example, 0..10 outside and 5..15 inside leave 5..10. Viewports that do not
            // overlap leave a minimum above the maximum, which contains() rejects for every point.
            if (clipFrom) { // intersect with the outer viewport
                clip.clip[0] = std::max(clip.clip[0], clipFrom->clip[0]);
                clip.clip[1] = std::max(clip.clip[1], clipFrom->clip[1]);
                clip.clip[2] = std::min(clip.clip[2], clipFrom->clip[2]);
                clip.clip[3] = std::min(clip.clip[3], clipFrom->clip[3]);
            }
            childClip = &clip;
        }
        for (Object* c : o->children()) walk(c, m, alpha, canvas, childClip);
    }
};

} // namespace detail_drawlist

void buildDrawList(const std::vector<Scene*>& scenes, std::vector<DrawItem>& out) {
    out.clear();
    std::vector<DrawItem> canvasItems;
    detail_drawlist::Walker w{canvasItems, {}, {}};
    for (Scene* s : scenes)
        if (s) for (Object* r : s->roots()) w.walk(r, Affine{}, 1.f, false, nullptr);
    // World sprites: by sorting order, hierarchy order among equals.
    std::vector<size_t> idx(w.world.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    // Sorts indices so that world and worldOrder stay aligned: orders 5, 0, 5 give indices 1, 0,
    // 2.
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return w.worldOrder[a] < w.worldOrder[b]; });
    out.reserve(w.world.size() + canvasItems.size());
    for (size_t i : idx) out.push_back(w.world[i]);
    out.insert(out.end(), canvasItems.begin(), canvasItems.end());
}

// Lists one subtree, starting from the parent's world matrix so items land where they stand in the
// scene. Opacity starts at 1 with no clip, so groups and viewports above the root do not apply. An
// inactive root gives an empty list.
void buildDrawListOf(Object& root, std::vector<DrawItem>& out) {
    out.clear();
    std::vector<DrawItem> canvasItems;
    detail_drawlist::Walker w{canvasItems, {}, {}};
    if (!root.activeInHierarchy()) return;
    const Affine parent = root.parent() ? root.parent()->worldMatrix() : Affine{};
    w.walk(&root, parent, 1.f, false, nullptr);
    std::vector<size_t> idx(w.world.size());
    for (size_t i = 0; i < idx.size(); ++i) idx[i] = i;
    std::stable_sort(idx.begin(), idx.end(), [&](size_t a, size_t b) { return w.worldOrder[a] < w.worldOrder[b]; });
    for (size_t i : idx) out.push_back(w.world[i]);
    out.insert(out.end(), canvasItems.begin(), canvasItems.end());
}

bool takesPointer(const Object& o) {
    // Looks at enabled but not at interactable.
    if (auto* b = o.button(); b && b->enabled) return true;
    if (o.scrollView()) return true;
    for (auto& b : o.behaviours())
        if (b->wantsPointer() && !b->destroyed()) return true;
    return false;
}

namespace detail_drawlist {
bool contains(const DrawItem& it, Vec3 p) {
    if (it.hasClip && (p.x < it.clip[0] || p.y < it.clip[1] || p.x > it.clip[2] || p.y > it.clip[3])) return false;
    // A visual scaled to nothing (a button still to grow in) covers no point.
    if (std::fabs(it.world.det()) < 1e-12f) return false;
    // Testing in local space handles rotation and scale: a size of 2 × 1 covers x from -1 to 1 and
    // y from -0.5 to 0.5, edges included.
    const Vec3 l = it.world.applyInverse(p);
    return std::abs(l.x) <= it.size.x / 2 && std::abs(l.y) <= it.size.y / 2;
}
} // namespace detail_drawlist

Object* hitTest(const std::vector<DrawItem>& list, Vec3 world) {
    // Runs backwards because the last item drawn is on top.
    for (auto it = list.rbegin(); it != list.rend(); ++it) {
        if (it->kind == DrawItem::Kind::Particles || it->alpha <= 0.001f) continue;
        if (!detail_drawlist::contains(*it, world)) continue;
        // The visual under the pointer blocks what lies below; the nearest
        // ancestor that takes input receives it.
        for (Object* o = it->object; o; o = o->parent())
            if (takesPointer(*o)) return o;
        // Without a taker, only an image with raycastTarget set ends the search; sprites, text and
        // other images let it go on to the items below.
        if (it->kind == DrawItem::Kind::Image) {
            auto* im = it->object->image();
            if (im && im->raycastTarget) return nullptr;
        }
    }
    return nullptr;
}

} // namespace engine

