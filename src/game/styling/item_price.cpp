/*
 * Walks from button to badge to price text, testing each object before going deeper, so a missing
 * link prices at 0.
 */
#include "game/styling/item_price.hpp"

#include "engine/object.hpp"
#include "game/core/number_text.hpp"

namespace game {

int priceOf(const engine::Object* button) {
    const engine::Object* badge = button ? button->child(1) : nullptr;
    const engine::Object* kind = badge ? badge->child(0) : nullptr;
    const engine::Text* t = engine::textOf(kind ? kind->child(0) : nullptr);
    return t ? parseAmount(t->text) : 0;
}

} // namespace game
