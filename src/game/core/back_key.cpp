/*
 * Answers a back press with at most one click and records the clicked object in the press itself.
 * start() connects the handler, and checkLayout reports controls that could not serve it.
 */
#include "game/core/back_key.hpp"

#include "engine/registry.hpp"

namespace game {

void BackKey::start() {
    back_ = engine().backPressed.connect([this](engine::BackPress& press) { pressed(press); });
}

void BackKey::pressed(engine::BackPress& press) {
    // A press that already carries a control is left as it is, so the first listener to answer
    // wins.
    if (press.control || !live()) return;
    for (Object* c : controls) {
        if (!engine().canPress(c)) continue;
        // The search ends here even when click() returns text; the press then keeps no control and
        // later entries are not tried.
        if (engine().click(c).empty()) press.control = c;
        return;
    }
    if (object()->button() && engine().click(object()).empty()) press.control = object();
}

void BackKey::checkLayout(std::vector<std::string>& problems) const {
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i]) problems.push_back("controls " + std::to_string(i) + " is not set");
        else if (!controls[i]->button()) problems.push_back("controls " + std::to_string(i) + " (\"" + controls[i]->name() + "\") has no button");
    }
    if (controls.empty() && !object()->button()) problems.push_back("nothing to press: no controls and no button of its own");
}

void registerBackKey(engine::Registry& registry) {
    using T = BackKey;
    registry.type<T>("BackKey").field("controls", &T::controls).check(&T::checkLayout);
}

} // namespace game
