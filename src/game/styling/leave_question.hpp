#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The styling stage's question before the player leaves a contest: the exit
/// control (and the back button) asks it, Yes leaves through the controller's
/// exit once its click has sounded, No closes it and the styling goes on.
class LeaveQuestion : public GameBehaviour {
public:
    Object* Controller = nullptr; ///< the styling controller, whose exit Yes takes
    Object* panel = nullptr;      ///< the question: a shade over the stage with a small panel

    void Ask();
    Sequence Yes();
    void No();

    void checkLayout(std::vector<std::string>& problems) const;

private:
    bool leaving_ = false;
};

void registerLeaveQuestion(engine::Registry& registry);

} // namespace game
