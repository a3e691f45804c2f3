// Click bindings and pointer input: presses, drags and releases reach the
// object under the pointer; a release over the pressed button clicks it.
#include <cmath>
#include <vector>

#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "engine/engine_internals.hpp"
#include "engine/registry.hpp"

namespace engine {

// The binding's own type pointer wins over a lookup by name, and the first behaviour of that type
// that is not destroyed gets the call. False means that nothing ran: no target, handler, type or
// matching behaviour.
bool Engine::invoke(const Binding& b) {
    if (!b.target || b.target->destroyed() || !b.handler) return false;
    const TypeInfo* type = b.type ? b.type : registry_.find(b.behaviour);
    Behaviour* beh = type ? b.target->behaviour(*type) : nullptr;
    if (!beh) return false;
    b.handler->invoke(*beh, b.args);
    return true;
}

// Gives an empty string once the handlers have run, otherwise the reason for refusing. Whether the
// button is on screen or covered is not tested here; canPress does that.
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
    // The result is ignored, so a binding whose target is gone does not stop the ones after it.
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
    if (in_->loadRequested_) return press; // the screen is on its way out
    backPressed.emit(press);
    return press;
}

bool Engine::canPress(Object* o) {
    if (!o || !o->activeInHierarchy() || !o->button() || !o->button()->enabled || !o->button()->interactable) return false;
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    Vec3 centre = o->position();
    // A visual may be centred away from its object's position, so the object's first draw item
    // decides; without one, position() stands.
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
    // This queues an Up, which must come before the Down below or it would end the new press at
    // once.
    releaseGrab();
    in_->pointerQueue_.push_back({EngineInternals::PointerKind::Down, c});
}
void Engine::pointerMove(Vec2 c) { in_->pointerQueue_.push_back({EngineInternals::PointerKind::Move, c}); }
// Dispatch leaves pointerPos_ alone on an Up, so the Move goes first to bring it to the release
// point, where the click's hit test looks.
void Engine::pointerUp(Vec2 c) {
    in_->pointerQueue_.push_back({EngineInternals::PointerKind::Move, c});
    in_->pointerQueue_.push_back({EngineInternals::PointerKind::Up, c});
}
void Engine::pointerUp() { pointerUp(in_->pointerQueue_.empty() ? in_->pointerPos_ : in_->pointerQueue_.back().pos); }

void Engine::setTextFocus(Behaviour* b) {
    // The raw pointer is paired with a weak lifetime token, so textFocus can tell that the
    // behaviour is gone before it calls live() on it.
    in_->textFocus_ = b;
    in_->textFocusAlive_ = b ? b->lifetime() : std::weak_ptr<void>{};
}

Behaviour* Engine::textFocus() const {
    if (!in_->textFocus_ || in_->textFocusAlive_.expired() || !in_->textFocus_->live()) return nullptr;
    return in_->textFocus_;
}

void Engine::textInput(const TextInput& t) {
    if (Behaviour* b = textFocus()) b->textInput(t);
}

void Engine::dispatchInput() {
    // Runs before the queue is read, so a held control's move is delivered in this same dispatch.
    stepGrab();
    if (in_->pendingWheel_ != 0) {
        in_->wheelNotches_ = in_->pendingWheel_;
        in_->wheelPos_ = in_->pendingWheelPos_;
        in_->wheelFrame_ = frame_;
        in_->pendingWheel_ = 0;
    }
    if (in_->pointerQueue_.empty()) return;
    // Taken out first: events that a handler queues wait for the next dispatch instead of changing
    // the vector being walked.
    auto queue = std::move(in_->pointerQueue_);
    in_->pointerQueue_.clear();
    std::vector<DrawItem> list;
    std::vector<Scene*> scenes{scene_.get(), persistent_.get()};
    buildDrawList(scenes, list);
    auto send = [](Object* o, auto fn) {
        if (!o) return;
        // Walks by index and rereads the size, as a handler may add behaviours and reallocate the
        // vector.
        for (size_t i = 0; i < o->behaviours_.size(); ++i) {
            Behaviour* b = o->behaviours_[i].get();
            if (b && b->live() && b->wantsPointer()) fn(*b);
        }
    };
    for (const auto& ev : queue) {
        const Vec2 delta{ev.pos.x - in_->pointerPos_.x, ev.pos.y - in_->pointerPos_.y};
        if (ev.kind != EngineInternals::PointerKind::Up) in_->pointerPos_ = ev.pos;
        PointerEvent pe{canvasToWorld(ev.pos), ev.pos, delta};
        if (ev.kind == EngineInternals::PointerKind::Down) {
            in_->pointerDown_ = true;
            in_->pressFrame_ = frame_;
            in_->dragging_ = false;
            in_->pressPos_ = ev.pos;
            in_->pressed_ = hitTest(list, pe.world);
            send(in_->pressed_, [&](Behaviour& b) { b.pointerDown(pe); });
        } else if (ev.kind == EngineInternals::PointerKind::Move) {
            if (!in_->pointerDown_ || !in_->pressed_) continue;
            if (delta.x == 0 && delta.y == 0) continue; // a move that goes nowhere is no drag step
            // Latches until the release: an offset of (12, 16) is exactly 20 and no drag yet,
            // while (15, 15) is about 21.2 and stays a drag even if the pointer comes back.
            if (std::hypot(ev.pos.x - in_->pressPos_.x, ev.pos.y - in_->pressPos_.y) > 20) in_->dragging_ = true;
            send(in_->pressed_, [&](Behaviour& b) { b.pointerDrag(pe); });
            if (in_->dragging_) dragScrollViews(in_->pressed_, delta);
        } else {
            if (!in_->pointerDown_) continue;
            in_->pointerDown_ = false;
            in_->releaseFrame_ = frame_;
            Object* p = in_->pressed_;
            in_->pressed_ = nullptr;
            send(p, [&](Behaviour& b) { b.pointerUp(pe); });
            if (p && !in_->dragging_ && p->button() && hitTest(list, canvasToWorld(in_->pointerPos_)) == p) click(p);
            in_->dragging_ = false;
        }
    }
}

bool Engine::pointerHeld() const { return in_->pointerDown_; }
// A press and a release dispatched together make both frame queries true while pointerHeld() is
// already false.
bool Engine::pointerPressedThisFrame() const { return frame_ != 0 && in_->pressFrame_ == frame_; }
bool Engine::pointerReleasedThisFrame() const { return frame_ != 0 && in_->releaseFrame_ == frame_; }

// Notches add up until the next dispatch and the last position wins: 1 then 0.5 reads as 1.5 for
// that one frame.
void Engine::wheel(Vec2 canvas, float notches) {
    in_->pendingWheel_ += notches;
    in_->pendingWheelPos_ = canvas;
}
float Engine::wheelNotches() const { return frame_ != 0 && in_->wheelFrame_ == frame_ ? in_->wheelNotches_ : 0; }
Vec2 Engine::wheelPosition() const { return in_->wheelPos_; }

} // namespace engine
