#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The main menu's question before the game ends. `Ask` opens the panel,
/// `Yes` ends the game once its click has sounded, `No` closes the panel.
/// The panel is small and covers none of the menu's controls, so the links,
/// the switches and Play stay usable while it is open.
class QuitQuestion : public GameBehaviour {
public:
    Object* panel = nullptr;

    void Ask();
    Sequence Yes();
    void No();

    void checkLayout(std::vector<std::string>& problems) const;
};

void registerQuitQuestion(engine::Registry& registry);

} // namespace game
