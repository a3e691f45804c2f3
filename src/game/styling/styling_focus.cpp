/*
 * Picks the item button that takes the starting focus on the styling stage: the first candidate
 * under mainselectionpanel that is free or costs no more than the gem balance.
 */
#include "engine/engine.hpp"
#include "game/core/gems.hpp"
#include "game/styling/item_price.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

Object* MakeupDressup_Script::firstAffordableItem() {
    if ((Messagepanel && Messagepanel->activeInHierarchy()) || (NoVideoPanel && NoVideoPanel->activeInHierarchy()))
        return nullptr;
    const int32_t balance = Gems(engine()).balance();
    for (Object* o : engine().focusCandidates()) {
        bool inPanel = false;
        for (Object* p = o->parent(); p && !inPanel; p = p->parent()) inPanel = p == mainselectionpanel;
        // Ancestors are searched at any depth, and items tagged "reward" are passed over.
        if (!inPanel || o->tag == "reward") continue;
        if (o->tag != "buy" || priceOf(o) <= balance) return o;
    }
    return nullptr;
}

} // namespace game
