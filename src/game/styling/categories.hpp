#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources.hpp"
#include "game/styling/modes.hpp"

namespace engine { class Object; }

namespace game {

class GameManager;
class MakeupDressup_Script;

/// The ten categories of the styling stage. The number is the category
/// button's index on the bar and the index of its panel, scroll view and
/// wearing child.
enum class Category : uint8_t { Dress, Necklace, Earrings, Bag, Hair, EyeShade, Lipstick, Bangles, HeadNecklace, NoseRing };
inline constexpr size_t kCategoryCount = 10;

/// What a worn item writes to the game state record.
enum class WornName : uint8_t { Sprite, Button };

struct CategoryRow {
    Category category;
    size_t panel;   ///< index in `mainselection`
    size_t scroll;  ///< index in `mainselectionscroll`
    size_t wearing; ///< child of `character` and `RandomCharacter` that wears it
    /// Zooms to the face view (else the styling view), by `Family`.
    std::array<bool, 2> faceView;
    /// The record field a worn item sets (nullptr: none), and what it sets it to.
    std::string GameManager::*record;
    WornName recordName;
    /// Particle systems played on the wearing child: its children 0 to n-1.
    size_t particles;
    /// The sprite list (nullptr for the dress: the mode's `dressList`).
    std::vector<engine::Sprite> MakeupDressup_Script::*sprites;
    /// The rival wears one only in the first mode family.
    bool rivalFirstFamilyOnly;
};

/// The category of a number from scene data; none outside 0..9.
std::optional<Category> categoryFrom(int number);
const CategoryRow& rowOf(Category c);
inline size_t indexOf(Category c) { return size_t(c); }
inline bool faceView(Category c, Family f) { return rowOf(c).faceView[size_t(f)]; }

/// What a model wears: the sprite name on each wearing child that shows, by category.
std::vector<std::string> wornItems(engine::Object* model);

/// The order in which the rival is dressed at stage start.
inline constexpr std::array<Category, kCategoryCount> kRivalOrder = {
    Category::Dress, Category::HeadNecklace, Category::NoseRing, Category::Hair,     Category::Necklace,
    Category::Earrings, Category::EyeShade,  Category::Lipstick, Category::Bag,      Category::Bangles,
};

} // namespace game
