/*
 * Runs the scene in which a mode is picked, each way out being a short sequence that waits and
 * then loads another scene. A mode button passes its choice on through the shared ThemeName, using
 * its own object name as the value. Meanwhile the list is scrolled once as a hint, and a fade at
 * its top edge is recomputed every frame from the scroll position.
 */
#include "game/prematch/mode_list/mode_list_script.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "game/core/auto_scroll.hpp"
#include "game/core/scenes.hpp"

namespace game {

Sequence SelectionScript::hint() {
    co_await wait(0.3);
    startSequence(MUAutoScroll(selectionscroll, 0, 1, 0.5f));
    // With the 0.5 s lead-in of each scroll, the first moves from 0.8 s to 1.3 s after the start
    // and the second from 1.4 s to 1.9 s. A shorter wait would make them overlap and fight over
    // the position.
    co_await wait(0.6);
    startSequence(MUAutoScroll(selectionscroll, 1, 0, 0.5f));
}

// The fade says the list goes on above: full while at least its own height of
// the list is hidden there, gone once the list has reached its top.
void SelectionScript::update(float) {
    auto* im = engine::imageOf(topfade);
    const auto* sv = selectionscroll ? selectionscroll->scrollView() : nullptr;
    const auto* content = sv && sv->content ? sv->content->get<engine::RectTransform>() : nullptr;
    const auto* fade = topfade ? topfade->get<engine::RectTransform>() : nullptr;
    // The fade is optional, and a height of zero would divide by zero below.
    if (!im || !content || !fade || fade->size.y <= 0) return;
    // With a list of 900, a viewport of 600 and a fade 60 high, a scroll value of 0.9 hides 30
    // units and gives alpha 0.5; from 0.8 down it is fully opaque.
    const float hidden = (1 - std::clamp(sv->vertical, 0.f, 1.f)) * std::max(0.f, content->size.y - sv->viewport.y);
    im->color.a = std::clamp(hidden / fade->size.y, 0.f, 1.f);
}

Sequence SelectionScript::MUAutoScroll(Object* srollRect, float startPosition, float endPosition, float duration) {
    return autoScroll(engine(), srollRect, ScrollAxis::Vertical, startPosition, endPosition, duration);
}

void SelectionScript::indianfashion() {
    playSound("ButtonSound");
    // The button's object name becomes the mode, so renaming a button in the scene changes the
    // stored value. With nothing selected the previous mode stays and the next scene still opens.
    if (Object* pressed = engine().selected())
        gm().ThemeName = pressed->name();
    else
        log("Selection: a mode was pressed with no selected control; the mode stays \"" + gm().ThemeName + "\"");
    startSequence(wait1());
}

Sequence SelectionScript::wait1() {
    co_await wait(0.2);
    loadScene(std::string(scenes::SelectionScreen));
}

// The surprise control is no mode: it leaves `ThemeName` to the wheel.
void SelectionScript::surpriseme() {
    playSound("ButtonSound");
    startSequence(openWheel());
}

Sequence SelectionScript::openWheel() {
    co_await wait(0.2);
    loadScene(std::string(scenes::ThemeSelection));
}

Sequence SelectionScript::Back_Btn() {
    if (leaving_) co_return; // a second press while the first one leaves
    // Set before the wait, so presses during the 0.2 s return at once and the scene is loaded a
    // single time.
    leaving_ = true;
    playSound("ButtonSound");
    co_await wait(0.2);
    loadScene(std::string(scenes::MainMenu));
}

void SelectionScript::checkLayout(std::vector<std::string>& problems) const {
    if (!selectionscroll || !selectionscroll->scrollView()) {
        problems.push_back("selectionscroll has no scroll view");
        // The checks below use the scroll view, so they cannot run without one.
        return;
    }
    const auto* sv = selectionscroll->scrollView();
    if (!sv->allowVertical) problems.push_back("selectionscroll does not scroll vertically");
    engine::Scene* scene = object()->scene();
    // The buttons are looked up by exact name, Mode1 to Mode5; adding a mode means raising this
    // bound as well.
    for (int i = 1; i <= 5; ++i) {
        const std::string name = "Mode" + std::to_string(i);
        Object* b = scene->find(name);
        if (!b || !b->button()) problems.push_back("no mode button \"" + name + "\"");
        else if (!sv->content || !b->isDescendantOf(sv->content)) problems.push_back(name + " is not in the scroll list");
    }
    if (!engine::audioOf(scene->find("ButtonSound"))) problems.push_back("no audio source \"ButtonSound\"");
}

void registerModeListScript(engine::Registry& registry) {
    using T = SelectionScript;
    // ButtonSound is named by the handlers, by checkLayout and in this list, so a rename has to
    // reach them all.
    registry.type<T>("SelectionScript")
        .field("selectionscroll", &T::selectionscroll)
        .field("topfade", &T::topfade)
        .handler("MUAutoScroll", &T::MUAutoScroll, {"srollRect", "startPosition", "endPosition", "duration"})
        .handler("indianfashion", &T::indianfashion)
        .handler("wait1", &T::wait1)
        .handler("surpriseme", &T::surpriseme)
        .handler("Back_Btn", &T::Back_Btn)
        .needs({"ButtonSound"})
        .check(&T::checkLayout);
}

} // namespace game
