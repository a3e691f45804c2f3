// The rival's outfit: one random sprite per category on her wearing children.
#include "engine/services/random.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

void MakeupDressup_Script::dressRival(const std::vector<Sprite>& list, size_t category) {
    if (list.empty()) return;
    const int i = random().range(0, int(list.size()));
    engine::setSprite(child(RandomCharacter, category), list[size_t(i)]);
}

void MakeupDressup_Script::Mode1_Random() {
    dressRival(Mode1Sprite, 0);
    engine::setLocalPosition(child(RandomCharacter, 0), {0.15f, -1.27f, 0});
}
void MakeupDressup_Script::Mode2_Random() {
    dressRival(Mode2Sprite, 0);
    engine::setLocalPosition(child(RandomCharacter, 0), {-0.03f, -1.19f, 0});
}
void MakeupDressup_Script::Mode3_Random() {
    dressRival(Mode3Sprite, 0);
    engine::setLocalPosition(child(RandomCharacter, 0), {0.05f, -1.76f, 0});
}
void MakeupDressup_Script::Necklace_Random() { dressRival(NecklaceSprite, 1); }
void MakeupDressup_Script::Earring_Random() { dressRival(EaringSprite, 2); }
void MakeupDressup_Script::Bag_Random() { dressRival(BagSprite, 3); }
void MakeupDressup_Script::Hair_Random() { dressRival(HairSprite, 4); }
void MakeupDressup_Script::EyeShade_Random() { dressRival(EyeShadeSprite, 5); }
void MakeupDressup_Script::Lipstick_Random() { dressRival(LipstickSprite, 6); }
void MakeupDressup_Script::Bangles_Random() { dressRival(BanglesSprite, 7); }
void MakeupDressup_Script::HeadNecklace_Random() { dressRival(HeadNecklaceSprite, 8); }
void MakeupDressup_Script::NoseRing_Random() { dressRival(NoseRingSprite, 9); }

} // namespace game
