// Per-frame stepping of the components: particles, audio clocks, grid
// layouts, scroll views and animators; and the scroll views' drag.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/engine.hpp"
#include "engine/engine_internals.hpp"

namespace engine {

namespace detail_component_step {
/// The time over which a drag's speed is averaged (it falls to a third in this time at rest).
constexpr float kFingerSpeedTime = 0.05f;

void stepParticles(ParticleSystem& ps, Object& o, float dt) {
    auto rnd = [&ps]() {
        ps.seed = ps.seed * 1664525u + 1013904223u;
        return float(ps.seed >> 8) / float(1u << 24);
    };
    for (auto& p : ps.particles) {
        p.age += dt;
        p.vel.y -= ps.gravity * dt;
        p.pos = p.pos + p.vel * dt;
    }
    std::erase_if(ps.particles, [](const ParticleSystem::Particle& p) { return p.age >= p.life; });
    if (!ps.playing) return;
    auto emit = [&](int count) {
        const Vec3 origin = o.position();
        for (int i = 0; i < count && int(ps.particles.size()) < ps.maxParticles; ++i) {
            const float dir = (ps.directionDeg + (rnd() - 0.5f) * ps.spreadDeg) * 3.14159265f / 180.f;
            const float sp = ps.speed * (0.5f + rnd());
            ps.particles.push_back({origin, {std::cos(dir) * sp, std::sin(dir) * sp, 0}, 0, ps.lifetime * (0.6f + 0.4f * rnd())});
        }
    };
    if (ps.elapsed == 0 && ps.burst > 0) emit(ps.burst);
    ps.elapsed += dt;
    ps.emitCarry += ps.rate * dt;
    const int n = int(ps.emitCarry);
    ps.emitCarry -= float(n);
    emit(n);
    if (ps.elapsed >= ps.duration) {
        if (ps.loop) ps.elapsed = 0.0001f;
        else ps.playing = false;
    }
}

void layoutGrid(Object& o, bool topLeftOrigin) {
    auto& g = *o.get<GridLayout>();
    // Runs every frame for every grid: counts and walks the active children in
    // place rather than gathering them into a list.
    int n = 0;
    for (const Object* c : o.children()) n += c->activeSelf() ? 1 : 0;
    if (n == 0) return;
    int cols = 1, rows = 1;
    const int k = std::max(1, g.constraintCount);
    switch (g.constraint) {
    case GridLayout::Constraint::FixedColumnCount: cols = k; rows = (n + k - 1) / k; break;
    case GridLayout::Constraint::FixedRowCount: rows = k; cols = (n + k - 1) / k; break;
    case GridLayout::Constraint::Flexible:
        if (g.startAxis == GridLayout::Axis::Horizontal) cols = n; else rows = n;
        break;
    }
    const float w = cols * g.cellSize.x + (cols - 1) * g.spacing.x;
    const float h = rows * g.cellSize.y + (rows - 1) * g.spacing.y;
    const float ox = topLeftOrigin ? 0 : -w / 2, oy = topLeftOrigin ? 0 : h / 2;
    int i = 0;
    for (Object* kid : o.children()) {
        if (!kid->activeSelf()) continue;
        int col, row;
        if (g.startAxis == GridLayout::Axis::Horizontal) { col = i % cols; row = i / cols; }
        else { row = i % rows; col = i / rows; }
        ++i;
        const Vec3 lp = kid->localPosition();
        kid->setLocalPosition({ox + col * (g.cellSize.x + g.spacing.x) + g.cellSize.x / 2,
                               oy - (row * (g.cellSize.y + g.spacing.y) + g.cellSize.y / 2), lp.z});
    }
    if (auto* rt = o.get<RectTransform>()) rt->size = {w, h};
}

Vec2 contentSize(Object& content) {
    if (auto* rt = content.get<RectTransform>()) return rt->size;
    return {0, 0};
}

void layoutScroll(Object& o, float dt, bool pointerDragging) {
    auto& sv = *o.get<ScrollView>();
    if (!sv.content) return;
    const Vec2 cs = contentSize(*sv.content);
    const float spanX = std::max(0.f, cs.x - sv.viewport.x);
    const float spanY = std::max(0.f, cs.y - sv.viewport.y);
    if (sv.tracking) {
        // The finger's speed over its last few hundredths of a second: a
        // finger at rest brings it down to nothing, and the release keeps
        // what it was, so the flick flies on however the release arrives.
        if (dt > 0) {
            const float keep = std::exp(-dt / kFingerSpeedTime);
            const Vec2 now{sv.dragMoved.x / dt, sv.dragMoved.y / dt};
            sv.velocity = {now.x + (sv.velocity.x - now.x) * keep, now.y + (sv.velocity.y - now.y) * keep};
        }
        sv.dragMoved = {0, 0};
        if (!pointerDragging) sv.tracking = false; // released: the flick flies from the next step
    } else if (sv.velocity.x != 0 || sv.velocity.y != 0) {
        // Inertia after a flick, in content units per second.
        if (sv.allowHorizontal && spanX > 0) sv.horizontal = std::clamp(sv.horizontal - sv.velocity.x * dt / spanX, 0.f, 1.f);
        if (sv.allowVertical && spanY > 0) sv.vertical = std::clamp(sv.vertical - sv.velocity.y * dt / spanY, 0.f, 1.f);
        const float decay = std::pow(0.135f, dt);
        sv.velocity.x *= decay;
        sv.velocity.y *= decay;
        if (std::abs(sv.velocity.x) < 1 && std::abs(sv.velocity.y) < 1) sv.velocity = {0, 0};
    }
    const Vec3 lp = sv.content->localPosition();
    sv.content->setLocalPosition({-sv.viewport.x / 2 - sv.horizontal * spanX,
                                  sv.viewport.y / 2 + (1 - sv.vertical) * spanY, lp.z});
}
} // namespace detail_component_step

void Engine::stepComponents(float dt) {
    for (Scene* s : {scene_.get(), persistent_.get()}) {
        if (!s) continue;
        const auto& lists = s->componentLists();
        for (Object* o : lists.particles)
            if (!o->destroyed() && o->activeInHierarchy()) detail_component_step::stepParticles(*o->particles(), *o, dt);
        for (Object* o : lists.audio) {
            auto* a = o->audio();
            if (!a || !a->playing) continue;
            if (listener.paused && !a->ignoreListenerPause) continue;
            a->position += dt;
            if (!a->loop && a->clipLength > 0 && a->position >= a->clipLength) a->playing = false;
        }
        for (Object* o : lists.grids)
            if (!o->destroyed() && o->activeInHierarchy()) {
                const bool isContent = o->parent() && o->parent()->scrollView() && o->parent()->scrollView()->content == o;
                detail_component_step::layoutGrid(*o, isContent);
            }
        for (Object* o : lists.scrollViews)
            if (!o->destroyed() && o->activeInHierarchy()) detail_component_step::layoutScroll(*o, dt, in_->dragging_);
        for (Object* o : lists.animators) stepAnimator(*o, dt);
    }
}

void Engine::stepAnimator(Object& o, float dt) {
    auto* an = o.animator();
    if (!an || !an->enabled || o.destroyed() || !o.activeInHierarchy()) return;
    if (an->current < 0 || an->current >= int(an->clips.size())) return;
    const int index = an->current;
    const float length = an->clips[size_t(index)].length;
    const bool loop = an->clips[size_t(index)].loop && length > 1e-3f;
    const float before = an->time;
    const bool first = an->fresh;
    float after = before + dt;
    bool ended = false, wrapped = false;
    if (after >= length) {
        if (loop) { after = std::fmod(after, length); wrapped = true; }
        else ended = true;
    }
    an->time = after;
    an->fresh = false;
    if (ended) an->current = -1;
    // Each event fires once per pass, in the frame whose step covers its
    // time; the first step of a clip also covers time 0. Handlers may
    // change the animator, so the events are re-read by index.
    auto fire = [&](float from, float to, bool fromInclusive) {
        for (size_t i = 0; size_t(index) < an->clips.size(); ++i) {
            const auto& events = an->clips[size_t(index)].events;
            if (i >= events.size()) break;
            const float t = events[i].time;
            if ((fromInclusive ? t >= from : t > from + 1e-6f) && t <= to + 1e-6f) {
                const Binding b = events[i].binding;
                invoke(b);
            }
        }
    };
    fire(before, wrapped || ended ? length : after, first);
    if (wrapped) fire(0, after, true); // the next pass began within this step
}

void Engine::dragScrollViews(Object* pressed, Vec2 delta) {
    // Dragging over a list scrolls it (the press may be on a button inside it).
    for (Object* o = pressed; o; o = o->parent()) {
        auto* sv = o->scrollView();
        if (!sv || !sv->content) continue;
        const Vec2 cs = detail_component_step::contentSize(*sv->content);
        const Affine m = o->worldMatrix();
        const float k = m.scaleX() > 0 ? Engine::kWorldPerCanvasPx / m.scaleX() : 1;
        const float spanX = std::max(0.f, cs.x - sv->viewport.x), spanY = std::max(0.f, cs.y - sv->viewport.y);
        if (sv->allowHorizontal && spanX > 0) sv->horizontal = std::clamp(sv->horizontal - delta.x * k / spanX, 0.f, 1.f);
        if (sv->allowVertical && spanY > 0) sv->vertical = std::clamp(sv->vertical - delta.y * k / spanY, 0.f, 1.f);
        sv->dragMoved = {sv->dragMoved.x + delta.x * k, sv->dragMoved.y + delta.y * k};
        sv->tracking = true;
        break;
    }
}

void Engine::playParticles(Object* o) {
    auto* p = particlesOf(o);
    if (!p) return;
    p->playing = true;
    p->elapsed = 0;
    p->emitCarry = 0;
}

void Engine::stopParticles(Object* o) {
    if (auto* p = particlesOf(o)) p->playing = false;
}

} // namespace engine
