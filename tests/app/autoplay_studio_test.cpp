#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "game/core/game_manager.hpp"

namespace app {
namespace {

/// The built-in player opens the studio from the menu before its first
/// contest, finishes the mix, paints masks and goes on to the contest.
TEST(AutoplayStudio, VisitsTheStudioBeforeTheFirstContest) {
    game::GameManager::Instance().resetForTests();
    AppConfig c;
    c.seed = 3;
    GameApp game(c);
    ASSERT_FALSE(game.loadFirstScene(""));
    auto player = makePlayer();
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(game, *player, 1, "", out), 0);
    const std::string text = out.str();
    const size_t studio = text.find("studio: mix=done masks=");
    ASSERT_NE(studio, std::string::npos) << text;
    EXPECT_LT(studio, text.find("contest: 1 "));
    EXPECT_EQ(text.find("studio:", studio + 1), std::string::npos); // once in ten contests
    const int masks = std::stoi(text.substr(studio + std::string("studio: mix=done masks=").size()));
    EXPECT_GE(masks, 1);
}

} // namespace
} // namespace app
