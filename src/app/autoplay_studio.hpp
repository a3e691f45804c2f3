#pragma once
#include <string>

#include "app/autoplay.hpp"

namespace engine { class Engine; }

namespace app {

/// The built-in player's visit to the make-up studio, before the first
/// contest and after every tenth: from the main menu it presses the studio
/// button, holds the spoon in the bowl until the mix is done, paints with the
/// brush until a mask is stamped, prints `studio: mix=done masks=N` and goes
/// back to the menu. After a tenth contest it reaches the menu from the mode
/// list with the back button.
class StudioDriver {
public:
    /// Acts while a visit is due or under way; false when it leaves the screen
    /// to the rest of the player.
    bool act(engine::Engine& engine, AutoplayRun& run);
    int visits() const { return visits_; }

private:
    enum class Step { Enter, Mix, WaitBrush, Paint, Leave };
    bool due(const AutoplayRun& run) const { return run.contestsDone() % 10 == 0 && visitedAt_ != run.contestsDone(); }
    void finish(engine::Engine& e, AutoplayRun& run, bool mixed, int masks);
    int visitedAt_ = -1; ///< contests played at the last visit
    int backPressedAt_ = -1; ///< contests played when it last pressed back on the mode list
    int visits_ = 0;
    Step step_ = Step::Enter;
    std::string scene_;
    double since_ = 0;
    int stroke_ = 0;
};

} // namespace app
