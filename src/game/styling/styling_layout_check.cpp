// The styling scene's layout contract, checked by --check-scenes: the child
// indices and components the stage and the judging rely on.
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene.hpp"
#include "game/styling/judged_categories.hpp"
#include "game/core/number_text.hpp"
#include "game/styling/categories.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_styling_layout {

using Problems = std::vector<std::string>;
constexpr int kCategories = int(kCategoryCount);

/// The scene field of each category's sprite list (the dress: the scene's first list).
constexpr const char* kListNames[kCategories] = {"Mode1Sprite",   "NecklaceSprite", "EaringSprite",   "BagSprite",
                                                 "HairSprite",    "EyeShadeSprite", "LipstickSprite", "BanglesSprite",
                                                 "HeadNecklaceSprite", "NoseRingSprite"};

// An index past the end gives null, so a list that is too short leads to a reported problem
// instead of a read beyond its end.
Object* at(const std::vector<Object*>& list, size_t i) { return i < list.size() ? list[i] : nullptr; }

// Reports either an unset mainpanelbuttons or a bar that is missing or too short, not both,
// because an unset field already explains the missing bar. Each button found must also have a
// child 0 for its done mark.
void checkCategoryBar(const MakeupDressup_Script& c, Problems& out) {
    Object* bar = engine::childOf(engine::childOf(c.mainpanelbuttons, 0), 0);
    if (!c.mainpanelbuttons) out.push_back("mainpanelbuttons: not set");
    else if (!bar || bar->childCount() < size_t(kCategories))
        out.push_back("mainpanelbuttons: needs " + std::to_string(kCategories) + " category buttons at child 0 of child 0");
    // A bar with too few buttons still goes through the loop. Its count has been reported by now,
    // so the absent buttons are skipped and only those present are tested for a done mark.
    if (!bar) return;
    for (int i = 0; i < kCategories; ++i) {
        Object* b = bar->child(size_t(i));
        if (b && !b->child(0)) out.push_back("mainpanelbuttons: category button " + std::to_string(i) + " has no done mark (child 0)");
    }
}

// The name is empty when the button has no image or sprite at child 0, so checkPanel can compare
// it without a null test of its own. The view points into the sprite's own name and must not
// outlive it.
std::string_view iconName(const Object* button) {
    const auto* img = engine::imageOf(engine::childOf(const_cast<Object*>(button), 0));
    return img && img->sprite ? std::string_view(img->sprite->name) : std::string_view();
}

/// One button's unlock form: its tag, its badge's kind and price, its owned
/// mark (child 2) and its "tap to wear" hint (child 3).
void checkUnlockForm(Object* b, const std::string& where, Problems& out) {
    Object* badge = b->child(1);
    Object* kind = engine::childOf(badge, 0);
    const auto* kindImage = engine::imageOf(kind);
    const std::string_view badgeSprite = kindImage && kindImage->sprite ? std::string_view(kindImage->sprite->name) : "";
    const engine::Text* price = engine::textOf(engine::childOf(kind, 0));
    // The tag decides which form is right: "buy" needs a shown gem badge, "reward" a shown video
    // badge, and any other tag no shown badge. The last form is also what restoreUnlocks produces,
    // as it hides child 1 and sets the tag to "Untagged".
    if (b->tag == "buy") {
        if (!badge || !badge->activeSelf()) out.push_back(where + ": a gem item with its lock badge hidden");
        if (badgeSprite != "Icon_Gem") out.push_back(where + ": a gem item whose badge does not show a gem");
        // A badge with no price text at all is reported by checkPanel, so only a text that exists
        // is parsed here.
        if (price && parseAmount(price->text) <= 0) out.push_back(where + ": a gem item without a price (\"" + price->text + "\")");
    } else if (b->tag == "reward") {
        if (!badge || !badge->activeSelf()) out.push_back(where + ": a video item with its lock badge hidden");
        if (badgeSprite != "Icon_Video") out.push_back(where + ": a video item whose badge does not show a video");
    } else if (badge && badge->activeSelf()) {
        out.push_back(where + ": a free item with its lock badge shown");
    }
    // restoreUnlocks shows this child once an item has been bought or unlocked by video. Without
    // it an owned item would lose its lock and get nothing in its place.
    if (!b->child(kOwnedChild) || !b->child(kOwnedChild)->image()) out.push_back(where + ": no owned mark at child 2");
    if (!engine::textOf(engine::childOf(b->child(kWearHintChild), 0)))
        out.push_back(where + ": no \"tap to wear\" hint with a text at child 3");
}

/// A panel's buttons: each with an icon, a lock badge and its price, an
/// unlock form that matches its tag, a name no other item button of the scene
/// has (the unlock keys are made of the button names), and one button per
/// sprite of the panel's list, in the list's order.
void checkPanel(Object* panel, const std::string& label, Problems& out, std::set<std::string>& keys,
                const std::vector<Sprite>* list, const char* listName) {
    // Without a panel or its item holder there are no buttons to walk, so the check ends with that
    // one problem. The sprite count is not compared then, and no names are added to keys.
    if (!panel) { out.push_back(label + ": not set"); return; }
    Object* items = panel->child(0);
    if (!items) { out.push_back(label + " (" + panel->name() + "): no item holder at child 0"); return; }
    // Position of the button among the holder's children. It doubles as the index into the sprite
    // list and, after the loop, as the number of items.
    size_t i = 0;
    for (Object* b : items->children()) {
        const std::string where = label + " item " + b->name();
        if (!b->child(0) || !b->child(0)->image()) out.push_back(where + ": no icon image at child 0");
        if (!b->child(1)) out.push_back(where + ": no lock badge at child 1");
        else if (!engine::textOf(engine::childOf(engine::childOf(b->child(1), 0), 0)))
            out.push_back(where + ": lock badge has no price text at child 0 of child 0");
        checkUnlockForm(b, where, out);
        const std::string_view icon = iconName(b);
        // The set is shared by all panels of one checkPanels run, so a name repeated in another
        // panel is caught as well. With an "Item3" in two panels, restoreUnlocks would read the
        // same boughtKey(theme, "Item3") for both, and one purchase would open both.
        if (!keys.insert(b->name()).second)
            out.push_back(where + ": another item button has this name, so both would share one unlock key");
        if (list) {
            // Only positions that exist in both the panel and the list are compared. With 5
            // buttons and 4 sprites, the button at index 4 is passed over here, and the count test
            // after the loop reports "5 items" against 4.
            if (i < list->size() && (*list)[i] && icon != (*list)[i]->name)
                out.push_back(where + ": shows " + std::string(icon) + " where " + listName + " element " + std::to_string(i) +
                              " is " + (*list)[i]->name);
        }
        ++i;
    }
    if (list && i != list->size())
        out.push_back(label + ": " + std::to_string(i) + " items, " + listName + " has " + std::to_string(list->size()));
}

/// The ten panels with their scroll views; the first family's scene also
/// holds the dress panels and scroll views of "Mode2" and "Mode3".
void checkPanels(const MakeupDressup_Script& c, Object* dressContainer, bool firstScene, Problems& out) {
    const auto& panels = c.mainselection;
    const auto& scrolls = c.mainselectionscroll;
    std::set<std::string> keys;
    // Wrong sizes are reported but do not end the check: the loops below run over the real
    // lengths, so the entries that do exist are still examined.
    if (panels.size() != size_t(kCategories))
        out.push_back("mainselection: " + std::to_string(panels.size()) + " panels, needs " + std::to_string(kCategories));
    if (scrolls.size() != panels.size())
        out.push_back("mainselectionscroll: " + std::to_string(scrolls.size()) + " entries, mainselection has " +
                      std::to_string(panels.size()));
    for (size_t i = 0; i < scrolls.size(); ++i)
        if (!scrolls[i] || !scrolls[i]->scrollView()) out.push_back("mainselectionscroll " + std::to_string(i) + ": no scroll view");
    for (size_t i = 0; i < panels.size(); ++i) {
        const auto category = categoryFrom(int(i));
        const CategoryRow* row = category ? &rowOf(*category) : nullptr;
        // The row holds a pointer to member, so c.*row->sprites picks that category's list out of
        // this scene's script. A row without one, or a panel index that is no category, is held
        // against Mode1Sprite. kListNames is indexed by category and is therefore read only when a
        // category was found.
        if (row && row->sprites)
            checkPanel(panels[i], "mainselection " + std::to_string(i), out, keys, &(c.*row->sprites), kListNames[i]);
        else
            checkPanel(panels[i], "mainselection " + std::to_string(i), out, keys, &c.Mode1Sprite, "Mode1Sprite");
    }
    if (!firstScene) return;
    if (!dressContainer || dressContainer->childCount() < 3) {
        out.push_back("dress container: needs the three dress panels of Mode1, Mode2, Mode3");
    } else {
        // Child 0 is left out because slot 0 is the dress panel of mainselection, which the loop
        // above has already walked. Checking it again with the same keys would report each of its
        // buttons as a duplicate of itself.
        checkPanel(dressContainer->child(1), "dress container child 1", out, keys, &c.Mode2Sprite, "Mode2Sprite");
        checkPanel(dressContainer->child(2), "dress container child 2", out, keys, &c.Mode3Sprite, "Mode3Sprite");
    }
    // This follows the path dressScroll takes at run time: from the dress category's own scroll
    // view up to its parent, then down to child 1 or 2. Regrouping the scroll views in the scene
    // would therefore break both.
    Object* s0 = at(scrolls, rowOf(Category::Dress).scroll);
    Object* dressScrolls = s0 ? s0->parent() : nullptr;
    for (size_t i : {1u, 2u})
        if (!engine::childOf(dressScrolls, i) || !dressScrolls->child(i)->scrollView())
            out.push_back("mainselectionscroll 0: its parent has no dress scroll view at child " + std::to_string(i));
}

/// A model's wearing children; the player's also carry their sparkles.
void checkModel(Object* model, const char* label, bool wearing, Problems& out) {
    if (!model) { out.push_back(std::string(label) + ": not set"); return; }
    for (int i = 0; i < kCategories; ++i) {
        const CategoryRow& row = rowOf(Category(i));
        // The child index comes from the category's row, the same one stageStart uses to put the
        // starting hair on the character. A child without a sprite renderer is reported once, and
        // its particles are then not looked at.
        Object* c = model->child(row.wearing);
        const std::string where = std::string(label) + " child " + std::to_string(row.wearing);
        if (!c || !c->spriteRenderer()) { out.push_back(where + ": no sprite renderer"); continue; }
        if (!wearing) continue;
        // The row says how many particle children the category needs, counted from child 0. A
        // count of 0 asks for none.
        for (size_t p = 0; p < row.particles; ++p)
            if (!engine::particlesOf(c->child(p))) out.push_back(where + ": no particle system at child " + std::to_string(p));
    }
}

/// Where a star row's slot sits in the frame of the flying stars (its row's
/// parent) once the submit has scaled the row up to 1 (the scene keeps it at 0).
engine::Vec3 slotPlace(const Object* row, const Object* slot) {
    // At a row scale of 1 the place is a plain sum: a row at (1, 2) with a slot at (-0.5, 3) gives
    // (0.5, 5). z is set to 0 because checkRow compares x and y only.
    const engine::Vec3 r = row->localPosition(), p = slot->localPosition();
    return {r.x + p.x, r.y + p.y, 0};
}

/// The judging's star rows (each slot where its flying star lands, in its
/// contestant's column under her card), the total bars, score cards, result
/// panels, countdown and loading bar.
void checkJudging(const MakeupDressup_Script& c, Problems& out) {
    // Lets small rounding in the scene's numbers through. For a target x of -3.847, a slot at
    // -3.85 is 0.003 off and passes, while one at -3.86 is 0.013 off and is reported.
    constexpr float kTolerance = 0.01f;
    constexpr float kColumnHalfWidth = 1.1f; // half a score card
    auto checkRow = [&out](Object* row, const char* label, bool player) {
        if (!row) { out.push_back(std::string(label) + ": not set"); return; }
        for (size_t i = 0; i < 3; ++i) {
            const std::string slotLabel = std::string(label) + ": slot " + std::to_string(i);
            Object* slot = row->child(i);
            Object* star = engine::childOf(slot, 0);
            // freeSlot reads an x scale of exactly 0 as a star not yet awarded. A star in slot 0
            // or 1 saved at another scale would count as taken, and the first win would land in a
            // later slot.
            if (!star) out.push_back(slotLabel + " has no star at child 0");
            else if (star->localScale().x != 0) out.push_back(slotLabel + " star x scale is not 0");
            // A missing slot has no star either, so it was reported just above.
            if (!slot) continue;
            const engine::Vec3 at = slotPlace(row, slot);
            // starTarget is also what categoryReveal flies the star to, so the scene is compared
            // with the value really used. Changing a slot constant means moving the slot in the
            // scene too, and the other way round.
            const engine::Vec3 target = starTarget(player, i);
            if (std::abs(at.x - target.x) > kTolerance || std::abs(at.y - target.y) > kTolerance)
                out.push_back(slotLabel + " is not where its flying star lands");
            // This also guards the constants themselves, since a slot may match its target and
            // still lie outside the column. The widest offset among the present targets is the
            // rival's slot 0: 1.85 against a card at 2.886, which is 1.036 and just inside 1.1.
            if (std::abs(at.x - cardShown(player).x) > kColumnHalfWidth)
                out.push_back(slotLabel + " is not in its score card's column");
        }
    };
    checkRow(c.Char1_Star, "Char1_Star", true);
    checkRow(c.Char2_Star, "Char2_Star", false);
    // categoryReveal fills child 0 with the player's total and child 1 with the rival's.
    for (auto [bar, label] : {std::pair{engine::childOf(c.JudgePanel_Object, 0), "JudgePanel_Object child 0"},
                              std::pair{engine::childOf(c.JudgePanel_Object, 1), "JudgePanel_Object child 1"}}) {
        // fillTotalBar stretches this child in x by the share of the highest total. Its scale has
        // to start at 0, or the bar would show points before the first category is revealed.
        Object* fill = engine::childOf(bar, 0);
        if (!fill) out.push_back(std::string(label) + ": no total bar with a fill at child 0");
        else if (fill->localScale().x != 0) out.push_back(std::string(label) + ": the bar's fill x scale is not 0");
        if (!engine::textOf(engine::childOf(bar, 1))) out.push_back(std::string(label) + ": no total text at child 1");
    }
    for (auto [panel, label] : {std::pair{c.WinnerPanel1, "WinnerPanel1"}, std::pair{c.WinnerPanel2, "WinnerPanel2"},
                                std::pair{c.DrawPanel, "DrawPanel"}})
        if (!engine::textOf(engine::childOf(panel, 0))) out.push_back(std::string(label) + ": no words at child 0");
    // The confetti falls behind the outcome's ribbon, which it would otherwise hide.
    if (const auto* confetti = engine::particlesOf(c.winparticle))
        for (auto [panel, label] : {std::pair{c.WinnerPanel1, "WinnerPanel1"}, std::pair{c.WinnerPanel2, "WinnerPanel2"}})
            if (const auto* ribbon = engine::spriteOf(panel); ribbon && confetti->sortingOrder >= ribbon->sortingOrder)
                out.push_back("winparticle draws over " + std::string(label) + " (sorting " +
                              std::to_string(confetti->sortingOrder) + ", the ribbon " + std::to_string(ribbon->sortingOrder) +
                              "): the confetti would hide the words");
    // Progress_Score writes the player's total into child 0 and the rival's into child 1, in both
    // cases to the text one level further down.
    for (size_t i = 0; i < 2; ++i)
        if (!engine::textOf(engine::childOf(engine::childOf(c.FinalTotals, i), 0)))
            out.push_back("FinalTotals: child " + std::to_string(i) + " has no total text at child 0");
    // parkCards hides this same child between two categories, so the score text has to be a child
    // of its own and not part of the card.
    if (!engine::textOf(engine::childOf(c.Card_Char1, 0))) out.push_back("Card_Char1: no score text at child 0");
    if (!engine::textOf(engine::childOf(c.Card_Char2, 0))) out.push_back("Card_Char2: no score text at child 0");
    if (!engine::textOf(engine::childOf(c.WaitingPanel, 1))) out.push_back("WaitingPanel: no countdown text at child 1");
    if (!engine::imageOf(engine::childOf(engine::childOf(c.LoadingPanel, 0), 0)))
        out.push_back("LoadingPanel: no loading-bar image at child 0 of child 0");
}

void checkSpriteLists(const MakeupDressup_Script& c, bool firstScene, Problems& out) {
    size_t hairNeeded = 0; // every mode's starting range lies in the list
    // The largest upper end over all modes sets the needed size. It is counted as one past the
    // last index, so a range ending at 5 asks for 5 sprites. Modes without a hair range do not
    // count. With a shorter list, stageStart would skip an index outside it and leave the hair as
    // it was.
    for (const Mode& m : modes())
        if (m.hair) hairNeeded = std::max(hairNeeded, size_t(m.hair->hi));
    if (firstScene && c.HairSprite.size() < hairNeeded)
        out.push_back("HairSprite: " + std::to_string(c.HairSprite.size()) + " sprites, the modes' starting ranges need " +
                      std::to_string(hairNeeded));
    const std::pair<const char*, const std::vector<Sprite>*> lists[] = {
        {"Mode1Sprite", &c.Mode1Sprite},     {"NecklaceSprite", &c.NecklaceSprite},
        {"EaringSprite", &c.EaringSprite},   {"BagSprite", &c.BagSprite},
        {"BanglesSprite", &c.BanglesSprite}, {"HeadNecklaceSprite", &c.HeadNecklaceSprite},
        {"NoseRingSprite", &c.NoseRingSprite}, {"LipstickSprite", &c.LipstickSprite},
        {"HairSprite", &c.HairSprite},       {"EyeShadeSprite", &c.EyeShadeSprite},
        {"Mode2Sprite", &c.Mode2Sprite},     {"Mode3Sprite", &c.Mode3Sprite},
    };
    for (auto& [name, list] : lists) {
        // Mode2Sprite and Mode3Sprite may be empty outside the first family's scene, where
        // checkPanels does not look at their panels either. The names are compared as string_view
        // because == on two char pointers would compare addresses.
        const bool needed = firstScene || (std::string_view(name) != "Mode2Sprite" && std::string_view(name) != "Mode3Sprite");
        if (needed && list->empty()) out.push_back(std::string(name) + ": empty sprite list");
    }
}

} // namespace detail_styling_layout

// Runs the checks in turn and appends what they find to problems without clearing it. No check
// stops the next one, so a single run lists the faults of the whole scene.
void MakeupDressup_Script::checkLayout(std::vector<std::string>& problems) const {
    namespace d = detail_styling_layout;
    // The script may have no object, or its object no scene, so both are tested before the name is
    // read.
    const std::string sceneName = object() && object()->scene() ? object()->scene()->name() : std::string();
    // The scene of the first family carries the dress panels of all three modes.
    const bool firstScene = sceneName == modeNumber(1).scene;
    d::checkCategoryBar(*this, problems);
    d::checkPanels(*this, dressContainer(), firstScene, problems);
    d::checkModel(character, "character", true, problems);
    d::checkModel(RandomCharacter, "RandomCharacter", false, problems);
    if (!engine::textOf(child(GemsBar, 1))) problems.push_back("GemsBar: no text at child 1");
    d::checkJudging(*this, problems);
    d::checkSpriteLists(*this, firstScene, problems);
}

} // namespace game
