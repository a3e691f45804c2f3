// Click bindings and pointer input: presses, drags and releases reach the
// object under the pointer; a release over the pressed button clicks it.
#include <cmath>
#include <vector>

#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/registry.hpp"

namespace engine {

bool Engine::invoke(const Binding& b) {
    if (!b.target || b.target->destroyed() || !b.handler) return false;
    const TypeInfo* type = b.type ? b.type : registry_.find(b.behaviour);
    Behaviour* beh = type ? b.target->behaviour(*type) : nullptr;
    if (!beh) return false;
    b.handler->invoke(*beh, b.args);
    return true;
}

std::string Engine::click(Object* o) {
    if (!o) return "no object";
    if (!o->activeInHierarchy()) return "inactive";
    auto* btn = o->button();
    if (!btn) return "no button";
    if (!btn->enabled) return "button disabled";
    if (!btn->interactable) return "button not interactable";
    selected_ = o;
    // Copy: a handler may change the bindings (or load a scene, which is deferred).
    const auto bindings = btn->onClick;
    for (const auto& bind : bindings) invoke(bind);
    return {};
}

BackPress Engine::pressBack() {
    BackPress press;
    if (textFocus()) {
        textInput({"", TextInput::Key::Submit});
        press.endedTyping = true;
        return press;
    }
    if (loadRequested_) return press; // the screen is on its way out
    backPressed.emit(press);
    return press;
}

bool Engine::canPress(Object* o) {
    if (!o || !o->activeInHierarchy() || !o->button() || !o->button()->enabled || !o->button()->interactable) return false;
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    Vec3 centre = o->position();
    for (const DrawItem& it : list) {
        if (it.object != o) continue;
        centre = it.world.apply({0, 0, 0});
        break;
    }
    if (std::fabs(centre.x) > kWorldWidth / 2 || std::fabs(centre.y) > kWorldHeight / 2) return false;
    return hitTest(list, centre) == o;
}

void Engine::pointerDown(Vec2 c) {
    // A mouse or touch press hides the focus ring and puts down what the keys held.
    focusShown_ = false;
    releaseGrab();
    pointerQueue_.push_back({PointerKind::Down, c});
}
void Engine::pointerMove(Vec2 c) { pointerQueue_.push_back({PointerKind::Move, c}); }
void Engine::pointerUp(Vec2 c) {
    pointerQueue_.push_back({PointerKind::Move, c});
    pointerQueue_.push_back({PointerKind::Up, c});
}
void Engine::pointerUp() { pointerUp(pointerQueue_.empty() ? pointerPos_ : pointerQueue_.back().pos); }

void Engine::setTextFocus(Behaviour* b) {
    textFocus_ = b;
    textFocusAlive_ = b ? b->lifetime() : std::weak_ptr<void>{};
}

Behaviour* Engine::textFocus() const {
    if (!textFocus_ || textFocusAlive_.expired() || !textFocus_->live()) return nullptr;
    return textFocus_;
}

void Engine::textInput(const TextInput& t) {
    if (Behaviour* b = textFocus()) b->textInput(t);
}

void Engine::dispatchInput() {
    stepGrab();
    if (pendingWheel_ != 0) {
        wheelNotches_ = pendingWheel_;
        wheelPos_ = pendingWheelPos_;
        wheelFrame_ = frame_;
        pendingWheel_ = 0;
    }
    if (pointerQueue_.empty()) return;
    auto queue = std::move(pointerQueue_);
    pointerQueue_.clear();
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    auto send = [](Object* o, auto fn) {
        if (!o) return;
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour* b = o->behaviours_[i].get();
            if (b && b->live() && b->wantsPointer()) fn(*b);
        }
    };
    for (const auto& ev : queue) {
        const Vec2 delta{ev.pos.x - pointerPos_.x, ev.pos.y - pointerPos_.y};
        if (ev.kind != PointerKind::Up) pointerPos_ = ev.pos;
        PointerEvent pe{canvasToWorld(ev.pos), ev.pos, delta};
        if (ev.kind == PointerKind::Down) {
            pointerDown_ = true;
            pressFrame_ = frame_;
            dragging_ = false;
            pressPos_ = ev.pos;
            pressed_ = hitTest(list, pe.world);
            send(pressed_, [&](Behaviour& b) { b.pointerDown(pe); });
        } else if (ev.kind == PointerKind::Move) {
            if (!pointerDown_ || !pressed_) continue;
            if (delta.x == 0 && delta.y == 0) continue; // a move that goes nowhere is no drag step
            if (std::hypot(ev.pos.x - pressPos_.x, ev.pos.y - pressPos_.y) > 20) dragging_ = true;
            send(pressed_, [&](Behaviour& b) { b.pointerDrag(pe); });
            if (dragging_) dragScrollViews(pressed_, delta);
        } else {
            if (!pointerDown_) continue;
            pointerDown_ = false;
            releaseFrame_ = frame_;
            Object* p = pressed_;
            pressed_ = nullptr;
            send(p, [&](Behaviour& b) { b.pointerUp(pe); });
            if (p && !dragging_ && p->button() && hitTest(list, canvasToWorld(pointerPos_)) == p) click(p);
            dragging_ = false;
        }
    }
}

} // namespace engine
