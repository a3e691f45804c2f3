#pragma once
#include <string>
#include <vector>

#include "engine/signal.hpp"
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// A screen's first choice for the keyboard's and the pad's focus: the first
/// of `controls` a player could press now takes it when the screen opens,
/// and again whenever the focused control goes away.
class FocusStart : public GameBehaviour {
public:
    std::vector<Object*> controls; ///< in order: the first one a player could press wins

    void start() override;

    void checkLayout(std::vector<std::string>& problems) const;

private:
    engine::ScopedConnection wanted_;
};

void registerFocusStart(engine::Registry& registry);

} // namespace game
