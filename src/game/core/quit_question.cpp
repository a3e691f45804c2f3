/*
 * Opens and closes the quit panel and passes a confirmed quit to the engine. Ask shows the panel,
 * then either Yes requests the quit after a short wait or No hides the panel again.
 */
#include "game/core/quit_question.hpp"

#include "engine/engine.hpp"
#include "engine/registry.hpp"

namespace game {

void QuitQuestion::Ask() {
    playSound("Button_Sound");
    // Asking again while the panel is open plays the click but does not restart the pop.
    if (!panel || panel->activeSelf()) return;
    show(panel);
    engine().setFocus(nullptr); // the keys' focus goes to the question's first choice, No
    // The small scale is set first so that the tween has something to grow from.
    engine::setLocalScale(panel, {0.6f, 0.6f, 1});
    scaleTo(panel, {1, 1, 1}, 0.2f).ease(Ease::BackOut);
}

Sequence QuitQuestion::Yes() {
    playSound("Button_Sound");
    co_await wait(0.2); // the click is heard before the window closes
    engine().requestQuit();
}

void QuitQuestion::No() {
    playSound("Button_Sound");
    hide(panel);
    engine().setFocus(nullptr);
}

void QuitQuestion::checkLayout(std::vector<std::string>& problems) const {
    if (!panel) problems.push_back("panel is not set");
    if (!engine::audioOf(object()->scene()->find("Button_Sound"))) problems.push_back("no audio source \"Button_Sound\"");
}

void registerQuitQuestion(engine::Registry& registry) {
    using T = QuitQuestion;
    registry.type<T>("QuitQuestion")
        .field("panel", &T::panel)
        .handler("Ask", &T::Ask)
        .handler("Yes", &T::Yes)
        .handler("No", &T::No)
        .needs({"Button_Sound"})
        .check(&T::checkLayout);
}

} // namespace game
