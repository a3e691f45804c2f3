#include "engine/tween/tweens.hpp"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/object.hpp"
#include "engine/strings.hpp"

namespace engine {

namespace detail_tweens {

/// Slack when deciding that a delay or a leg has run out, so the drift of
/// summing float dt never costs an extra frame (45 steps of 1/60 s end a
/// 0.75 s tween). Far below a frame for any tween shorter than a few minutes.
constexpr float kDelaySlack = 1e-5f;
inline float legEnd(float duration) { return duration * (1 - 2e-5f) - 1e-6f; }

enum Flags : uint8_t {
    kStarted = 1,  ///< the delay is over and the start value was read
    kPaused = 2,
    kDead = 4,     ///< finished or killed; dropped by the next compaction
    kYoyo = 8,
    kHasCallback = 16,
};

/// The per-tween state the step touches; kept at 48 bytes, in creation order.
/// The target is its transform-store slot, so the common step reads and
/// writes packed transform arrays and never the object itself.
struct Hot {
    Vec3 from, to;      ///< the current leg (a yoyo swaps them at each turn)
    float elapsed;      ///< seconds into the current leg; minus the delay left before the start
    float legEnd;       ///< legEnd(duration): the leg is over once elapsed reaches it
    float invDuration;  ///< 1 / duration (0 for a zero-length tween)
    uint32_t slot;      ///< handle slot; the slot holds what only leg ends need
    uint32_t tf;        ///< the target's transform slot
    TweenProp prop;
    Ease ease;
    uint8_t flags;
    uint8_t life;       ///< the target slot's life stamp when the tween began; a change means it is gone
};

static_assert(sizeof(Hot) == 48);

/// Handle bookkeeping, off the hot array.
struct Slot {
    uint32_t gen = 1;
    uint32_t dense = 0;  ///< index into the hot array while in use
    uint32_t nextFree = 0;
    uint32_t id = 0;     ///< interned id of the tween in this slot, 0 = none
    float duration = 0;  ///< of one leg
    int32_t legs = 1;    ///< legs left including the current one; -1 = endless
    Object* target = nullptr;
};

constexpr uint32_t kNoSlot = 0xffffffffu;

/// The curves most tweens use, inline in the step loop (the same arithmetic as
/// easef); every other curve goes through easef. For 0 < t < 1.
inline float midEase(Ease e, float t) {
    switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadOut: return 1 - (1 - t) * (1 - t);
    case Ease::BackOut: {
        const float u = 1 - t;
        return 1 - u * u * ((1.70158f + 1) * u - 1.70158f);
    }
    default: return easef(e, t);
    }
}

/// midEase for any t, with the endpoints exact.
inline float quickEase(Ease e, float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return midEase(e, t);
}

/// Reads the animated value; false when the target lacks the component.
inline bool readValue(TweenProp prop, Object& o, Vec3& out) {
    switch (prop) {
    case TweenProp::Position: out = o.position(); return true;
    case TweenProp::LocalPosition: out = o.localPosition(); return true;
    case TweenProp::PositionX: out.x = o.position().x; return true;
    case TweenProp::PositionY: out.x = o.position().y; return true;
    case TweenProp::LocalX: out.x = o.localPosition().x; return true;
    case TweenProp::LocalY: out.x = o.localPosition().y; return true;
    case TweenProp::Scale: out = o.localScale(); return true;
    case TweenProp::ScaleX: out.x = o.localScale().x; return true;
    case TweenProp::ScaleY: out.x = o.localScale().y; return true;
    case TweenProp::LocalRotation: out = o.localEuler(); return true;
    case TweenProp::SpriteAlpha:
        if (auto* c = o.get<SpriteRenderer>()) { out.x = c->color.a; return true; }
        return false;
    case TweenProp::GroupAlpha:
        if (auto* c = o.get<CanvasGroup>()) { out.x = c->alpha; return true; }
        return false;
    case TweenProp::ImageAlpha:
        if (auto* c = o.get<Image>()) { out.x = c->color.a; return true; }
        return false;
    case TweenProp::FillAmount:
        if (auto* c = o.get<Image>()) { out.x = c->fillAmount; return true; }
        return false;
    case TweenProp::ScrollH:
        if (auto* c = o.get<ScrollView>()) { out.x = c->horizontal; return true; }
        return false;
    case TweenProp::ScrollV:
        if (auto* c = o.get<ScrollView>()) { out.x = c->vertical; return true; }
        return false;
    case TweenProp::Count: break;
    }
    return false;
}

/// Writes the animated value; false when the target lacks the component.
inline bool writeValue(TweenProp prop, Object& o, Vec3 v) {
    switch (prop) {
    case TweenProp::Position: o.setPosition(v); return true;
    case TweenProp::LocalPosition: o.setLocalPosition(v); return true;
    case TweenProp::PositionX: { Vec3 p = o.position(); p.x = v.x; o.setPosition(p); return true; }
    case TweenProp::PositionY: { Vec3 p = o.position(); p.y = v.x; o.setPosition(p); return true; }
    case TweenProp::LocalX: { Vec3 p = o.localPosition(); p.x = v.x; o.setLocalPosition(p); return true; }
    case TweenProp::LocalY: { Vec3 p = o.localPosition(); p.y = v.x; o.setLocalPosition(p); return true; }
    case TweenProp::Scale: o.setLocalScale(v); return true;
    case TweenProp::ScaleX: { Vec3 s = o.localScale(); s.x = v.x; o.setLocalScale(s); return true; }
    case TweenProp::ScaleY: { Vec3 s = o.localScale(); s.y = v.x; o.setLocalScale(s); return true; }
    case TweenProp::LocalRotation: o.setLocalEuler(v); return true;
    case TweenProp::SpriteAlpha:
        if (auto* c = o.get<SpriteRenderer>()) { c->color.a = v.x; return true; }
        return false;
    case TweenProp::GroupAlpha:
        if (auto* c = o.get<CanvasGroup>()) { c->alpha = v.x; return true; }
        return false;
    case TweenProp::ImageAlpha:
        if (auto* c = o.get<Image>()) { c->color.a = v.x; return true; }
        return false;
    case TweenProp::FillAmount:
        if (auto* c = o.get<Image>()) { c->fillAmount = v.x; return true; }
        return false;
    case TweenProp::ScrollH:
        if (auto* c = o.get<ScrollView>()) { c->horizontal = v.x; return true; }
        return false;
    case TweenProp::ScrollV:
        if (auto* c = o.get<ScrollView>()) { c->vertical = v.x; return true; }
        return false;
    case TweenProp::Count: break;
    }
    return false;
}

} // namespace detail_tweens

struct Tweens::Impl {
    using Hot = detail_tweens::Hot;
    using Slot = detail_tweens::Slot;

    std::vector<Hot> hot;
    std::vector<Slot> slots;
    std::vector<std::function<void()>> callbacks; ///< by slot
    std::vector<std::function<void()>> due;       ///< completed this step, run after the sweep
    std::unordered_map<std::string, uint32_t, StringHash, std::equal_to<>> ids;
    uint32_t freeHead = detail_tweens::kNoSlot;
    size_t live = 0;
    uint64_t seenDeaths = ~uint64_t{0}; ///< the store's death count at the last step
    bool stepping = false;

    Hot* resolve(uint32_t index, uint32_t gen) {
        if (index >= slots.size() || slots[index].gen != gen) return nullptr;
        Hot& h = hot[slots[index].dense];
        return (h.flags & detail_tweens::kDead) ? nullptr : &h;
    }

    uint32_t allocSlot() {
        if (freeHead != detail_tweens::kNoSlot) {
            const uint32_t s = freeHead;
            freeHead = slots[s].nextFree;
            return s;
        }
        slots.emplace_back();
        callbacks.emplace_back();
        return static_cast<uint32_t>(slots.size() - 1);
    }

    void freeSlot(uint32_t s) {
        ++slots[s].gen;
        slots[s].nextFree = freeHead;
        slots[s].id = 0;
        slots[s].target = nullptr;
        freeHead = s;
    }

    /// Marks a tween dead: its handle stops working at once, its entry goes at the next sweep.
    void markDead(Hot& h) {
        if (h.flags & detail_tweens::kDead) return;
        h.flags |= detail_tweens::kDead;
        --live;
        if (h.flags & detail_tweens::kHasCallback) callbacks[h.slot] = nullptr;
    }

    Object& target(const Hot& h) { return *slots[h.slot].target; }
    bool write(const Hot& h, Vec3 v) { return detail_tweens::writeValue(h.prop, target(h), v); }

    void finish(Hot& h, Vec3 last) {
        write(h, last);
        if (h.flags & detail_tweens::kHasCallback) {
            due.push_back(std::move(callbacks[h.slot]));
            h.flags &= static_cast<uint8_t>(~detail_tweens::kHasCallback);
        }
        markDead(h);
    }

    /// Advances one running tween by dt. The common case (started, mid-leg)
    /// stays inline; delays, leg ends and loops take the out-of-line path.
    void advance(Hot& h, float dt) {
        using namespace detail_tweens;
        const float e = h.elapsed + dt;
        if (!(h.flags & kStarted) || e >= h.legEnd) [[unlikely]] {
            advanceSlow(h, dt);
            return;
        }
        h.elapsed = e;
        apply(h);
    }

    /// Writes the eased value for the current elapsed time.
    void apply(Hot& h) {
        const float k = detail_tweens::quickEase(h.ease, h.elapsed * h.invDuration);
        const Vec3 v{h.from.x + (h.to.x - h.from.x) * k, h.from.y + (h.to.y - h.from.y) * k,
                     h.from.z + (h.to.z - h.from.z) * k};
        if (h.prop == TweenProp::LocalPosition) [[likely]] gTransforms.pos(h.tf) = v;
        else if (!write(h, v)) markDead(h);
    }

    [[gnu::noinline]] void advanceSlow(Hot& h, float dt) {
        using namespace detail_tweens;
        h.elapsed += dt;
        if (!(h.flags & kStarted)) {
            if (h.elapsed < -kDelaySlack) return;
            if (!readValue(h.prop, target(h), h.from)) { markDead(h); return; }
            h.flags |= kStarted;
            if (h.elapsed < 0) h.elapsed = 0;
        }
        if (h.elapsed >= h.legEnd) {
            Slot& cold = slots[h.slot];
            if (cold.duration <= 0) {
                // Zero-length legs all end now; an endless one holds its end value.
                if (cold.legs < 0) { h.elapsed = 0; if (!write(h, h.to)) markDead(h); return; }
                const bool back = (h.flags & kYoyo) && cold.legs % 2 == 0;
                finish(h, back ? h.from : h.to);
                return;
            }
            while (h.elapsed >= h.legEnd) {
                if (cold.legs == 1) { finish(h, h.to); return; }
                // Next leg; the excess time carries over so endless loops keep their phase.
                h.elapsed -= cold.duration;
                if (cold.legs > 0) --cold.legs;
                if (h.flags & kYoyo) std::swap(h.from, h.to);
            }
            if (h.elapsed < 0) h.elapsed = 0;
        }
        apply(h);
    }

    /// Drops dead entries, keeping creation order.
    void compact() {
        size_t w = 0;
        for (size_t i = 0; i < hot.size(); ++i) {
            if (hot[i].flags & detail_tweens::kDead) { freeSlot(hot[i].slot); continue; }
            if (w != i) { hot[w] = hot[i]; slots[hot[w].slot].dense = static_cast<uint32_t>(w); }
            ++w;
        }
        hot.resize(w);
    }

    /// A tween whose target object is gone (its slot's life stamp moved on).
    static bool orphaned(const Hot& h) { return gTransforms.life(h.tf) != h.life; }

    /// Kills the tweens `pred` picks; orphans die first, so `pred` only sees live targets.
    template <class Pred> void killIf(Pred pred) {
        for (Hot& h : hot)
            if (!(h.flags & detail_tweens::kDead) && (orphaned(h) || pred(h))) markDead(h);
        if (!stepping) compact();
    }

    uint32_t findId(std::string_view id) const {
        auto it = ids.find(id);
        return it == ids.end() ? 0 : it->second;
    }
};

// --- TweenRef ---------------------------------------------------------------

TweenRef& TweenRef::delay(float seconds) {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr)
        if (!(h->flags & detail_tweens::kStarted)) h->elapsed = -std::max(0.f, seconds);
    return *this;
}

TweenRef& TweenRef::ease(Ease e) {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr)
        h->ease = e < Ease::Count ? e : kDefaultEase;
    return *this;
}

TweenRef& TweenRef::loops(int count, LoopType type) {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr) {
        owner_->impl_->slots[index_].legs = count < 0 ? -1 : std::max(count, 1);
        if (type == LoopType::Yoyo) h->flags |= detail_tweens::kYoyo;
        else h->flags &= static_cast<uint8_t>(~detail_tweens::kYoyo);
    }
    return *this;
}

TweenRef& TweenRef::onComplete(std::function<void()> fn) {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr) {
        owner_->impl_->callbacks[index_] = std::move(fn);
        if (owner_->impl_->callbacks[index_]) h->flags |= detail_tweens::kHasCallback;
        else h->flags &= static_cast<uint8_t>(~detail_tweens::kHasCallback);
    }
    return *this;
}

TweenRef& TweenRef::id(std::string_view id) {
    if (owner_ && owner_->impl_->resolve(index_, gen_)) {
        auto& ids = owner_->impl_->ids;
        auto it = ids.find(id);
        if (it == ids.end()) it = ids.emplace(std::string(id), static_cast<uint32_t>(ids.size() + 1)).first;
        owner_->impl_->slots[index_].id = it->second;
    }
    return *this;
}

TweenRef& TweenRef::paused(bool p) {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr) {
        if (p) h->flags |= detail_tweens::kPaused;
        else h->flags &= static_cast<uint8_t>(~detail_tweens::kPaused);
    }
    return *this;
}

bool TweenRef::alive() const { return owner_ && owner_->impl_->resolve(index_, gen_); }

void TweenRef::kill() {
    if (auto* h = owner_ ? owner_->impl_->resolve(index_, gen_) : nullptr) owner_->impl_->markDead(*h);
}

// --- Tweens -----------------------------------------------------------------

Tweens::Tweens() : impl_(new Impl) {}
Tweens::~Tweens() { delete impl_; }

TweenRef Tweens::to(Object* target, TweenProp prop, Vec3 end, float duration) {
    if (!target || target->destroyed() || prop >= TweenProp::Count) return {};
    Impl& m = *impl_;
    const uint32_t s = m.allocSlot();
    m.slots[s].dense = static_cast<uint32_t>(m.hot.size());
    const float d = std::max(0.f, duration);
    m.slots[s].target = target;
    m.slots[s].duration = d;
    m.slots[s].legs = 1;
    m.hot.push_back(detail_tweens::Hot{Vec3{}, end, 0.f, detail_tweens::legEnd(d), d > 0 ? 1 / d : 0.f, s,
                                       target->transformSlot(), prop, kDefaultEase, 0,
                                       gTransforms.life(target->transformSlot())});
    ++m.live;
    return TweenRef(this, s, m.slots[s].gen);
}

void Tweens::step(float dt) {
    Impl& m = *impl_;
    if (m.stepping) return;
    m.stepping = true;
    // One sweep: advance the running tweens and squeeze out the dead ones.
    // Completion callbacks are only queued here, so nothing reallocates `hot`.
    using detail_tweens::kDead;
    using detail_tweens::kPaused;
    using detail_tweens::kStarted;
    auto& hot = m.hot;
    detail_tweens::Hot* data = hot.data();
    const size_t n = hot.size();
    size_t w = 0;
    // Targets can only have gone if some object died since the last step.
    const bool checkTargets = gTransforms.deaths() != m.seenDeaths;
    m.seenDeaths = gTransforms.deaths();
    for (size_t i = 0; i < n; ++i) {
        detail_tweens::Hot& h = data[i];
        if (checkTargets && !(h.flags & kDead) && Impl::orphaned(h)) [[unlikely]] m.markDead(h);
        // Most tweens, most frames: a running local-position tween in mid-leg.
        if ((h.flags & (kStarted | kPaused | kDead)) == kStarted && h.prop == TweenProp::LocalPosition) [[likely]] {
            const float e = h.elapsed + dt;
            if (e < h.legEnd) [[likely]] {
                h.elapsed = e;
                const float k = detail_tweens::midEase(h.ease, e * h.invDuration);
                // All three first, then the stores: the compiler cannot tell that
                // the position does not overlap `h`, and would reload it after each.
                const float x = h.from.x + (h.to.x - h.from.x) * k;
                const float y = h.from.y + (h.to.y - h.from.y) * k;
                const float z = h.from.z + (h.to.z - h.from.z) * k;
                Vec3& p = gTransforms.pos(h.tf);
                p.x = x;
                p.y = y;
                p.z = z;
                if (w != i) [[unlikely]] { data[w] = h; m.slots[h.slot].dense = static_cast<uint32_t>(w); }
                ++w;
                continue;
            }
        }
        if (!(h.flags & (kDead | kPaused))) m.advance(h, dt);
        if (h.flags & kDead) [[unlikely]] { m.freeSlot(h.slot); continue; }
        if (w != i) [[unlikely]] { data[w] = h; m.slots[h.slot].dense = static_cast<uint32_t>(w); }
        ++w;
    }
    hot.resize(w);
    // Completion callbacks run after the sweep, so they may start or kill tweens freely;
    // tweens they start take their first step in the next frame.
    for (size_t i = 0; i < m.due.size(); ++i) {
        auto fn = std::move(m.due[i]);
        fn();
    }
    m.due.clear();
    m.stepping = false;
}

void Tweens::play(std::string_view id) {
    const uint32_t k = impl_->findId(id);
    if (!k) return;
    for (auto& h : impl_->hot)
        if (impl_->slots[h.slot].id == k) h.flags &= static_cast<uint8_t>(~detail_tweens::kPaused);
}

void Tweens::pause(std::string_view id) {
    const uint32_t k = impl_->findId(id);
    if (!k) return;
    for (auto& h : impl_->hot)
        if (impl_->slots[h.slot].id == k) h.flags |= detail_tweens::kPaused;
}

void Tweens::killTarget(const Object* target) {
    impl_->killIf([this, target](const detail_tweens::Hot& h) { return impl_->slots[h.slot].target == target; });
}

void Tweens::killScene(const Scene* scene) {
    impl_->killIf([this, scene](const detail_tweens::Hot& h) { return impl_->slots[h.slot].target->scene() == scene; });
}

void Tweens::killAll() {
    impl_->killIf([](const detail_tweens::Hot&) { return true; });
}

size_t Tweens::liveCount() const { return impl_->live; }

bool Tweens::isTweening(const Object* target) const {
    for (const auto& h : impl_->hot)
        if (impl_->slots[h.slot].target == target && !(h.flags & detail_tweens::kDead) && !Impl::orphaned(h))
            return true;
    return false;
}

} // namespace engine
