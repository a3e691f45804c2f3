#pragma once
#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The mode list ("Selection"): a scroll hint when the scene starts; a mode
/// button records its own name as the mode and opens the versus screen; the
/// back control returns to the main menu.
class SelectionScript : public GameBehaviour {
public:
    Object* selectionscroll = nullptr; ///< the vertical scroll view of the mode buttons
    Object* topfade = nullptr; ///< optional: a fade over the list's top edge, shown while modes lie above it

    void start() override { startSequence(hint()); }
    void update(float dt) override;

    /// Moves the vertical position of `srollRect` from start to end in
    /// `duration` seconds, after a lead-in of 0.5 s.
    Sequence MUAutoScroll(Object* srollRect, float startPosition, float endPosition, float duration);
    /// Bound to every mode button.
    void indianfashion();
    Sequence wait1();
    /// Bound to the surprise control: opens the theme wheel.
    void surpriseme();
    /// Bound to the back control: the main menu, once.
    Sequence Back_Btn();

    void checkLayout(std::vector<std::string>& problems) const;

private:
    Sequence hint();
    Sequence openWheel();

    bool leaving_ = false;
};

void registerModeListScript(engine::Registry& registry);

} // namespace game
