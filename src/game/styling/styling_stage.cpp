// Stage start, the category bar with its zoom views, and the panel auto-scroll.
#include <algorithm>
#include <string>

#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_styling_stage {

constexpr int kCategories = 10;
constexpr int kDress = 0;
constexpr int kHair = 4;

struct View {
    Vec3 pos;
    float scale;
};
// Views of the player's model, per mode family.
constexpr View kStylingFirst{{0.67f, 0.79f, 0}, 0.75f};
constexpr View kStylingSecond{{0.44f, 0.15f, 0}, 0.75f};
constexpr View kFaceFirst{{0.5f, -6.49f, 0}, 1.5f};
constexpr View kFaceSecond{{0.8f, -8.55f, 0}, 1.5f};

bool faceCategory(bool firstFamily, int n) {
    switch (n) {
    case 1: case 2: case 4: case 5: case 6: return true;
    case 7: return !firstFamily;
    case 8: return firstFamily;
    default: return false;
    }
}

/// Half-open range of `HairSprite` that the player starts with, per mode.
struct HairRange {
    int lo, hi;
};
HairRange hairRange(const std::string& mode) {
    if (mode == "Mode2") return {4, 6};
    if (mode == "Mode3") return {6, 8};
    return {0, 4};
}

Object* at(const std::vector<Object*>& list, int i) {
    return i >= 0 && size_t(i) < list.size() ? list[size_t(i)] : nullptr;
}

} // namespace detail_styling_stage

void MakeupDressup_Script::start() { startSequence(stageStart()); }

Object* MakeupDressup_Script::dressContainer() const {
    Object* dressPanel = detail_styling_stage::at(mainselection, 0);
    return dressPanel ? dressPanel->parent() : nullptr;
}

void MakeupDressup_Script::tweenCharacter(Vec3 pos, float scale, float seconds, bool linear) const {
    auto move = moveLocal(character, pos, seconds);
    auto grow = scaleTo(character, {scale, scale, 0}, seconds);
    if (linear) {
        move.ease(Ease::Linear);
        grow.ease(Ease::Linear);
    }
}

void MakeupDressup_Script::tweenStylingView() const {
    namespace d = detail_styling_stage;
    const d::View v = firstFamily(gm().ThemeName) ? d::kStylingFirst : d::kStylingSecond;
    tweenCharacter(v.pos, v.scale, 0.5f, true);
}

void MakeupDressup_Script::restoreUnlocks(Object* panel) const {
    const std::string& mode = gm().ThemeName;
    Object* items = child(panel, 0);
    if (!items) return;
    for (Object* button : items->children()) {
        if (prefs().getInt(keys::videoKey(mode, button->name())) == 1 ||
            prefs().getInt(keys::boughtKey(mode, button->name())) == 1) {
            hide(child(button, 1));
            button->tag = "Untagged";
        }
    }
}

Sequence MakeupDressup_Script::stageStart() {
    namespace d = detail_styling_stage;
    const std::string mode = gm().ThemeName;
    const bool first = firstFamily(mode);

    // The mode's background, dress panel and the player's starting hair.
    if (first) {
        engine::setSprite(Bg, mode == "Mode1" ? Mode1Bg : mode == "Mode2" ? Mode2Bg : Mode3Bg);
        Object* dressPanel = mode == "Mode1" ? d::at(mainselection, d::kDress)
                           : child(dressContainer(), mode == "Mode2" ? 1 : 2);
        engine::setLocalScale(dressPanel, {1, 1, 0});
        const d::HairRange r = d::hairRange(mode);
        const int i = random().range(r.lo, r.hi);
        if (i >= 0 && size_t(i) < HairSprite.size()) engine::setSprite(child(character, d::kHair), HairSprite[size_t(i)]);
    }

    startSequence(TimerRun());

    gm().DressWear.clear();
    gm().JewelleryWear.clear();
    gm().MakeupWear.clear();

    for (Object* panel : mainselection) restoreUnlocks(panel);
    // The dress panels of "Mode2" and "Mode3" are not in `mainselection`:
    // restore them too, or a bought dress would show its lock (and charge) again.
    if (first) {
        Object* container = dressContainer();
        for (size_t i : {1u, 2u}) {
            Object* panel = child(container, i);
            if (panel && std::find(mainselection.begin(), mainselection.end(), panel) == mainselection.end())
                restoreUnlocks(panel);
        }
    }

    engine().timeScale = 1;
    engine().listener.paused = false;
    engine().listener.volume = 1;
    engine().multiTouch = false;

    setText(child(GemsBar, 1), std::to_string(prefs().getInt(keys::GemsTotal)));

    co_await wait(0.5);
    tweenStylingView();
    co_await wait(0.5);
    GameBehaviour::show(mainpanelbuttons);
    GameBehaviour::show(mainselectionpanel);
    GameBehaviour::show(PreviewButton);

    // The rival's outfit.
    if (mode == "Mode1") Mode1_Random();
    else if (mode == "Mode2") Mode2_Random();
    else if (mode == "Mode3") Mode3_Random();
    if (first) {
        HeadNecklace_Random();
        NoseRing_Random();
    }
    Hair_Random();
    Necklace_Random();
    Earring_Random();
    EyeShade_Random();
    Lipstick_Random();
    Bag_Random();
    Bangles_Random();
}

void MakeupDressup_Script::mainpanel_buttons(int pressednumber) {
    namespace d = detail_styling_stage;
    const std::string& mode = gm().ThemeName;
    const bool first = firstFamily(mode);
    playSound("MainButtonSound");

    // Show the chosen panel.
    if (first) {
        Object* container = dressContainer();
        if (pressednumber != d::kDress) scaleTo(container, {0, 0, 0}, 0);
        for (size_t i = 1; i < mainselection.size(); ++i) engine::setLocalScale(mainselection[i], {0, 0, 0});
        if (pressednumber != d::kDress)
            scaleTo(d::at(mainselection, pressednumber), {1, 1, 0}, 0.5f).ease(Ease::Linear);
        else
            scaleTo(container, {1, 1, 0}, 0.5f).ease(Ease::Linear);
    } else {
        for (Object* panel : mainselection) engine::setLocalScale(panel, {0, 0, 0});
        scaleTo(d::at(mainselection, pressednumber), {1, 1, 0}, 0.5f).ease(Ease::Linear);
    }
    pnumber = pressednumber;

    // Slide the category's scroll view in from the right end.
    Object* scroll = nullptr;
    if (pressednumber != d::kDress || mode == "Mode1" || mode == "Mode4" || mode == "Mode5")
        scroll = d::at(mainselectionscroll, pressednumber);
    else if (mode == "Mode2" || mode == "Mode3") {
        Object* first0 = d::at(mainselectionscroll, 0);
        scroll = child(first0 ? first0->parent() : nullptr, mode == "Mode2" ? 1 : 2);
    }
    if (scroll) startSequence(MUAutoScroll(scroll, 1, 0, 0.7f));

    if (pressednumber > 9) return;
    const d::View v = d::faceCategory(first, pressednumber) ? (first ? d::kFaceFirst : d::kFaceSecond)
                                                            : (first ? d::kStylingFirst : d::kStylingSecond);
    tweenCharacter(v.pos, v.scale, 0.5f, true);
}

Sequence MakeupDressup_Script::MUAutoScroll(Object* srollRect, float startPosition, float endPosition, float duration) {
    co_await wait(0.5);
    float t = 0;
    for (;;) {
        t += duration > 0 ? engine().deltaTime() / duration : 1.f;
        engine::ScrollView* sv = srollRect ? srollRect->scrollView() : nullptr;
        if (t >= 1) {
            if (sv) sv->horizontal = endPosition;
            co_return;
        }
        if (sv) sv->horizontal = startPosition + std::clamp(t, 0.f, 1.f) * (endPosition - startPosition);
        co_await engine::nextFrame();
    }
}

void MakeupDressup_Script::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_styling_stage;
    auto fault = [&problems](std::string s) { problems.push_back(std::move(s)); };
    const std::string mode = object() && object()->scene() ? object()->scene()->name() : std::string();

    // Category bar.
    Object* bar = child(child(mainpanelbuttons, 0), 0);
    if (!mainpanelbuttons) fault("mainpanelbuttons: not set");
    else if (!bar || bar->childCount() < size_t(d::kCategories))
        fault("mainpanelbuttons: needs " + std::to_string(d::kCategories) + " category buttons at child 0 of child 0");
    if (bar)
        for (int i = 0; i < d::kCategories; ++i) {
            Object* b = bar->child(size_t(i));
            if (b && !b->child(0)) fault("mainpanelbuttons: category button " + std::to_string(i) + " has no done mark (child 0)");
        }

    // Panels and scroll views.
    if (mainselection.size() != size_t(d::kCategories))
        fault("mainselection: " + std::to_string(mainselection.size()) + " panels, needs " + std::to_string(d::kCategories));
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
    if (mode == "Mode1") {
        Object* container = dressContainer();
        if (!container || container->childCount() < 3) fault("dress container: needs the three dress panels of Mode1, Mode2, Mode3");
        else {
            checkPanel(container->child(1), "dress container child 1");
            checkPanel(container->child(2), "dress container child 2");
        }
        Object* s0 = d::at(mainselectionscroll, 0);
        Object* scrolls = s0 ? s0->parent() : nullptr;
        for (size_t i : {1u, 2u})
            if (!engine::childOf(scrolls, i) || !scrolls->child(i)->scrollView())
                fault("mainselectionscroll 0: its parent has no dress scroll view at child " + std::to_string(i));
    }

    // Models.
    auto checkModel = [&](Object* model, const char* label, bool wearing) {
        if (!model) { fault(std::string(label) + ": not set"); return; }
        for (int i = 0; i < d::kCategories; ++i) {
            Object* c = model->child(size_t(i));
            const std::string where = std::string(label) + " child " + std::to_string(i);
            if (!c || !c->spriteRenderer()) { fault(where + ": no sprite renderer"); continue; }
            if (!wearing) continue;
            if (!engine::particlesOf(c->child(0))) fault(where + ": no particle system at child 0");
            if (i == 2 && !engine::particlesOf(c->child(1))) fault(where + ": no particle system at child 1");
        }
    };
    checkModel(character, "character", true);
    checkModel(RandomCharacter, "RandomCharacter", false);

    if (!engine::textOf(child(GemsBar, 1))) fault("GemsBar: no text at child 1");
    if (mode == "Mode1" && HairSprite.size() < 8)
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
        const bool needed = mode == "Mode1" || (std::string_view(name) != "Mode2Sprite" && std::string_view(name) != "Mode3Sprite");
        if (needed && list->empty()) fault(std::string(name) + ": empty sprite list");
    }
}

} // namespace game
