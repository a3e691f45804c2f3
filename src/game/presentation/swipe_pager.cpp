/*
 * Pages a list by keeping a target position in 0..1 and easing the scroll view towards the page
 * whose window holds it. Each update rebuilds the page positions from the child count, then lets a
 * running jump, the wheel or a pending key step, and a held pointer act in that order before the
 * page in focus is highlighted. Page buttons rely on those positions, so they have no effect until
 * an update has filled them. The derived pagers supply the highlighting.
 */
#include "game/presentation/swipe_pager.hpp"

#include <algorithm>
#include <cmath>

#include "engine/registry.hpp"
#include "game/presentation/wheel_over.hpp"

namespace game {

// The share depends on the frame time, so the speed doesn't depend on the frame rate: dt = 1/60
// gives 0.1, and dt = 1/30 gives 1 - 0.81 = 0.19, the same as two of the shorter frames.
float PagerBase::tenth(float dt) { return 1 - std::pow(0.9f, 60 * dt); }

void PagerBase::scaleTowards(Object* o, float target, float step) {
    if (!o) return;
    const Vec3 s = o->localScale();
    o->setLocalScale({s.x + (target - s.x) * step, s.y + (target - s.y) * step, 0});
}

float PagerBase::value() const {
    auto* sv = scrollbar ? scrollbar->scrollView() : nullptr;
    if (!sv) return 0;
    // Horizontal wins when both axes or neither are allowed. setValue makes the same test, so
    // reading and writing use the same axis.
    return sv->allowHorizontal || !sv->allowVertical ? sv->horizontal : sv->vertical;
}

void PagerBase::setValue(float v) {
    auto* sv = scrollbar ? scrollbar->scrollView() : nullptr;
    if (!sv) return;
    (sv->allowHorizontal || !sv->allowVertical ? sv->horizontal : sv->vertical) = std::clamp(v, 0.f, 1.f);
}

int PagerBase::pageAt(float at) const {
    const size_t n = object()->childCount();
    if (n < 2) return -1;
    // With five pages s is 0.25 and a window reaches 0.125 to either side: 0.3 lies in page 1's,
    // from 0.125 to 0.375. Both ends are open, so 0.125 itself belongs to no page and gives -1.
    const float s = 1.f / float(n - 1);
    for (size_t i = 0; i < n; ++i) {
        const float p = float(i) * s;
        if (at > p - s / 2 && at < p + s / 2) return int(i);
    }
    return -1;
}

void PagerBase::update(float dt) {
    const size_t n = object()->childCount();
    pos_.clear();
    if (n < 2) return; // no page spacing to snap to
    for (size_t i = 0; i < n; ++i) pos_.push_back(float(i) / float(n - 1));
    const float s = 1.f / float(n - 1);

    if (runIt_) {
        jumpStep(s, dt);
        time_ += dt;
        // The jump's extra easing ends after a second; the settling below goes on towards
        // scroll_pos_.
        if (time_ > 1) {
            time_ = 0;
            runIt_ = false;
        }
    }
    // The wheel over the list jumps to the next or previous page.
    if (auto* sv = scrollbar ? scrollbar->scrollView() : nullptr; sv && !engine().pointerHeld()) {
        float notches = wheelOver(engine(), scrollbar, sv->viewport);
        // A key step replaces the wheel's notches with its sign turned, because a negative notch
        // means the next page. Clearing it makes one key press turn one page; with the pointer
        // held it waits for the release.
        if (keyStep_ != 0) notches = float(-keyStep_);
        keyStep_ = 0;
        // Steps count from the target page, not the visible one, so a second notch during a jump
        // goes one page further. The view's own position serves only when the target lies between
        // windows.
        const int from = pageAt(scroll_pos_) >= 0 ? pageAt(scroll_pos_) : pageAt(value());
        // Only the sign of the notches counts, so one frame turns one page at most, and the clamp
        // stops at the first and last page.
        const int to = std::clamp(from + (notches < 0 ? 1 : notches > 0 ? -1 : 0), 0, int(n) - 1);
        if (notches != 0 && from >= 0 && to != from) {
            btnNumber_ = to;
            takeTheBtn_ = nullptr;
            time_ = 0;
            scroll_pos_ = pos_[size_t(to)];
            runIt_ = true;
        }
    }
    const float step = tenth(dt);
    // While held, the target follows the view, so a release settles on the page whose window it
    // was in.
    if (engine().pointerHeld()) {
        scroll_pos_ = value();
    } else if (const int i = pageAt(scroll_pos_); i >= 0) {
        // The pager settles the list on a page: the list's own flick stops.
        if (auto* sv = scrollbar ? scrollbar->scrollView() : nullptr) sv->velocity = {0, 0};
        const float v = value();
        setValue(v + (pos_[size_t(i)] - v) * step);
    }
    // Looked up again because a held pointer may have moved the target; between windows the scales
    // stay as they are.
    if (const int i = pageAt(scroll_pos_); i >= 0) highlight(i, step);
}

bool PagerBase::navigate(engine::NavKey k) {
    const engine::NavStep s = engine::navStep(k);
    const engine::ScrollView* sv = scrollbar ? scrollbar->scrollView() : nullptr;
    if (!isDirection(k)) return k == engine::NavKey::Enter; // the list itself has nothing to press
    // Along the list the keys turn its pages; across it they move the focus on.
    const int step = sv && sv->allowVertical && !sv->allowHorizontal ? -s.y : s.x;
    if (step == 0) return false;
    // Only noted here; update turns it into a notch. A later key press before that replaces it.
    keyStep_ = step;
    return true;
}

// Moves the view by dt's share of the remaining gap, a sixtieth at dt = 1/60, on top of update's
// settling. The clamp keeps a frame longer than a second from overshooting.
void PagerBase::jumpStep(float distance, float dt) {
    for (size_t i = 0; i < pos_.size(); ++i)
        if (scroll_pos_ > pos_[i] - distance / 2 && scroll_pos_ < pos_[i] + distance / 2 &&
            btnNumber_ >= 0 && size_t(btnNumber_) < pos_.size()) {
            const float v = value();
            setValue(v + (pos_[size_t(btnNumber_)] - v) * std::clamp(dt, 0.f, 1.f));
        }
    // Takes the "clicked" mark off again, so that the next search in WhichBtnClicked doesn't stop
    // at this button. The button's earlier name is not restored.
    if (takeTheBtn_ && !takeTheBtn_->destroyed()) takeTheBtn_->setName(".");
}

void PagerBase::WhichBtnClicked(Object* btn) {
    if (!btn || !btn->parent()) return;
    // The name serves as a mark: the loop finds the marked sibling, and its index is the page.
    btn->setName("clicked");
    const auto& siblings = btn->parent()->children();
    for (size_t k = 0; k < siblings.size(); ++k) {
        if (siblings[k]->name() != "clicked") continue;
        if (k >= pos_.size()) continue; // a button beyond the pages has no page to jump to
        btnNumber_ = int(k);
        takeTheBtn_ = btn;
        time_ = 0;
        // The target is the new page at once, so highlighting and settling turn to it while the
        // view still travels.
        scroll_pos_ = pos_[k];
        runIt_ = true;
    }
}

bool parseColor(std::string_view t, engine::Color& out) {
    if (t.size() != 7 && t.size() != 9) return false;
    if (t[0] != '#') return false;
    float c[4] = {1, 1, 1, 1};
    // Seven characters give three rounds and leave alpha at 1; nine give a fourth round that reads
    // alpha.
    for (size_t i = 0; i * 2 + 1 < t.size(); ++i) {
        int v = 0;
        for (char ch : t.substr(1 + i * 2, 2)) {
            v *= 16;
            if (ch >= '0' && ch <= '9') v += ch - '0';
            else if (ch >= 'a' && ch <= 'f') v += ch - 'a' + 10;
            else if (ch >= 'A' && ch <= 'F') v += ch - 'A' + 10;
            else return false;
        }
        // Two digits make 0 to 255: "80" is 8 * 16 + 0 = 128, stored as about 0.5.
        c[i] = float(v) / 255.f;
    }
    out = {c[0], c[1], c[2], c[3]};
    return true;
}

void swipe::awake() {
    parsed_.clear();
    for (const std::string& text : colors) {
        engine::Color c;
        // Skipped entries close up: if the first of three is malformed, the second becomes the
        // colour out of focus.
        if (parseColor(text, c)) parsed_.push_back(c);
        else log("swipe: colour \"" + text + "\" is not #rrggbb or #rrggbbaa; skipped");
    }
}

void swipe::highlight(int selected, float step) {
    log("Current Selected Level" + std::to_string(selected));
    // With fewer than two valid colours the indicators keep theirs and are only scaled.
    const bool coloured = parsed_.size() >= 2;
    const size_t n = object()->childCount();
    for (size_t j = 0; j < n; ++j) {
        Object* indicator = child(imageContent, j);
        const bool focus = int(j) == selected;
        scaleTowards(child(object(), j), focus ? 1.f : 0.8f, step);
        scaleTowards(indicator, focus ? 1.2f : 0.8f, step);
        if (auto* img = engine::imageOf(indicator); img && coloured) img->color = parsed_[focus ? 1 : 0];
    }
}

void swipe::checkLayout(std::vector<std::string>& problems) const {
    // The base's check isn't virtual, so it is called by name to include its findings.
    PagerBase::checkLayout(problems);
    int good = 0;
    for (const std::string& text : colors) {
        engine::Color c;
        if (parseColor(text, c)) ++good;
        else problems.push_back("colour \"" + text + "\" is not #rrggbb or #rrggbbaa");
    }
    if (good < 2) problems.push_back("fewer than two colours");
    if (!imageContent || imageContent->childCount() < object()->childCount())
        problems.push_back("fewer indicators than pages");
}

void PagerBase::checkLayout(std::vector<std::string>& problems) const {
    if (!scrollbar || !scrollbar->scrollView()) problems.push_back("scrollbar carries no scroll view");
    if (object()->childCount() < 2) problems.push_back("the pager has fewer than two pages");
}

void swipeScript::highlight(int selected, float step) {
    const size_t n = object()->childCount();
    // Every page is eased each frame, so the page that lost the focus shrinks while the new one
    // grows.
    for (size_t j = 0; j < n; ++j) scaleTowards(child(object(), j), int(j) == selected ? 0.6f : 0.5f, step);
}

void registerSwipe(engine::Registry& registry) {
    using T = swipe;
    // An inherited member's address has the base's member-pointer type; the casts turn it into one
    // of T.
    registry.type<T>("swipe")
        .field("colors", &T::colors)
        .field("scrollbar", static_cast<Object* T::*>(&T::scrollbar))
        .field("imageContent", &T::imageContent)
        .handler("WhichBtnClicked", static_cast<void (T::*)(Object*)>(&T::WhichBtnClicked), {"btn"})
        .check(&T::checkLayout);
}

void registerSwipeScript(engine::Registry& registry) {
    using T = swipeScript;
    registry.type<T>("swipeScript")
        .field("scrollbar", static_cast<Object* T::*>(&T::scrollbar))
        .handler("WhichBtnClicked", static_cast<void (T::*)(Object*)>(&T::WhichBtnClicked), {"btn"})
        .check(static_cast<void (T::*)(std::vector<std::string>&) const>(&T::checkLayout));
}

} // namespace game
