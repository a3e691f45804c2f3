#pragma once
#include <string_view>

namespace engine { class Object; }

namespace game {

/// A price text as a decimal integer: digits only, else 0.
int parsePrice(std::string_view text);

/// The price on an item button's lock badge (the text at child 0 of child 0
/// of its child 1); 0 when it has none or it does not parse.
int priceOf(const engine::Object* button);

} // namespace game
