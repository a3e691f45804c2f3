/*
 * Opens the bridal item buttons that the player's saved preferences mark as bought or unlocked by
 * video. panels() gathers the sixteen lists, and both the unlocking pass and the layout check walk
 * them through it, so they cover the same buttons.
 */
#include "game/studio/bridal_panels.hpp"

#include <string>

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace game {

void unlockBridalButton(Object* button) {
    // Hidden before the button test, so the badge goes even when the object carries no button.
    engine::setActive(engine::childOf(button, 0), false);
    if (auto* b = engine::buttonOf(button)) b->enabled = true;
}

// The pointers refer to this object's own members and must not outlive it. A new list has to be
// added here as well, or it is neither unlocked nor checked.
std::vector<const std::vector<Object*>*> BridalMakeup_PanelsScript::panels() const {
    return {&Dress_Panel1, &Top_Panel1, &Bottom_Panel1, &Shoes_Panel1, &Hair_Panel1, &Earing_Panel1,
            &Eyes_Panel1, &Bags_Panel1, &Necklace_Panel1, &Bindi_Panel1, &Mangalsutar_Panel1, &Lisptick_Panel1,
            &HeadNecklace_Panel1, &NoseRing_Panel1, &Flower_Panel1, &Crown_Panel1};
}

void BridalMakeup_PanelsScript::AdsBuys_fun() {
    // The mode is part of both keys, so an item bought in one mode is looked up separately in
    // another.
    const std::string& mode = gm().ThemeName;
    for (auto* list : panels())
        for (Object* button : *list) {
            if (!button) continue;
            // A bought item would otherwise show no badge yet stay untappable:
            // either unlock makes the button tappable.
            if (prefs().getInt(keys::bridalBoughtKey(button->name(), mode)) == 1) unlockBridalButton(button);
            // Both records may be 1; unlocking twice changes nothing. Nothing here locks a button
            // again.
            if (prefs().getInt(keys::bridalVideoKey(button->name(), mode)) == 1) unlockBridalButton(button);
        }
}

void BridalMakeup_PanelsScript::checkLayout(std::vector<std::string>& problems) const {
    for (auto* list : panels())
        for (Object* button : *list) {
            // AdsBuys_fun skips an empty entry silently; here it is reported, and the continue
            // keeps the next lines from using a null pointer.
            if (!button) { problems.push_back("a panel lists no object"); continue; }
            if (!button->button()) problems.push_back(button->path() + " has no button");
            if (!button->child(0)) problems.push_back(button->path() + " has no lock badge (child 0)");
        }
}

// The lists are filled by name, so each string must match what the scene data uses.
void registerBridalMakeup_PanelsScript(engine::Registry& registry) {
    using T = BridalMakeup_PanelsScript;
    registry.type<T>("BridalMakeup_PanelsScript")
        .field("Dress_Panel1", &T::Dress_Panel1)
        .field("Top_Panel1", &T::Top_Panel1)
        .field("Bottom_Panel1", &T::Bottom_Panel1)
        .field("Shoes_Panel1", &T::Shoes_Panel1)
        .field("Hair_Panel1", &T::Hair_Panel1)
        .field("Earing_Panel1", &T::Earing_Panel1)
        .field("Eyes_Panel1", &T::Eyes_Panel1)
        .field("Bags_Panel1", &T::Bags_Panel1)
        .field("Necklace_Panel1", &T::Necklace_Panel1)
        .field("Bindi_Panel1", &T::Bindi_Panel1)
        .field("Mangalsutar_Panel1", &T::Mangalsutar_Panel1)
        .field("Lisptick_Panel1", &T::Lisptick_Panel1)
        .field("HeadNecklace_Panel1", &T::HeadNecklace_Panel1)
        .field("NoseRing_Panel1", &T::NoseRing_Panel1)
        .field("Flower_Panel1", &T::Flower_Panel1)
        .field("Crown_Panel1", &T::Crown_Panel1)
        .handler("AdsBuys_fun", &T::AdsBuys_fun)
        .check(&T::checkLayout);
}

} // namespace game
