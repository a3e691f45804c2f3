/*
 * Keeps one compile-time row of facts for each styling category and finds a row by using the
 * category's number as its array index. A raw number from outside goes through categoryFrom, which
 * bounds it, and only then to rowOf, which does not. wornItems walks the same rows to read back
 * what a model shows.
 */
#include "game/styling/categories.hpp"

#include "engine/object.hpp"
#include "game/core/game_manager.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_categories {

using T = MakeupDressup_Script;
using G = GameManager;
using C = Category;
constexpr size_t kFirst = size_t(Family::First);

// The category's number fills panel, scroll and wearing alike, so reordering the enum moves all
// three indices together.
constexpr CategoryRow row(C c, bool faceFirst, bool faceSecond, std::string G::*record,
                          WornName recordName, size_t particles, std::vector<engine::Sprite> T::*sprites,
                          bool rivalFirstFamilyOnly = false) {
    const size_t i = size_t(c);
    // Slots follow the numeric value of Family, so faceView can index by it; 1 - kFirst is the
    // other slot, which holds only while First is 0 or 1.
    std::array<bool, 2> face{};
    face[kFirst] = faceFirst;
    face[1 - kFirst] = faceSecond;
    return CategoryRow{c, i, i, i, face, record, recordName, particles, sprites, rivalFirstFamilyOnly};
}

// category, face view in the first / second family, record field and what it
// records, particle systems, sprite list, rival only in the first family
constexpr std::array<CategoryRow, kCategoryCount> kRows = {
    row(C::Dress, false, false, &G::DressWear, WornName::Sprite, 1, nullptr),
    row(C::Necklace, true, true, &G::JewelleryWear, WornName::Sprite, 1, &T::NecklaceSprite),
    row(C::Earrings, true, true, &G::JewelleryWear, WornName::Sprite, 2, &T::EaringSprite),
    row(C::Bag, false, false, nullptr, WornName::Sprite, 1, &T::BagSprite),
    row(C::Hair, true, true, nullptr, WornName::Sprite, 1, &T::HairSprite),
    row(C::EyeShade, true, true, &G::MakeupWear, WornName::Button, 1, &T::EyeShadeSprite),
    row(C::Lipstick, true, true, &G::MakeupWear, WornName::Button, 1, &T::LipstickSprite),
    row(C::Bangles, false, true, nullptr, WornName::Sprite, 1, &T::BanglesSprite),
    row(C::HeadNecklace, true, false, nullptr, WornName::Sprite, 1, &T::HeadNecklaceSprite, true),
    row(C::NoseRing, false, false, nullptr, WornName::Sprite, 1, &T::NoseRingSprite, true),
};

// A row out of place stops the build here; otherwise rowOf would quietly return another category's
// row.
constexpr bool inOrder() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (size_t(kRows[i].category) != i) return false;
    return true;
}
static_assert(inOrder(), "rowOf indexes the rows by category");

} // namespace detail_categories

// 9 gives NoseRing; 10 and -1 give no category.
std::optional<Category> categoryFrom(int number) {
    if (number < 0 || size_t(number) >= kCategoryCount) return std::nullopt;
    return Category(number);
}

const CategoryRow& rowOf(Category c) { return detail_categories::kRows[size_t(c)]; }

// Skipped categories leave no gap, so a position in the result is not a category number.
std::vector<std::string> wornItems(engine::Object* model) {
    std::vector<std::string> items;
    for (size_t c = 0; c < kCategoryCount; ++c) {
        engine::Object* wearing = engine::childOf(model, rowOf(Category(c)).wearing);
        if (!wearing || !wearing->activeInHierarchy()) continue;
        // An active child can still have its renderer switched off or hold no sprite; neither
        // counts as worn.
        const auto* sr = wearing->spriteRenderer();
        if (sr && sr->enabled && sr->sprite) items.push_back(sr->sprite->name);
    }
    return items;
}

} // namespace game
