#include "app/autoplay_keys.hpp"
#include "app/autoplay_studio.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "game/studio/bowl_mixing_animation.hpp"
#include "game/presentation/drag.hpp"
#include "game/studio/makeup_studio.hpp"

namespace app {

namespace detail_autoplay_studio {

using engine::Object;

engine::Vec2 canvasOf(engine::Vec3 world) {
    return {world.x / engine::Engine::kWorldPerCanvasPx, world.y / engine::Engine::kWorldPerCanvasPx};
}

bool pressable(const Object* o) {
    return o && o->activeInHierarchy() && o->button() && o->button()->enabled && o->button()->interactable;
}

/// Game seconds the player allows one visit before it gives up and leaves.
constexpr double kVisitBudget = 60;
/// Brush tip positions of one stroke, relative to the face's centre.
constexpr float kStroke[][2] = {{-1.2f, -0.6f}, {-0.6f, -0.6f}, {0, -0.6f}, {0.6f, -0.6f}, {1.2f, -0.6f},
                                {1.2f, 0.2f},   {0.6f, 0.2f},   {0, 0.2f},  {-0.6f, 0.2f}, {-1.2f, 0.2f}};
constexpr int kStrokePoints = sizeof kStroke / sizeof kStroke[0];

} // namespace detail_autoplay_studio

bool StudioDriver::act(engine::Engine& e, AutoplayRun& run) {
    namespace d = detail_autoplay_studio;
    if (!e.scene()) return false;
    const std::string& scene = e.scene()->name();
    if (scene != scene_) {
        scene_ = scene;
        since_ = e.time();
    }
    if (scene == "Selection" && due(run) && run.contestsDone() > 0) {
        // The back button, once it has something to press: the mode list's
        // back control takes the player to the menu.
        if (backPressedAt_ != run.contestsDone() && e.pressBack().control) {
            backPressedAt_ = run.contestsDone();
            run.note("back to the main menu for the studio");
        }
        return true;
    }
    if (scene == "MainMenu") {
        // The first start's profile offer goes first: once the menu is left,
        // the offer is gone for good.
        const engine::Object* offer = e.findPath("/Canvas/ProfileBtn/Offer");
        if (!due(run) || (step_ == Step::Enter && offer && offer->activeInHierarchy())) {
            step_ = Step::Enter;
            return false;
        }
        // Once the entrance has brought the buttons in, as the road waits for Play.
        engine::Object* play = e.find("Play");
        engine::Object* studio = e.find("StudioBtn");
        if (step_ == Step::Enter && play && play->localScale().x >= 1 && d::pressable(studio) && press(e, studio).empty()) {
            step_ = Step::Mix;
            stroke_ = 0;
        }
        return true;
    }
    if (scene != "Studio") return false;

    auto* ctrl = [&]() -> game::MakeupStudio* {
        engine::Object* o = e.find("StudioController");
        return o ? o->behaviour<game::MakeupStudio>() : nullptr;
    }();
    if (!ctrl || step_ == Step::Leave) return true;
    if (e.time() - since_ > d::kVisitBudget) {
        finish(e, run, ctrl->mixDone(), ctrl->masks());
        return true;
    }
    if (e.time() - since_ < 1.0) return true; // let the studio settle in
    switch (step_) {
    case Step::Enter: // reached by other means: play it all the same
    case Step::Mix:
        if (ctrl->mixDone()) {
            if (autoplayKeys()) putDown(e);
            else e.pointerUp();
            step_ = Step::WaitBrush;
        } else if (autoplayKeys() && ctrl->Spoon && ctrl->Bowl) {
            // Picked up with Enter, carried into the bowl with the arrows, held there.
            if (e.grabbed() != ctrl->Spoon) pickUp(e, ctrl->Spoon);
            else steerToward(e, d::canvasOf(ctrl->Spoon->position()), d::canvasOf(ctrl->Bowl->position()), 14);
        } else if (ctrl->Spoon && ctrl->Bowl) {
            // Pick the spoon up and hold it in the bowl.
            auto* drag = ctrl->Spoon->behaviour<game::Drag>();
            if (drag && !drag->held()) {
                e.pointerDown(d::canvasOf(ctrl->Spoon->position()));
                e.pointerMove(d::canvasOf(ctrl->Bowl->position()));
            }
        }
        break;
    case Step::WaitBrush:
        if (auto* drag = ctrl->Brush ? ctrl->Brush->behaviour<game::Drag>() : nullptr; drag && drag->enabled()) {
            if (autoplayKeys()) {
                if (pickUp(e, ctrl->Brush).empty()) step_ = Step::Paint;
                break;
            }
            e.pointerDown(d::canvasOf(ctrl->Brush->position()));
            step_ = Step::Paint;
        }
        break;
    case Step::Paint:
        if (autoplayKeys() && stroke_ < d::kStrokePoints && ctrl->Face) {
            // The tip steered from point to point of the stroke.
            const engine::Vec3 f = ctrl->Face->position();
            const float* p = d::kStroke[stroke_];
            const engine::Vec3 b = ctrl->Brush->position();
            if (steerToward(e, d::canvasOf({b.x + ctrl->tipX, b.y + ctrl->tipY, 0}), d::canvasOf({f.x + p[0], f.y + p[1], 0}), 14))
                ++stroke_;
        } else if (stroke_ < d::kStrokePoints && ctrl->Face) {
            const engine::Vec3 f = ctrl->Face->position();
            const float* p = d::kStroke[stroke_++];
            // The pointer holds the brush by its centre: its tip is tipX, tipY from there.
            e.pointerMove(d::canvasOf({f.x + p[0] - ctrl->tipX, f.y + p[1] - ctrl->tipY, 0}));
        } else {
            finish(e, run, ctrl->mixDone(), ctrl->masks());
        }
        break;
    case Step::Leave:
        break;
    }
    return true;
}

void StudioDriver::finish(engine::Engine& e, AutoplayRun& run, bool mixed, int masks) {
    if (autoplayKeys()) putDown(e);
    else e.pointerUp();
    run.screenshot("studio");
    run.report(std::string("studio: mix=") + (mixed ? "done" : "not-done") + " masks=" + std::to_string(masks));
    if (engine::Object* back = e.find("BackBtn")) press(e, back);
    visitedAt_ = run.contestsDone();
    ++visits_;
    step_ = Step::Leave;
}

} // namespace app
