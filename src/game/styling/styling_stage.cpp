// Stage start, the category bar with its zoom views, and the panel auto-scroll.
#include <algorithm>
#include <string>

#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/auto_scroll.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/styling/categories.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_styling_stage {

Object* at(const std::vector<Object*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

} // namespace detail_styling_stage

void MakeupDressup_Script::start() {
    mode_ = &modeNamed(gm().ThemeName);
    focusStart_ = engine().focusStartWanted.connect([this](Object*& first) {
        if (!first && live()) first = firstAffordableItem();
    });
    startSequence(stageStart());
}

const Mode& MakeupDressup_Script::mode() const { return mode_ ? *mode_ : modeNamed(gm().ThemeName); }

Object* MakeupDressup_Script::dressContainer() const {
    Object* dressPanel = detail_styling_stage::at(mainselection, indexOf(Category::Dress));
    return dressPanel ? dressPanel->parent() : nullptr;
}

Object* MakeupDressup_Script::dressPanel(size_t slot) const {
    const size_t dress = rowOf(Category::Dress).panel;
    return slot == 0 ? detail_styling_stage::at(mainselection, dress) : child(dressContainer(), slot);
}

Object* MakeupDressup_Script::dressScroll(size_t slot) const {
    Object* first = detail_styling_stage::at(mainselectionscroll, rowOf(Category::Dress).scroll);
    if (slot == 0) return first;
    return child(first ? first->parent() : nullptr, slot);
}

void MakeupDressup_Script::tweenCharacter(const View& v, float seconds, bool linear) const {
    auto move = moveLocal(character, v.pos, seconds);
    auto grow = scaleTo(character, {v.scale, v.scale, 0}, seconds);
    if (linear) {
        move.ease(Ease::Linear);
        grow.ease(Ease::Linear);
    }
}

void MakeupDressup_Script::tweenStylingView() const { tweenCharacter(mode().styling, 0.5f, true); }

void MakeupDressup_Script::collapse(Object* panel) const {
    // A switch less than 0.5 s after the last one would otherwise see that
    // one's scale tween bring the panel back.
    if (panel) engine().tweens().killTarget(panel);
    engine::setLocalScale(panel, {0, 0, 0});
}

void MakeupDressup_Script::restoreUnlocks(Object* panel) const {
    const std::string& theme = gm().ThemeName;
    Object* items = child(panel, 0);
    if (!items) return;
    for (Object* button : items->children()) {
        if (prefs().getInt(keys::videoKey(theme, button->name())) == 1 ||
            prefs().getInt(keys::boughtKey(theme, button->name())) == 1) {
            hide(child(button, 1));
            GameBehaviour::show(child(button, kOwnedChild));
            button->tag = "Untagged";
        }
    }
}

Sequence MakeupDressup_Script::stageStart() {
    const Mode& m = mode();

    // The mode's background, dress panel and the player's starting hair.
    if (m.background) engine::setSprite(Bg, this->*m.background);
    if (m.showsDressPanel && m.dressSlot) engine::setLocalScale(dressPanel(*m.dressSlot), {1, 1, 0});
    if (m.hair) {
        const int i = random().range(m.hair->lo, m.hair->hi);
        if (i >= 0 && size_t(i) < HairSprite.size())
            engine::setSprite(child(character, rowOf(Category::Hair).wearing), HairSprite[size_t(i)]);
    }

    startSequence(TimerRun());

    gm().DressWear.clear();
    gm().JewelleryWear.clear();
    gm().MakeupWear.clear();

    for (Object* panel : mainselection) restoreUnlocks(panel);
    // The dress panels of "Mode2" and "Mode3" are not in `mainselection`:
    // restore them too, or a bought dress would show its lock (and charge) again.
    if (m.family == Family::First) {
        for (size_t slot : {1u, 2u}) {
            Object* panel = dressPanel(slot);
            if (panel && std::find(mainselection.begin(), mainselection.end(), panel) == mainselection.end())
                restoreUnlocks(panel);
        }
    }

    engine().timeScale = 1;
    engine().listener.paused = false;
    engine().listener.volume = 1;
    engine().multiTouch = false;

    Gems(engine()).showOnCounters();

    co_await wait(0.5);
    tweenStylingView();
    co_await wait(0.5);
    GameBehaviour::show(mainpanelbuttons);
    GameBehaviour::show(mainselectionpanel);
    GameBehaviour::show(PreviewButton);

    dressRivalForStage();
}

void MakeupDressup_Script::mainpanel_buttons(int pressednumber) {
    namespace d = detail_styling_stage;
    const Mode& m = mode();
    const std::optional<Category> category = categoryFrom(pressednumber);
    const bool dress = category == Category::Dress;
    Object* panel = category ? d::at(mainselection, rowOf(*category).panel) : nullptr;
    playSound("MainButtonSound");

    // Show the chosen panel.
    if (m.family == Family::First) {
        // Element 0 lies in the dress container: the container stands for it.
        Object* container = dressContainer();
        if (container) engine().tweens().killTarget(container);
        if (!dress) scaleTo(container, {0, 0, 0}, 0);
        for (size_t i = 1; i < mainselection.size(); ++i) collapse(mainselection[i]);
        if (!dress)
            scaleTo(panel, {1, 1, 0}, 0.5f).ease(Ease::Linear);
        else
            scaleTo(container, {1, 1, 0}, 0.5f).ease(Ease::Linear);
    } else {
        for (Object* p : mainselection) collapse(p);
        scaleTo(panel, {1, 1, 0}, 0.5f).ease(Ease::Linear);
    }
    pnumber = pressednumber;

    // Slide the category's scroll view in from the right end.
    Object* scroll = nullptr;
    if (category && !dress) scroll = d::at(mainselectionscroll, rowOf(*category).scroll);
    else if (dress && m.dressSlot) scroll = dressScroll(*m.dressSlot);
    // One slide at a time: the previous category's, still running, would keep
    // writing its hidden view while this one slides.
    panelSlide_.stop();
    if (scroll) panelSlide_ = startSequence(MUAutoScroll(scroll, 1, 0, 0.7f));

    if (pressednumber >= int(kCategoryCount)) return;
    tweenCharacter(category && faceView(*category, m.family) ? m.face : m.styling, 0.5f, true);
}

Sequence MakeupDressup_Script::MUAutoScroll(Object* srollRect, float startPosition, float endPosition, float duration) {
    return autoScroll(engine(), srollRect, ScrollAxis::Horizontal, startPosition, endPosition, duration);
}

} // namespace game
