/*
 * Offers a starting control whenever the engine's signal asks for one, by filling in the reference
 * the signal passes along.
 */
#include "game/core/focus_start.hpp"

#include "engine/registry.hpp"

namespace game {

void FocusStart::start() {
    wanted_ = engine().focusStartWanted.connect([this](Object*& first) {
        // A choice made by an earlier listener stands. If no control can take the focus, `first`
        // stays null for later listeners.
        if (first || !live()) return;
        for (Object* c : controls)
            if (engine().canFocus(c)) { first = c; return; }
    });
}

void FocusStart::checkLayout(std::vector<std::string>& problems) const {
    if (controls.empty()) problems.push_back("controls is empty");
    for (size_t i = 0; i < controls.size(); ++i)
        if (!controls[i]) problems.push_back("controls " + std::to_string(i) + " is not set");
}

void registerFocusStart(engine::Registry& registry) {
    using T = FocusStart;
    registry.type<T>("FocusStart").field("controls", &T::controls).check(&T::checkLayout);
}

} // namespace game
