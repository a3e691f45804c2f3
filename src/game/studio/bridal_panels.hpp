#pragma once
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The bridal panel set: when its scene starts, hides the lock badge (child 0)
/// of every button bought or unlocked in the current mode and makes it tappable.
class BridalMakeup_PanelsScript : public GameBehaviour {
public:
    std::vector<Object*> Dress_Panel1, Top_Panel1, Bottom_Panel1, Shoes_Panel1, Hair_Panel1, Earing_Panel1,
        Eyes_Panel1, Bags_Panel1, Necklace_Panel1, Bindi_Panel1, Mangalsutar_Panel1, Lisptick_Panel1,
        HeadNecklace_Panel1, NoseRing_Panel1, Flower_Panel1, Crown_Panel1;

    void start() override { AdsBuys_fun(); }
    void AdsBuys_fun();

    /// The sixteen lists in their order.
    std::vector<const std::vector<Object*>*> panels() const;
    void checkLayout(std::vector<std::string>& problems) const;
};

/// Shows `button` as unlocked: lock badge (child 0) hidden, click enabled.
void unlockBridalButton(Object* button);

void registerBridalMakeup_PanelsScript(engine::Registry& registry);

} // namespace game
