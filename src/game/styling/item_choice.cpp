// Item taps: highlight, wearing, buying with gems and unlocking by rewarded video.
#include <charconv>
#include <memory>
#include <string>
#include <string_view>

#include "engine/services/ads.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_item_choice {

/// A price text as a decimal integer: digits only, else 0.
int parsePrice(std::string_view text) {
    if (text.empty()) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

std::string_view spriteName(Sprite s) { return s ? std::string_view(s->name) : std::string_view(); }

/// The icon sprite of an item button (the image of its child 0).
Sprite iconOf(Object* button) {
    if (auto* img = engine::imageOf(engine::childOf(button, 0))) return img->sprite;
    return nullptr;
}

void setBackground(Object* button, Sprite s) {
    if (auto* img = engine::imageOf(button)) img->sprite = s;
}

} // namespace detail_item_choice

const std::vector<Sprite>* MakeupDressup_Script::categoryList(int n) const {
    const std::string& mode = gm().ThemeName;
    switch (n) {
    case 0:
        if (mode == "Mode1" || mode == "Mode4" || mode == "Mode5") return &Mode1Sprite;
        if (mode == "Mode2") return &Mode2Sprite;
        if (mode == "Mode3") return &Mode3Sprite;
        return nullptr;
    case 1: return &NecklaceSprite;
    case 2: return &EaringSprite;
    case 3: return &BagSprite;
    case 4: return &HairSprite;
    case 5: return &EyeShadeSprite;
    case 6: return &LipstickSprite;
    case 7: return &BanglesSprite;
    case 8: return &HeadNecklaceSprite;
    case 9: return &NoseRingSprite;
    default: return nullptr;
    }
}

void MakeupDressup_Script::mainselectionbuttonwork() {
    namespace d = detail_item_choice;
    playSound("SelectionButtonSpund");
    obj1 = engine().selected();
    if (!obj1) return;
    const std::string icon(d::spriteName(d::iconOf(obj1)));

    // Highlight the pressed button among its panel's buttons (locked ones too).
    if (Object* panel = obj1->parent())
        for (Object* b : panel->children()) d::setBackground(b, unselectsprite);
    d::setBackground(obj1, selectsprite);

    const std::string& mode = gm().ThemeName;
    if (obj1->tag == "reward") {
        if (ads().rewardedAvailable()) {
            // The video ends in a later frame, perhaps after this scene is gone.
            std::weak_ptr<void> alive = lifetime();
            ads().showRewarded([this, alive](bool earned) {
                if (!alive.expired()) CompleteMethod(earned);
            });
        } else {
            GameBehaviour::show(NoVideoPanel);
            fadeGroup(NoVideoPanel, 1, 1);
        }
        return;
    }

    if (obj1->tag == "buy") {
        const engine::Text* priceText = engine::textOf(child(child(child(obj1, 1), 0), 0));
        const int price = priceText ? d::parsePrice(priceText->text) : 0;
        const int balance = prefs().getInt(keys::GemsTotal);
        if (balance < price) {
            startSequence(notEnoughCoinWait());
            return;
        }
        prefs().setInt(keys::GemsTotal, balance - price);
        setText(child(GemsBar, 1), std::to_string(balance - price));
        hide(child(obj1, 1));
        obj1->tag = "Untagged";
        prefs().setInt(keys::boughtKey(mode, obj1->name()), 1);
        return;
    }

    // Wear the item in the current category.
    Object* wearing = pnumber >= 0 ? child(character, size_t(pnumber)) : nullptr;
    if (const std::vector<Sprite>* list = categoryList(pnumber)) {
        for (Sprite s : *list) {
            if (!s || icon.empty() || s->name != icon) continue;
            if (pnumber == 0) gm().DressWear = s->name;
            else if (pnumber == 1 || pnumber == 2) gm().JewelleryWear = s->name;
            else if (pnumber == 5 || pnumber == 6) gm().MakeupWear = obj1->name();
            engine::setSprite(wearing, s);
            setRendererEnabled(wearing, true);
            if (pnumber == 0) {
                if (mode == "Mode1") engine::setLocalPosition(wearing, {0.15f, -1.27f, 0});
                else if (mode == "Mode2") engine::setLocalPosition(wearing, {-0.03f, -1.19f, 0});
                else if (mode == "Mode3") engine::setLocalPosition(wearing, {0.05f, -1.76f, 0});
            }
            playParticles(child(wearing, 0));
            if (pnumber == 2) playParticles(child(wearing, 1));
            GameBehaviour::show(child(child(child(child(mainpanelbuttons, 0), 0), size_t(pnumber)), 0)); // done mark
        }
    }
    setRendererEnabled(wearing, true);
}

Sequence MakeupDressup_Script::notEnoughCoinWait() {
    GameBehaviour::show(notenoughcoin);
    co_await wait(0.5);
    hide(notenoughcoin);
}

void MakeupDressup_Script::CompleteMethod(bool completed) {
    if (!completed || !obj1) return;
    prefs().setInt(keys::videoKey(gm().ThemeName, obj1->name()), 1);
    hide(child(obj1, 1));
    obj1->tag = "Untagged";
}

void MakeupDressup_Script::novideook() { startSequence(noVideoWait()); }

Sequence MakeupDressup_Script::noVideoWait() {
    fadeGroup(NoVideoPanel, 0, 0.5f);
    co_await wait(0.5);
    hide(NoVideoPanel);
}

} // namespace game
