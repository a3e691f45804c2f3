#pragma once
#include <sstream>
#include <string>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "game/core/game_manager.hpp"

namespace app {

/// What a run of the built-in player printed, and how it ended.
struct PlayedGame {
    int exitCode = -1;
    std::string text;
};

/// The built-in player through `contests` whole contests from the game's first
/// scene, as `runway --headless --autoplay` does (`dayEvery` as --day-every).
inline PlayedGame playGame(AppConfig config, int contests, int dayEvery = 0) {
    game::GameManager::Instance().resetForTests();
    GameApp game(config);
    PlayedGame played;
    if (auto err = game.loadFirstScene("")) {
        played.text = "first scene: " + *err;
        return played;
    }
    auto player = makePlayer();
    std::ostringstream out;
    played.exitCode = runAutoplay(game, *player, contests, "", out, dayEvery);
    played.text = out.str();
    return played;
}

} // namespace app
