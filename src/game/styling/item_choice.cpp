// Item taps: highlight, wearing, buying with gems and unlocking by rewarded video.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ads.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/styling/categories.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_item_choice {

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

// Only the dress row has no list of its own, so it falls back to the current mode's, which may be
// null too. The pointer refers to a member of this object, so it must not outlive it.
const std::vector<Sprite>* MakeupDressup_Script::categoryList(Category c) const {
    const CategoryRow& row = rowOf(c);
    if (row.sprites) return &(this->*row.sprites);
    const Mode& m = mode();
    return m.dressList ? &(this->*m.dressList) : nullptr;
}

// The button's tag decides the path: "reward" and "buy" return before the wearing part, so a
// locked item is never put on by the tap that unlocks it. Unlocking clears the tag, and the next
// tap then wears the item.
void MakeupDressup_Script::mainselectionbuttonwork() {
    namespace d = detail_item_choice;
    playSound("SelectionButtonSpund");
    // Kept in a member because CompleteMethod and the wearing code work on the tapped button
    // later.
    obj1 = engine().selected();
    if (!obj1) return;
    const std::string icon(d::spriteName(d::iconOf(obj1)));

    // Highlight the pressed button among its panel's buttons (locked ones too).
    if (Object* panel = obj1->parent())
        for (Object* b : panel->children()) d::setBackground(b, unselectsprite);
    // Must follow the loop, which has just reset this button along with its siblings.
    d::setBackground(obj1, selectsprite);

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
        // The spend comes before any change, so a refusal leaves the badge, tag and stored key as
        // they were.
        if (!Gems(engine()).spend(priceOf(obj1))) {
            startSequence(notEnoughCoinWait());
            return;
        }
        hide(child(obj1, 1));
        obj1->tag = "Untagged";
        // The key joins the mode's theme and the button's name, so the purchase is recorded per
        // theme.
        prefs().setInt(keys::boughtKey(gm().ThemeName, obj1->name()), 1);
        unlocked(obj1);
        return;
    }

    // Wear the item in the current category.
    hide(child(obj1, kWearHintChild));
    const std::optional<Category> category = categoryFrom(pnumber);
    if (!category) return;
    const CategoryRow& row = rowOf(*category);
    Object* wearing = child(character, row.wearing);
    if (const std::vector<Sprite>* list = categoryList(*category)) {
        for (Sprite s : *list) {
            // Button and item are matched by sprite name: the icon must have the same name as an
            // entry in the list. A button without an icon matches nothing.
            if (!s || icon.empty() || s->name != icon) continue;
            // Lipstick records the button's name, a necklace its sprite's name, and a bag nothing.
            // Necklace and earrings share one field, so the later tap overwrites the earlier.
            if (row.record) gm().*row.record = row.recordName == WornName::Button ? obj1->name() : s->name;
            engine::setSprite(wearing, s);
            wornByTap_.set(indexOf(*category));
            setRendererEnabled(wearing, true);
            if (*category == Category::Dress && mode().dressAt) engine::setLocalPosition(wearing, *mode().dressAt);
            // Earrings have 2 systems, so children 0 and 1 play.
            for (size_t p = 0; p < row.particles; ++p) playParticles(child(wearing, p));
            Object* bar = child(child(mainpanelbuttons, 0), 0);
            GameBehaviour::show(child(child(bar, indexOf(*category)), 0)); // done mark
        }
    }
    setRendererEnabled(wearing, true);
}

// The panel stays up for half a second; startSequence lets the tap handler return meanwhile.
Sequence MakeupDressup_Script::notEnoughCoinWait() {
    GameBehaviour::show(notenoughcoin);
    Gems(engine()).shakeCounters();
    co_await wait(0.5);
    hide(notenoughcoin);
}

// An unfinished video changes nothing, so the item keeps its "reward" tag and can be tapped again.
void MakeupDressup_Script::CompleteMethod(bool completed) {
    if (!completed || !obj1) return;
    prefs().setInt(keys::videoKey(gm().ThemeName, obj1->name()), 1);
    hide(child(obj1, 1));
    obj1->tag = "Untagged";
    unlocked(obj1);
}

void MakeupDressup_Script::unlocked(Object* button) {
    GameBehaviour::show(child(button, kOwnedChild));
    startSequence(wearHint(button));
}

// The hint goes after 1.5 seconds, or sooner if the player taps the unlocked item to wear it.
Sequence MakeupDressup_Script::wearHint(Object* button) {
    GameBehaviour::show(child(button, kWearHintChild));
    co_await wait(1.5);
    hide(child(button, kWearHintChild));
}

void MakeupDressup_Script::novideook() { startSequence(noVideoWait()); }

// The wait matches the 0.5 fade, so the panel is hidden only once it has faded out.
Sequence MakeupDressup_Script::noVideoWait() {
    fadeGroup(NoVideoPanel, 0, 0.5f);
    co_await wait(0.5);
    hide(NoVideoPanel);
}

} // namespace game
