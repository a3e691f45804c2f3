#pragma once
namespace engine { class Object; }

namespace game {

/// The price on an item button's lock badge (the text at child 0 of child 0
/// of its child 1); 0 when it has none or it does not parse.
int priceOf(const engine::Object* button);

} // namespace game
