// Stage start, the category bar with its zoom views, and the panel auto-scroll.
#include <algorithm>
#include <string>

#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/auto_scroll.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/styling/categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_styling_stage {

Object* at(const std::vector<Object*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

} // namespace detail_styling_stage

void MakeupDressup_Script::start() {
    mode_ = &modeNamed(gm().ThemeName);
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

void MakeupDressup_Script::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_styling_stage;
    auto fault = [&problems](std::string s) { problems.push_back(std::move(s)); };
    const std::string sceneName = object() && object()->scene() ? object()->scene()->name() : std::string();
    // The scene of the first family carries the dress panels of all three modes.
    const bool firstScene = sceneName == modeNumber(1).scene;
    const int kCategories = int(kCategoryCount);

    // Category bar.
    Object* bar = child(child(mainpanelbuttons, 0), 0);
    if (!mainpanelbuttons) fault("mainpanelbuttons: not set");
    else if (!bar || bar->childCount() < size_t(kCategories))
        fault("mainpanelbuttons: needs " + std::to_string(kCategories) + " category buttons at child 0 of child 0");
    if (bar)
        for (int i = 0; i < kCategories; ++i) {
            Object* b = bar->child(size_t(i));
            if (b && !b->child(0)) fault("mainpanelbuttons: category button " + std::to_string(i) + " has no done mark (child 0)");
        }

    // Panels and scroll views.
    if (mainselection.size() != size_t(kCategories))
        fault("mainselection: " + std::to_string(mainselection.size()) + " panels, needs " + std::to_string(kCategories));
    if (mainselectionscroll.size() != mainselection.size())
        fault("mainselectionscroll: " + std::to_string(mainselectionscroll.size()) + " entries, mainselection has " +
              std::to_string(mainselection.size()));
    for (size_t i = 0; i < mainselectionscroll.size(); ++i)
        if (!mainselectionscroll[i] || !mainselectionscroll[i]->scrollView())
            fault("mainselectionscroll " + std::to_string(i) + ": no scroll view");

    auto checkPanel = [&](Object* panel, const std::string& label) {
        if (!panel) { fault(label + ": not set"); return; }
        Object* items = panel->child(0);
        if (!items) { fault(label + " (" + panel->name() + "): no item holder at child 0"); return; }
        for (Object* b : items->children()) {
            const std::string where = label + " item " + b->name();
            if (!b->child(0) || !b->child(0)->image()) fault(where + ": no icon image at child 0");
            if (!b->child(1)) fault(where + ": no lock badge at child 1");
            else if (!engine::textOf(child(child(b->child(1), 0), 0))) fault(where + ": lock badge has no price text at child 0 of child 0");
        }
    };
    for (size_t i = 0; i < mainselection.size(); ++i) checkPanel(mainselection[i], "mainselection " + std::to_string(i));
    if (firstScene) {
        Object* container = dressContainer();
        if (!container || container->childCount() < 3) fault("dress container: needs the three dress panels of Mode1, Mode2, Mode3");
        else {
            checkPanel(container->child(1), "dress container child 1");
            checkPanel(container->child(2), "dress container child 2");
        }
        Object* s0 = d::at(mainselectionscroll, rowOf(Category::Dress).scroll);
        Object* scrolls = s0 ? s0->parent() : nullptr;
        for (size_t i : {1u, 2u})
            if (!engine::childOf(scrolls, i) || !scrolls->child(i)->scrollView())
                fault("mainselectionscroll 0: its parent has no dress scroll view at child " + std::to_string(i));
    }

    // Models.
    auto checkModel = [&](Object* model, const char* label, bool wearing) {
        if (!model) { fault(std::string(label) + ": not set"); return; }
        for (int i = 0; i < kCategories; ++i) {
            const CategoryRow& row = rowOf(Category(i));
            Object* c = model->child(row.wearing);
            const std::string where = std::string(label) + " child " + std::to_string(row.wearing);
            if (!c || !c->spriteRenderer()) { fault(where + ": no sprite renderer"); continue; }
            if (!wearing) continue;
            for (size_t p = 0; p < row.particles; ++p)
                if (!engine::particlesOf(c->child(p))) fault(where + ": no particle system at child " + std::to_string(p));
        }
    };
    checkModel(character, "character", true);
    checkModel(RandomCharacter, "RandomCharacter", false);

    if (!engine::textOf(child(GemsBar, 1))) fault("GemsBar: no text at child 1");
    if (firstScene && HairSprite.size() < 8)
        fault("HairSprite: " + std::to_string(HairSprite.size()) + " sprites, needs at least 8");

    auto checkRow = [&](Object* row, const char* label) {
        if (!row) { fault(std::string(label) + ": not set"); return; }
        for (size_t i = 0; i < 3; ++i) {
            Object* star = child(row->child(i), 0);
            if (!star) fault(std::string(label) + ": slot " + std::to_string(i) + " has no star at child 0");
            else if (star->localScale().x != 0) fault(std::string(label) + ": slot " + std::to_string(i) + " star x scale is not 0");
        }
    };
    checkRow(Char1_Star, "Char1_Star");
    checkRow(Char2_Star, "Char2_Star");
    if (!engine::textOf(child(Card_Char1, 0))) fault("Card_Char1: no score text at child 0");
    if (!engine::textOf(child(Card_Char2, 0))) fault("Card_Char2: no score text at child 0");
    if (!engine::textOf(child(WaitingPanel, 1))) fault("WaitingPanel: no countdown text at child 1");
    if (!engine::imageOf(child(child(LoadingPanel, 0), 0))) fault("LoadingPanel: no loading-bar image at child 0 of child 0");

    const std::pair<const char*, const std::vector<Sprite>*> lists[] = {
        {"Mode1Sprite", &Mode1Sprite},     {"NecklaceSprite", &NecklaceSprite},
        {"EaringSprite", &EaringSprite},   {"BagSprite", &BagSprite},
        {"BanglesSprite", &BanglesSprite}, {"HeadNecklaceSprite", &HeadNecklaceSprite},
        {"NoseRingSprite", &NoseRingSprite}, {"LipstickSprite", &LipstickSprite},
        {"HairSprite", &HairSprite},       {"EyeShadeSprite", &EyeShadeSprite},
        {"Mode2Sprite", &Mode2Sprite},     {"Mode3Sprite", &Mode3Sprite},
    };
    for (auto& [name, list] : lists) {
        const bool needed = firstScene || (std::string_view(name) != "Mode2Sprite" && std::string_view(name) != "Mode3Sprite");
        if (needed && list->empty()) fault(std::string(name) + ": empty sprite list");
    }
}

} // namespace game
