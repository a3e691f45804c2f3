/*
 * Plays the gallery scene as a small state machine, at most one step a frame. Each step acts if it
 * can, names the next step and, up to Back, sets a game time before which nothing more happens. In
 * any other scene the machine rewinds to Arrive, so every visit starts afresh.
 */
#include "app/autoplay_keys.hpp"
#include "app/autoplay_looks.hpp"

#include <string>

#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "game/core/scenes.hpp"

namespace app {

namespace detail_autoplay_looks {

bool pressable(const engine::Object* o) {
    const auto* b = o ? o->button() : nullptr;
    return o && o->activeInHierarchy() && b && b->enabled && b->interactable;
}

class LooksPlayer final : public Player {
public:
    std::string name() const override { return "looks"; }

    void act(engine::Engine& e, AutoplayRun& run) override {
        const engine::Scene* scene = e.scene();
        if (!scene || scene->name() != game::scenes::Looks) {
            step_ = Step::Arrive;
            return;
        }
        // A pending scene load or a running pause leaves the step as it is.
        if (!e.pendingLoad().empty() || e.time() < resumeAt_) return;
        switch (step_) {
        case Step::Arrive:
            step_ = Step::Grid;
            resumeAt_ = e.time() + 0.5;
            break;
        case Step::Grid: {
            run.screenshot("looks");
            // The newest look is the first thumbnail after the hidden template.
            engine::Object* newest = e.findPath("/Canvas/Grid/Content/#1");
            // With no thumbnail to press the step still moves on, so an empty grid doesn't hold
            // the visit up.
            if (pressable(newest)) press(e, newest);
            step_ = Step::Large;
            resumeAt_ = e.time() + 0.5;
            break;
        }
        case Step::Large:
            if (engine::Object* detail = e.findPath("/Canvas/Detail"); detail && detail->activeInHierarchy()) {
                run.screenshot("look");
                press(e, e.findPath("/Canvas/Detail/Close"));
            }
            step_ = Step::Back;
            resumeAt_ = e.time() + 0.4;
            break;
        case Step::Back:
            if (engine::Object* back = e.findPath("/Canvas/Back"); pressable(back)) press(e, back);
            // Gone does nothing until the scene changes, so Back is pressed at most once a visit.
            step_ = Step::Gone;
            break;
        case Step::Gone: break;
        }
    }

private:
    enum class Step { Arrive, Grid, Large, Back, Gone };
    Step step_ = Step::Arrive;
    double resumeAt_ = 0;
};

} // namespace detail_autoplay_looks

// The +1 counts the contest still on the result screen, which is finished only on leaving it: 2
// done gives 3 % 10 == 3, true.
bool visitsLooksAfter(const AutoplayRun& run) { return (run.contestsDone() + 1) % 10 == 3; }

std::unique_ptr<Player> makeLooksPlayer() { return std::make_unique<detail_autoplay_looks::LooksPlayer>(); }

} // namespace app
