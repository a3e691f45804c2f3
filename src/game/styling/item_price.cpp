#include "game/styling/item_price.hpp"

#include <charconv>

#include "engine/object.hpp"

namespace game {

int parsePrice(std::string_view text) {
    if (text.empty()) return 0;
    for (char c : text)
        if (c < '0' || c > '9') return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return 0;
    return value;
}

int priceOf(const engine::Object* button) {
    const engine::Object* badge = button ? button->child(1) : nullptr;
    const engine::Object* kind = badge ? badge->child(0) : nullptr;
    const engine::Text* t = engine::textOf(kind ? kind->child(0) : nullptr);
    return t ? parsePrice(t->text) : 0;
}

} // namespace game
