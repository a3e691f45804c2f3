#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The rivals of the game, one table for every screen that shows one: her
/// portrait's sprite name, the name she goes by, and the look of her model on
/// the stage (the skin tone and hair colour of her portrait). Scenes carry it
/// as the "RivalRoster" prefab.
class RivalRoster : public GameBehaviour {
public:
    std::vector<std::string> RivalIcons; ///< portrait sprite names ...
    std::vector<std::string> RivalNames; ///< ... the name of each, same order
    std::vector<std::string> RivalSkins; ///< ... her skin tone, same order
    std::vector<std::string> RivalHair;  ///< ... her hair colour, same order

    /// The row of a portrait, or -1.
    int indexOf(std::string_view icon) const;
    /// The name of a portrait; empty when the roster does not know it.
    std::string nameOf(std::string_view icon) const;

    /// The roster on an object (the scene's "RivalRoster"), or null.
    static const RivalRoster* of(Object* o) { return o ? o->behaviour<RivalRoster>() : nullptr; }

    void checkLayout(std::vector<std::string>& problems) const;
};

void registerRivalRoster(engine::Registry& registry);

} // namespace game
