// The rival's outfit: one random sprite per category on her wearing children.
#include "engine/services/random.hpp"
#include "game/styling/categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"
#include "game/styling/modes.hpp"

namespace game {

namespace detail_rival_outfit {

// An empty list leaves the child's sprite as it is and keeps the draw from being asked for an
// index that doesn't exist.
void dressFrom(engine::Random& random, Object* wearing, const std::vector<Sprite>& list) {
    if (list.empty()) return;
    const int i = random.range(0, int(list.size()));
    engine::setSprite(wearing, list[size_t(i)]);
}

} // namespace detail_rival_outfit

// A category without a list in the current mode is skipped, so the rival keeps what the scene gave
// her there.
void MakeupDressup_Script::dressRival(Category c) {
    const CategoryRow& row = rowOf(c);
    if (const std::vector<Sprite>* list = categoryList(c))
        detail_rival_outfit::dressFrom(random(), child(RandomCharacter, row.wearing), *list);
}

// Takes the mode as a parameter, so a dress can come from another mode than the stage's own. List
// and position are tested separately: a mode may lack either, and a missing one leaves that part
// of the child unchanged.
void MakeupDressup_Script::dressRivalAs(const Mode& m) {
    Object* wearing = child(RandomCharacter, rowOf(Category::Dress).wearing);
    if (m.dressList) detail_rival_outfit::dressFrom(random(), wearing, this->*m.dressList);
    if (m.dressAt) engine::setLocalPosition(wearing, *m.dressAt);
}

// Walks kRivalOrder and lets the mode row decide. In "Mode4", for example, the dress is skipped
// because rivalWearsDress is false, and so are the categories marked rivalFirstFamilyOnly, while
// the rest get a random sprite.
void MakeupDressup_Script::dressRivalForStage() {
    const Mode& m = mode();
    for (Category c : kRivalOrder) {
        if (c == Category::Dress) {
            if (m.rivalWearsDress) dressRivalAs(m);
        } else if (!rowOf(c).rivalFirstFamilyOnly || m.family == Family::First) {
            dressRival(c);
        }
    }
}

// These three name their mode row directly and don't look at rivalWearsDress, so they dress the
// rival whatever the current mode is.
void MakeupDressup_Script::Mode1_Random() { dressRivalAs(modeNumber(1)); }
void MakeupDressup_Script::Mode2_Random() { dressRivalAs(modeNumber(2)); }
void MakeupDressup_Script::Mode3_Random() { dressRivalAs(modeNumber(3)); }
// The category versions draw from the current mode's list through categoryList, unlike the three
// above.
void MakeupDressup_Script::Necklace_Random() { dressRival(Category::Necklace); }
void MakeupDressup_Script::Earring_Random() { dressRival(Category::Earrings); }
void MakeupDressup_Script::Bag_Random() { dressRival(Category::Bag); }
void MakeupDressup_Script::Hair_Random() { dressRival(Category::Hair); }
void MakeupDressup_Script::EyeShade_Random() { dressRival(Category::EyeShade); }
void MakeupDressup_Script::Lipstick_Random() { dressRival(Category::Lipstick); }
void MakeupDressup_Script::Bangles_Random() { dressRival(Category::Bangles); }
void MakeupDressup_Script::HeadNecklace_Random() { dressRival(Category::HeadNecklace); }
void MakeupDressup_Script::NoseRing_Random() { dressRival(Category::NoseRing); }

} // namespace game
