/*
 * Judges a scene's layout from its draw list: items become axis-aligned boxes in world units,
 * measured against a picture centred on the origin. One pass drops what should not be judged, and
 * the boxes left feed two tests, one for controls hanging over the picture's edge and one for
 * overlapping pairs in the top bar. Faults are appended to the caller's vector, which is not
 * cleared first.
 */
#include "app/check_screen_layout.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/components.hpp"
#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"

namespace app {

namespace detail_check_screen_layout {

struct Box {
    float x0, y0, x1, y1;
    // Also true for an inverted box, whose differences are negative.
    bool empty() const { return x1 - x0 < 1e-4f || y1 - y0 < 1e-4f; }
};

constexpr float kHalfW = engine::Engine::kWorldWidth / 2, kHalfH = engine::Engine::kWorldHeight / 2;
/// The top bar: the strip of this many world units under the picture's top edge.
constexpr float kTopBar = 2.6f;
/// Overlaps and overhangs smaller than this (world units, 2 canvas pixels) are outlines touching.
constexpr float kSlack = 0.021f;

// Starts inverted so that the first corner sets all four edges. Every corner is transformed
// because rotation can make any of them the outermost: a 2 by 2 item turned 45 degrees gets a box
// about 2.83 on each side.
Box worldBox(const engine::DrawItem& it) {
    const float hx = it.size.x / 2, hy = it.size.y / 2;
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (float sx : {-1.f, 1.f})
        for (float sy : {-1.f, 1.f}) {
            const engine::Vec3 p = it.world.apply({sx * hx, sy * hy, 0});
            b.x0 = std::min(b.x0, p.x); b.y0 = std::min(b.y0, p.y);
            b.x1 = std::max(b.x1, p.x); b.y1 = std::max(b.y1, p.y);
        }
    return b;
}

// The climb starts at the object itself, so a button and anything nested under it both count.
bool onControl(const engine::Object* o) {
    for (; o; o = o->parent())
        if (o->button()) return true;
    return false;
}

// Either 90% of the picture's width or half its height is enough.
bool spansPicture(const Box& b) { return b.x1 - b.x0 >= 2 * kHalfW * 0.9f || b.y1 - b.y0 >= kHalfH; }

std::string px(float units) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%d", int(std::lround(units * engine::Engine::kCanvasHeight / engine::Engine::kWorldHeight)));
    return buf;
}

} // namespace detail_check_screen_layout

void checkScreenLayout(engine::Scene& scene, std::vector<LayoutFault>& faults) {
    namespace d = detail_check_screen_layout;
    std::vector<engine::DrawItem> list;
    engine::buildDrawList({&scene}, list);
    // Points into list, which must therefore not change while judged is in use.
    struct Judged { const engine::DrawItem* item; d::Box box; };
    std::vector<Judged> judged;
    for (const engine::DrawItem& it : list) {
        if (it.kind == engine::DrawItem::Kind::Particles || it.hasClip || it.alpha <= 0) continue;
        const d::Box b = d::worldBox(it);
        if (b.empty() || d::spansPicture(b)) continue;
        judged.push_back({&it, b});
    }

    for (const Judged& j : judged) {
        if (!d::onControl(j.item->object)) continue;
        const d::Box& b = j.box;
        const bool wholly = b.x1 <= -d::kHalfW || b.x0 >= d::kHalfW || b.y1 <= -d::kHalfH || b.y0 >= d::kHalfH;
        if (wholly) continue; // parked beside the picture
        // The largest overhang of the four sides, negative when the box lies inside. If kHalfW
        // were 5, a box reaching x = 5.3 would give 0.3.
        const float over = std::max({-d::kHalfW - b.x0, b.x1 - d::kHalfW, -d::kHalfH - b.y0, b.y1 - d::kHalfH});
        if (over > d::kSlack)
            faults.push_back({j.item->object->path(), (j.item->object->button() ? "a control" : "a visual on a control") +
                                                          std::string(" runs ") + d::px(over) + " px off the picture"});
    }

    // Two visuals of the top bar that overlap, neither drawn on the other.
    std::vector<const Judged*> top;
    // Membership goes by the box's centre, and a box taller than the strip is left out even when
    // centred in it.
    for (const Judged& j : judged) {
        const float cy = (j.box.y0 + j.box.y1) / 2;
        if (j.item->kind != engine::DrawItem::Kind::Text && cy > d::kHalfH - d::kTopBar && cy < d::kHalfH &&
            j.box.y1 - j.box.y0 <= d::kTopBar)
            top.push_back(&j);
    }
    for (size_t a = 0; a < top.size(); ++a)
        for (size_t b = a + 1; b < top.size(); ++b) {
            const engine::Object* oa = top[a]->item->object;
            const engine::Object* ob = top[b]->item->object;
            // One object can own several draw items, so a pair may share its object.
            if (oa == ob || oa->isDescendantOf(ob) || ob->isDescendantOf(oa)) continue;
            const d::Box& p = top[a]->box;
            const d::Box& q = top[b]->box;
            // Negative when there is a gap: spans 0 to 2 and 1.5 to 3 give 0.5, while 0 to 2 and
            // 2.4 to 3 give -0.4. Both w and h must exceed the slack, so boxes sharing just an
            // edge pass.
            const float w = std::min(p.x1, q.x1) - std::max(p.x0, q.x0);
            const float h = std::min(p.y1, q.y1) - std::max(p.y0, q.y0);
            // Tested by geometry, either way round, for objects that are not related in the
            // hierarchy.
            const bool inside = (p.x0 >= q.x0 && p.x1 <= q.x1 && p.y0 >= q.y0 && p.y1 <= q.y1) ||
                                (q.x0 >= p.x0 && q.x1 <= p.x1 && q.y0 >= p.y0 && q.y1 <= p.y1);
            if (inside) continue; // one sits on the other, as an icon on its plate
            if (w > d::kSlack && h > d::kSlack)
                faults.push_back({ob->path(), "overlaps " + oa->path() + " in the top bar (" + d::px(w) + " x " + d::px(h) + " px)"});
        }
}

} // namespace app
