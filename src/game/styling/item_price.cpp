#include "game/styling/item_price.hpp"

#include "engine/object.hpp"
#include "game/core/number_text.hpp"

namespace game {

int parsePrice(std::string_view text) {
    const auto value = parseInteger(text);
    return value && *value >= 0 ? *value : 0;
}

int priceOf(const engine::Object* button) {
    const engine::Object* badge = button ? button->child(1) : nullptr;
    const engine::Object* kind = badge ? badge->child(0) : nullptr;
    const engine::Text* t = engine::textOf(kind ? kind->child(0) : nullptr);
    return t ? parsePrice(t->text) : 0;
}

} // namespace game
