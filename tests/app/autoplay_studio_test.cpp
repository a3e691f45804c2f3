#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "autoplay_fixture.hpp"

namespace app {
namespace {

/// The built-in player opens the studio from the menu before its first
/// contest, finishes the mix, paints masks and goes on to the contest.
TEST(AutoplayStudio, VisitsTheStudioBeforeTheFirstContest) {
    AppConfig c;
    c.seed = 3;
    const PlayedGame out = playGame(c, 1);
    EXPECT_EQ(out.exitCode, 0);
    const std::string text = out.text;
    const size_t studio = text.find("studio: mix=done masks=");
    ASSERT_NE(studio, std::string::npos) << text;
    EXPECT_LT(studio, text.find("contest: 1 "));
    EXPECT_EQ(text.find("studio:", studio + 1), std::string::npos); // once in ten contests
    const int masks = std::stoi(text.substr(studio + std::string("studio: mix=done masks=").size()));
    EXPECT_GE(masks, 1);
}

} // namespace
} // namespace app
