#pragma once
#include <string>
#include <vector>

#include "game/core/game_behaviour.hpp"

namespace engine { class Registry; }

namespace game {

/// Shows the player's record (look_record.hpp) in its text lines when its
/// scene starts: played and the outcomes, the best run and total, the
/// favourite mode.
class RecordBoard : public GameBehaviour {
public:
    std::vector<Object*> lines; ///< three texts, top to bottom

    void start() override;
    void checkLayout(std::vector<std::string>& problems) const;
};

void registerRecordBoard(engine::Registry& registry);

} // namespace game
