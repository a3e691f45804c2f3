// The keyboard's and the game controller's focus: which control a key
// presses, how the arrows and Tab move it, and a control picked up with
// Enter and moved with the arrows as a held pointer would move it.
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/behaviour.hpp"
#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/engine_internals.hpp"

namespace engine {

namespace detail_focus {

/// Where a press on the object lands: the centre of its own visual, else its position.
Vec3 centreOf(const std::vector<DrawItem>& list, Object* o) {
    for (const DrawItem& it : list)
        if (it.object == o) return it.world.apply({0, 0, 0});
    return o->position();
}

bool onScreen(Vec3 c) {
    return std::fabs(c.x) <= Engine::kWorldWidth / 2 && std::fabs(c.y) <= Engine::kWorldHeight / 2;
}

bool pressableButton(const Object& o) {
    const Button* b = o.button();
    return b && b->enabled && b->interactable;
}

/// A control the focus may rest on: a button that takes clicks, or a
/// behaviour that says so (a tool to pick up, a slider).
bool anyFocusable(const Object& o) {
    for (auto& b : o.behaviours())
        if (!b->destroyed() && b->enabled() && b->focusable()) return true;
    return false;
}

/// A list's content that steps it (a carousel, a pager) speaks for the list.
Object* listContent(const Object& o) {
    const ScrollView* sv = o.scrollView();
    return sv && sv->content ? sv->content : nullptr;
}

/// A control the focus may rest on: a button that takes clicks, or a
/// behaviour that says so (a tool to pick up, a slider, a list that steps).
bool takesFocus(const Object& o) {
    if (pressableButton(o)) return true;
    if (o.button()) return false; // a disabled button is not pressed through its behaviours either
    if (anyFocusable(o)) return true;
    const Object* content = listContent(o);
    return content && anyFocusable(*content);
}

/// The scroll view whose viewport clips the object, if any.
Object* clippingScrollView(Object* o) {
    for (Object* p = o->parent(); p; p = p->parent())
        if (p->scrollView() && p->scrollView()->content) return p;
    return nullptr;
}

bool within(Object* o, Object* root) {
    for (; o; o = o->parent())
        if (o == root) return true;
    return false;
}

/// Whether a press on the object's centre would reach it. A control scrolled
/// out of its list's viewport counts when the list itself is not covered:
/// the focus scrolls it into view.
bool reachable(const std::vector<DrawItem>& list, Object* o, Vec3 centre) {
    if (onScreen(centre) && hitTest(list, centre) == o) return true;
    Object* sv = clippingScrollView(o);
    if (!sv) return false;
    const Vec3 viewCentre = sv->worldMatrix().apply({0, 0, 0});
    if (!onScreen(viewCentre)) return false;
    Object* hit = hitTest(list, viewCentre);
    return hit && within(hit, sv);
}

struct Spot {
    Object* o;
    Vec3 c;
};

/// Reading order: rows from the top (centres within a third of a unit share
/// a row), left to right within a row.
void readingOrder(std::vector<Spot>& spots) {
    std::stable_sort(spots.begin(), spots.end(), [](const Spot& a, const Spot& b) { return a.c.y > b.c.y; });
    size_t row = 0;
    for (size_t i = 1; i <= spots.size(); ++i) {
        if (i < spots.size() && spots[row].c.y - spots[i].c.y < 0.33f) continue;
        std::stable_sort(spots.begin() + long(row), spots.begin() + long(i), [](const Spot& a, const Spot& b) { return a.c.x < b.c.x; });
        row = i;
    }
}

std::vector<Spot> gather(const std::vector<DrawItem>& list) {
    std::vector<Spot> spots;
    std::vector<Object*> seen;
    for (const DrawItem& it : list) {
        if (it.kind == DrawItem::Kind::Particles) continue;
        Object* o = it.object;
        while (o && !takesPointer(*o)) o = o->parent();
        if (!o || !takesFocus(*o) || std::find(seen.begin(), seen.end(), o) != seen.end()) continue;
        seen.push_back(o);
        const Vec3 c = centreOf(list, o);
        if (reachable(list, o, c)) spots.push_back({o, c});
    }
    readingOrder(spots);
    return spots;
}

/// The nearest spot in the direction: ahead of `from` by a little, closer
/// along the way and much closer across it wins.
const Spot* nearestToward(const std::vector<Spot>& spots, const Object* self, Vec3 from, NavStep dir) {
    const Spot* best = nullptr;
    float bestScore = 0;
    for (const Spot& s : spots) {
        if (s.o == self) continue;
        const float dx = s.c.x - from.x, dy = s.c.y - from.y;
        const float along = dx * float(dir.x) + dy * float(dir.y);
        const float across = std::fabs(dx * float(dir.y) - dy * float(dir.x));
        if (along < 0.05f) continue;
        const float score = along + 2.5f * across;
        if (!best || score < bestScore) { best = &s; bestScore = score; }
    }
    return best;
}

/// Scrolls the list that clips `o` just far enough to show all of it.
void scrollIntoView(Object* o, const std::vector<DrawItem>& list) {
    Object* svo = clippingScrollView(o);
    if (!svo) return;
    ScrollView& sv = *svo->scrollView();
    const RectTransform* crt = sv.content->get<RectTransform>();
    if (!crt) return;
    const float spanX = std::max(0.f, crt->size.x - sv.viewport.x);
    const float spanY = std::max(0.f, crt->size.y - sv.viewport.y);
    const Affine toView = svo->worldMatrix();
    if (std::fabs(toView.det()) < 1e-12f) return;
    const Vec3 local = toView.applyInverse(centreOf(list, o));
    // Half the control's own size, in the view's units.
    Vec2 half{0, 0};
    const Vec2 size = visualSize(*o);
    const float k = toView.scaleX() > 0 ? o->worldMatrix().scaleX() / toView.scaleX() : 1;
    half = {std::min(size.x * k, sv.viewport.x) / 2, std::min(size.y * k, sv.viewport.y) / 2};
    if (sv.allowHorizontal && spanX > 0) {
        float shift = 0;
        if (local.x + half.x > sv.viewport.x / 2) shift = local.x + half.x - sv.viewport.x / 2;
        else if (local.x - half.x < -sv.viewport.x / 2) shift = local.x - half.x + sv.viewport.x / 2;
        sv.horizontal = std::clamp(sv.horizontal + shift / spanX, 0.f, 1.f);
    }
    if (sv.allowVertical && spanY > 0) {
        float shift = 0;
        if (local.y + half.y > sv.viewport.y / 2) shift = local.y + half.y - sv.viewport.y / 2;
        else if (local.y - half.y < -sv.viewport.y / 2) shift = local.y - half.y + sv.viewport.y / 2;
        sv.vertical = std::clamp(sv.vertical + shift / spanY, 0.f, 1.f);
    }
    sv.velocity = {0, 0};
}

constexpr uint32_t bit(NavKey k) { return 1u << unsigned(k); }

} // namespace detail_focus

std::vector<Object*> Engine::focusCandidates() {
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    std::vector<Object*> out;
    for (const auto& s : detail_focus::gather(list)) out.push_back(s.o);
    return out;
}

bool Engine::canFocus(Object* o) {
    if (!o || o->destroyed() || !o->activeInHierarchy() || !detail_focus::takesFocus(*o)) return false;
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    return detail_focus::reachable(list, o, detail_focus::centreOf(list, o));
}

Object* Engine::pickFocus(const std::vector<Object*>& candidates) {
    if (candidates.empty()) return nullptr;
    auto has = [&](Object* o) { return o && std::find(candidates.begin(), candidates.end(), o) != candidates.end(); };
    Object* first = nullptr;
    focusStartWanted.emit(first);
    if (has(first)) return first;
    if (hasFocusCentre_) {
        Object* best = nullptr;
        float bestD = 0;
        for (Object* o : candidates) {
            const Vec3 c = o->position();
            const float d = std::hypot(c.x - focusCentre_.x, c.y - focusCentre_.y);
            if (!best || d < bestD) { best = o; bestD = d; }
        }
        return best;
    }
    return candidates.front();
}

Object* Engine::focus() {
    if (!focusChosen_) focus_ = nullptr;
    if (focus_ && !focus_->destroyed() && focus_->activeInHierarchy()) return focus_;
    focus_ = pickFocus(focusCandidates());
    if (focus_) { focusCentre_ = focus_->position(); hasFocusCentre_ = true; }
    return focus_;
}

void Engine::setFocus(Object* o) {
    focus_ = o;
    focusChosen_ = o != nullptr;
    if (o) { focusCentre_ = o->position(); hasFocusCentre_ = true; }
}

Vec2 Engine::navDirection() const {
    using detail_focus::bit;
    Vec2 d{stick_.x, stick_.y};
    if (navHeld_ & bit(NavKey::Left)) d.x -= 1;
    if (navHeld_ & bit(NavKey::Right)) d.x += 1;
    if (navHeld_ & bit(NavKey::Up)) d.y += 1;
    if (navHeld_ & bit(NavKey::Down)) d.y -= 1;
    return {std::clamp(d.x, -1.f, 1.f), std::clamp(d.y, -1.f, 1.f)};
}

void Engine::navRelease(NavKey k) { navHeld_ &= ~detail_focus::bit(k); }

void Engine::releaseGrab() {
    if (!grabbed_) return;
    grabbed_ = nullptr;
    in_->pointerQueue_.push_back({EngineInternals::PointerKind::Up, grabPos_});
}

void Engine::navPress(NavKey k) {
    namespace d = detail_focus;
    if (isDirection(k)) navHeld_ |= d::bit(k);
    const bool wasShown = focusShown_;
    focusShown_ = true;
    if (grabbed_) {
        // The arrows move what is held (stepGrab); Enter or Back puts it down.
        if (k == NavKey::Enter || k == NavKey::Back) releaseGrab();
        return;
    }
    if (textFocus()) {
        if (k == NavKey::Enter || k == NavKey::Back) textInput({"", TextInput::Key::Submit});
        return;
    }
    bool used = false;
    navPressed.emit(k, used);
    if (used) return;
    if (k == NavKey::Back) { pressBack(); return; }
    if (k == NavKey::Start) return;

    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    const std::vector<d::Spot> spots = d::gather(list);
    auto spotOf = [&](Object* o) -> const d::Spot* {
        for (const auto& s : spots)
            if (s.o == o) return &s;
        return nullptr;
    };
    // Until the player moves it, the focus is the screen's pick (its first
    // choice may come on screen later than the others).
    const d::Spot* here = focusChosen_ ? spotOf(focus_) : nullptr;
    if (!here) {
        std::vector<Object*> candidates;
        for (const auto& s : spots) candidates.push_back(s.o);
        here = spotOf(pickFocus(candidates));
        if (!here) { focus_ = nullptr; return; }
        const bool shownThere = wasShown && here->o == focus_;
        focus_ = here->o;
        focusCentre_ = here->c;
        hasFocusCentre_ = true;
        d::scrollIntoView(focus_, list);
        if (!shownThere) return; // a key that finds the focus gone (or not yet shown) shows where it is
    }
    if (!wasShown) return; // the first key shows where the focus is

    auto offer = [&](Object* o) {
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour* b = o->behaviours_[i].get();
            if (b && b->live() && b->navigate(k)) return true;
        }
        return false;
    };
    if (Object* content = d::listContent(*focus_); content && offer(content)) return;
    for (Object* o = focus_; o; o = o->parent())
        if (offer(o)) return;

    const d::Spot* next = nullptr;
    if (isDirection(k)) {
        next = d::nearestToward(spots, focus_, here->c, navStep(k));
    } else if (k == NavKey::Tab || k == NavKey::BackTab) {
        const long n = long(spots.size());
        const long at = here - spots.data();
        next = &spots[size_t(((at + (k == NavKey::Tab ? 1 : -1)) % n + n) % n)];
    } else if (k == NavKey::Enter) {
        Object* o = focus_;
        if (d::pressableButton(*o)) {
            click(o);
        } else {
            grabbed_ = o;
            grabPos_ = {here->c.x / kWorldPerCanvasPx, here->c.y / kWorldPerCanvasPx};
            in_->pointerQueue_.push_back({EngineInternals::PointerKind::Down, grabPos_});
        }
        return;
    }
    if (next) {
        focusChosen_ = true;
        focus_ = next->o;
        focusCentre_ = next->c;
        d::scrollIntoView(focus_, list);
    }
}

void Engine::stepGrab() {
    if (!grabbed_) return;
    if (grabbed_->destroyed() || !grabbed_->activeInHierarchy()) { releaseGrab(); return; }
    const Vec2 dir = navDirection();
    if (dir.x == 0 && dir.y == 0) return;
    const float step = kGrabSpeed * dt_;
    grabPos_.x = std::clamp(grabPos_.x + dir.x * step, -kCanvasWidth / 2, kCanvasWidth / 2);
    grabPos_.y = std::clamp(grabPos_.y + dir.y * step, -kCanvasHeight / 2, kCanvasHeight / 2);
    in_->pointerQueue_.push_back({EngineInternals::PointerKind::Move, grabPos_});
}

void Engine::keepFocus() {
    if (!focusShown_ || grabbed_) return;
    if (focusChosen_ && focus_ && !focus_->destroyed() && focus_->activeInHierarchy()) return;
    focus_ = nullptr;
    focus();
}

} // namespace engine
