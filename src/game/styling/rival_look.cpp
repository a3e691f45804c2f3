/*
 * Chooses replacement art for the rival's body once and for her hair whenever its sprite changes.
 * Each update compares the current hair sprite with the last one handled and mostly returns early.
 * The stored portrait key gives a roster index, which selects both the body art and the hair
 * colour.
 */
#include "game/styling/rival_look.hpp"

#include <cstdio>
#include <string>

#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/core/rival_roster.hpp"

namespace game {

namespace detail_rival_look {
constexpr size_t kHairChild = 4; // the rival's hair (category 4)
} // namespace detail_rival_look

void RivalLook::update(float) {
    namespace d = detail_rival_look;
    Object* rival = find("RandomCharacter");
    auto* body = engine::spriteOf(rival);
    auto* hair = engine::spriteOf(child(rival, d::kHairChild));
    // Without a body nothing is marked done, so the next update tries again.
    if (!body || (bodyDone_ && (!hair || hair->sprite == hairDrawn_))) return;
    const RivalRoster* roster = RivalRoster::of(find("RivalRoster"));
    const int i = roster ? roster->indexOf(prefs().getString(keys::RandomCharIcon)) : -1;
    auto& res = engine().resources();
    if (!bodyDone_) {
        bodyDone_ = true;
        char name[32];
        // Art names count from 1, so index 0 gives "ModelRival_01"; for an unknown rival the name
        // is built but not used.
        std::snprintf(name, sizeof name, "ModelRival_%02d", i + 1);
        body->art = i >= 0 ? res.sprite(name) : nullptr;
    }
    if (!hair) return;
    // Remembered even when no art is found, so the lookup isn't repeated every frame.
    hairDrawn_ = hair->sprite;
    // "Hair_03" in her colour is "RivalHair_03_blonde"; none for the style's own colour.
    const bool known = i >= 0 && size_t(i) < roster->RivalHair.size();
    hair->art = known && hair->sprite ? res.sprite("Rival" + hair->sprite->name + "_" + roster->RivalHair[size_t(i)]) : nullptr;
}

void registerRivalLook(engine::Registry& registry) {
    registry.type<RivalLook>("RivalLook").needs({"RandomCharacter", "RivalRoster"});
}

} // namespace game
