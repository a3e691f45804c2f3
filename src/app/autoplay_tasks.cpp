// The task board's part of the built-in player: on the versus screen it opens
// the board, claims every task that can be claimed, and closes it again.
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay_keys.hpp"
#include "app/autoplay.hpp"
#include "engine/engine.hpp"
#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/tasks/task_counters.hpp"
#include "game/tasks/task_ladder.hpp"
#include "game/tasks/task_script.hpp"

namespace app {

namespace detail_autoplay_tasks {

// False for a null object, so lookups can be passed in unchecked; the tests run left to right, and
// the button's flags are read only once the button is known to exist.
bool pressable(engine::Object* o) {
    return o && o->activeInHierarchy() && o->button() && o->button()->enabled && o->button()->interactable;
}

class TaskPlayer final : public Player {
public:
    std::string name() const override { return "tasks"; }
    void act(engine::Engine& e, AutoplayRun& run) override {
        const std::string scene = e.scene() ? e.scene()->name() : std::string();
        // A visit is told by a change of scene name. Having no scene counts as the empty name, so
        // passing through that state also starts a new visit and restarts the half-second wait.
        if (scene != scene_) {
            scene_ = scene;
            since_ = e.time();
            done_ = false;
        }
        // Once a visit, when the board has drawn the day (it does so as the screen starts).
        if (scene != "SelectionScreen" || done_ || e.time() - since_ < 0.5) return;
        // Set before the lookups, so a visit gets one try even if the board is absent or the
        // opening press fails.
        done_ = true;
        engine::Object* controller = e.find("TaskController");
        auto* board = controller ? controller->behaviour<game::TaskScript>() : nullptr;
        engine::Object* open = e.find("TasksBtn");
        // An empty result from press is taken as success. The board is opened before the cards are
        // walked because a claim control counts only while it is active in the hierarchy.
        if (!board || !pressable(open) || !press(e, open).empty()) return;
        const int day = e.prefs().getInt(game::keys::Day);
        // Both loops end at the first index for which childOf gives null. A card's claim control
        // is its fourth child; a card without one is skipped by pressable.
        for (size_t s = 0; engine::Object* slot = engine::childOf(board->Obj_Tasks, s); ++s)
            for (size_t c = 0; engine::Object* card = engine::childOf(slot, c); ++c) {
                engine::Object* claim = engine::childOf(card, 3);
                if (!pressable(claim)) continue;
                // Never reset between visits, so one TaskPlayer takes a single picture, before its
                // first claim is pressed.
                if (!shotTaken_) {
                    run.screenshot("tasks");
                    shotTaken_ = true;
                }
                // The reward is measured, not looked up: a balance of 40 before and 65 after
                // records 25. A failed press records nothing.
                const int before = game::Gems(e).balance();
                if (!press(e, claim).empty()) continue;
                run.claimTask(day, card->name(), game::Gems(e).balance() - before);
            }
        if (engine::Object* close = e.find("CloseTasks"); pressable(close)) press(e, close);
    }

private:
    std::string scene_;
    double since_ = 0;
    bool done_ = false;
    bool shotTaken_ = false;
};

} // namespace detail_autoplay_tasks

// Lists category indexes, in rising order, whose task belongs to the stored day and is still short
// of its target. With a target of 3, a counter at 2 keeps the category and 3 drops it.
std::vector<int> taskCategories(engine::Engine& e) {
    std::vector<int> out;
    const int day = e.prefs().getInt(game::keys::Day);
    for (size_t i = 0; i < game::kCategoryCount; ++i) {
        const auto category = game::categoryFrom(int(i));
        // An index with no category, or a category with no counter, ends as a null task and is
        // left out.
        const std::string_view counter = category ? game::tasks::wearCounter(*category) : std::string_view();
        const game::tasks::Task* task = counter.empty() ? nullptr : game::tasks::taskCountedBy(counter);
        if (task && task->day == day && e.prefs().getInt(counter) < task->target) out.push_back(int(i));
    }
    return out;
}

std::unique_ptr<Player> makeTaskPlayer() { return std::make_unique<detail_autoplay_tasks::TaskPlayer>(); }

} // namespace app
