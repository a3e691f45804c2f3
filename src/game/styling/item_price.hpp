#pragma once
#include <cstddef>

namespace engine { class Object; }

namespace game {

/// An item button's children past its icon (0) and lock badge (1): the mark
/// of an item the player owns, and the hint shown once it is unlocked.
inline constexpr size_t kOwnedChild = 2;
inline constexpr size_t kWearHintChild = 3;

/// The price on an item button's lock badge (the text at child 0 of child 0
/// of its child 1); 0 when it has none or it does not parse.
int priceOf(const engine::Object* button);

} // namespace game
