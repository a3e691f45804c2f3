#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "autoplay_fixture.hpp"

namespace app {
namespace {

/// Every fifth contest goes through the surprise control, the wheel and the
/// title; its line names the drawn theme after the mode it played as.
TEST(AutoplayWheel, EveryFifthContestTakesTheSurpriseRoute) {
    AppConfig c;
    c.seed = 3;
    const PlayedGame out = playGame(c, 10);
    ASSERT_EQ(out.exitCode, 0) << out.text;

    const std::map<std::string, std::string> modeOf = {{"Wedding", "Mode1"}, {"Hippie", "Mode2"}, {"PartyMonster", "Mode3"},
                                                       {"GymBunny", "Mode4"}, {"BusyBee", "Mode4"}, {"CoffeeParty", "Mode5"}};
    std::istringstream lines(out.text);
    std::vector<std::string> themes;
    int contest = 0;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("contest: ", 0) != 0) continue;
        ++contest;
        const size_t via = line.find(" via=");
        if (contest % 5 != 0) {
            EXPECT_EQ(via, std::string::npos) << line;
            continue;
        }
        char mode[16], how[16], theme[32];
        // %*d reads the contest number without storing or counting it, so a full match returns 3.
        // Two themes share Mode4, hence the lookup from theme to mode.
        ASSERT_EQ(std::sscanf(line.c_str(), "contest: %*d mode=%15s via=%15s theme=%31s dress=", mode, how, theme), 3) << line;
        EXPECT_STREQ(how, "wheel");
        ASSERT_TRUE(modeOf.count(theme)) << line;
        EXPECT_EQ(modeOf.at(theme), mode) << line;
        themes.push_back(theme);
    }
    EXPECT_EQ(contest, 10);
    ASSERT_EQ(themes.size(), 2u) << out.text;
    EXPECT_NE(themes[0], themes[1]) << "the wheel never draws the same tile twice in a row";
}

} // namespace
} // namespace app
