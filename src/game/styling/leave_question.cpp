/*
 * Opens, closes and answers the leave question over the styling stage. Ask shows the panel, No
 * hides it, and Yes passes control to the stage controller's exitbtn. leaving_ links the three:
 * once Yes has set it nothing here clears it, so later presses return at once.
 */
#include "game/styling/leave_question.hpp"

#include "engine/registry.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

void LeaveQuestion::Ask() {
    // An open panel is left alone, so asking again doesn't restart its growth from 0.6 to full
    // size.
    if (!panel || panel->activeSelf() || leaving_) return;
    playSound("MainButtonSound");
    show(panel);
    Object* box = child(panel, 0);
    engine::setLocalScale(box, {0.6f, 0.6f, 1});
    scaleTo(box, {1, 1, 1}, 0.2f).ease(Ease::BackOut);
}

Sequence LeaveQuestion::Yes() {
    if (leaving_) co_return;
    auto* stage = Controller ? Controller->behaviour<MakeupDressup_Script>() : nullptr;
    if (!stage) {
        log("LeaveQuestion: no styling controller; the contest goes on");
        hide(panel);
        co_return;
    }
    // Set before the wait, so a second Yes can't start another exit and a No can't close the panel
    // meanwhile.
    leaving_ = true;
    playSound("MainButtonSound");
    co_await wait(0.2); // the click is heard before the stage goes
    stage->exitbtn();
}

void LeaveQuestion::No() {
    if (leaving_) return;
    playSound("MainButtonSound");
    hide(panel);
}

void LeaveQuestion::checkLayout(std::vector<std::string>& problems) const {
    if (!Controller || !Controller->behaviour<MakeupDressup_Script>()) problems.push_back("Controller carries no MakeupDressup_Script");
    if (!panel) problems.push_back("panel is not set");
    else if (!child(panel, 0)) problems.push_back("panel needs child 0 (the small panel that grows in)");
}

void registerLeaveQuestion(engine::Registry& registry) {
    using T = LeaveQuestion;
    registry.type<T>("LeaveQuestion")
        .field("Controller", &T::Controller)
        .field("panel", &T::panel)
        .handler("Ask", &T::Ask)
        .handler("Yes", &T::Yes)
        .handler("No", &T::No)
        .needs({"MainButtonSound"})
        .check(&T::checkLayout);
}

} // namespace game
