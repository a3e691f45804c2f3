#pragma once
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// A scene's answer to the phone's back button (Escape in the window): it
/// presses the first of `controls` that a player could press now, exactly as
/// a tap would (its sound, its sequence). When none can be pressed it presses
/// the button on its own object, if that has one: a back action with no
/// control on screen (the menu's quit question). Otherwise nothing happens.
class BackKey : public GameBehaviour {
public:
    std::vector<Object*> controls; ///< in order: the first one a player could press wins

    void start() override;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    void pressed(engine::BackPress& press);
    engine::ScopedConnection back_;
};

void registerBackKey(engine::Registry& registry);

} // namespace game
