#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// The player's progress where a contest is chosen: the keys held ("KeyVal",
/// three open the chest room) as filled and empty slots with a line saying
/// how far the chest room is, and the gem balance on the scene's gem counter.
class KeysPlate : public GameBehaviour {
public:
    std::vector<Object*> Slots;     ///< one per key, in order
    Sprite KeyFull = nullptr;       ///< a slot with a key
    Sprite KeyEmpty = nullptr;      ///< a slot without one
    Object* Hint = nullptr;         ///< the line under the keys
    std::vector<std::string> Hints; ///< the line for 0, 1, 2 and 3 keys held

    void start() override { refresh(); }
    /// Shows the stored keys and gems.
    void refresh();
    /// The keys held as the plate counts them: "KeyVal" within 0 to 3.
    static int keysHeld(int stored);

    void checkLayout(std::vector<std::string>& problems) const;
};

void registerKeysPlate(engine::Registry& registry);

} // namespace game
