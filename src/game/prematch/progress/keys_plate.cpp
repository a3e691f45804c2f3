/*
 * Draws the player's stored key count as slot sprites with a matching hint line, and has the gem
 * counters updated in the same pass. The display is rebuilt from the preferences on every refresh
 * and no count is kept here, so refresh must run again after the stored keys change.
 */
#include "game/prematch/progress/keys_plate.hpp"

#include <algorithm>

#include "engine/registry.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"

namespace game {

namespace detail_keys_plate {
constexpr int kChestKeys = 3;

/// Sets the sprite of a world sprite or an interface image.
void showSprite(Object* o, Sprite s) {
    // A sprite renderer takes precedence over an image; an object with neither is left alone.
    if (auto* r = engine::spriteOf(o)) r->sprite = s;
    else if (auto* im = engine::imageOf(o)) im->sprite = s;
}
} // namespace detail_keys_plate

int KeysPlate::keysHeld(int stored) { return std::clamp(stored, 0, detail_keys_plate::kChestKeys); }

void KeysPlate::refresh() {
    namespace d = detail_keys_plate;
    const int held = keysHeld(prefs().getInt(keys::KeyVal));
    // Slots fill from the front: with 2 keys held, slots 0 and 1 get KeyFull and slot 2 gets
    // KeyEmpty.
    for (size_t i = 0; i < Slots.size(); ++i) d::showSprite(Slots[i], int(i) < held ? KeyFull : KeyEmpty);
    // Hints is indexed by the count itself, hence four lines for three slots; if the line is
    // missing, the old text stays.
    if (size_t(held) < Hints.size()) setText(Hint, Hints[size_t(held)]);
    Gems(engine()).showOnCounters();
}

void KeysPlate::checkLayout(std::vector<std::string>& problems) const {
    if (Slots.size() != size_t(detail_keys_plate::kChestKeys)) problems.push_back("Slots must hold 3 key slots");
    for (Object* s : Slots)
        if (!engine::spriteOf(s) && !engine::imageOf(s)) problems.push_back("a key slot has no sprite renderer or image");
    if (!KeyFull || !KeyEmpty) problems.push_back("KeyFull and KeyEmpty must be set");
    if (!engine::textOf(Hint)) problems.push_back("Hint has no text");
    if (Hints.size() != size_t(detail_keys_plate::kChestKeys + 1)) problems.push_back("Hints must hold 4 lines (0 to 3 keys)");
}

void registerKeysPlate(engine::Registry& registry) {
    using T = KeysPlate;
    registry.type<T>("KeysPlate")
        .field("Slots", &T::Slots)
        .field("KeyFull", &T::KeyFull)
        .field("KeyEmpty", &T::KeyEmpty)
        .field("Hint", &T::Hint)
        .field("Hints", &T::Hints)
        .handler("refresh", &T::refresh)
        .needs({"GemsBar"})
        .check(&T::checkLayout);
}

} // namespace game
