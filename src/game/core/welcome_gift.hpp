#pragma once
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Prefs; class Registry; }

namespace game {

/// A one-time gift of gems on the first start, so that the first contest can
/// shop: a small panel on the menu whose collect control pays it through the
/// gem helper. "WelcomeGift" remembers the outcome (1 paid, 2 none because the
/// store already had progress), so the gift never pays twice and a player
/// with progress never gets one.
class WelcomeGift : public GameBehaviour {
public:
    Object* Panel = nullptr;      ///< the panel, hidden unless the gift is offered
    Object* AmountText = nullptr; ///< shows the gift, "+300"
    int Gift = 300;               ///< gems paid

    void start() override;
    /// The collect control: pays once, closes the panel.
    void Collect();

    /// Whether the store shows that the game has been played or set up
    /// before: gems, keys, a rival drawn, the task board, scores, a profile.
    static bool storeHasProgress(const engine::Prefs& prefs);

    void checkLayout(std::vector<std::string>& problems) const;
};

void registerWelcomeGift(engine::Registry& registry);

} // namespace game
