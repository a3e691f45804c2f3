#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "autoplay_fixture.hpp"

namespace app {
namespace {

/// The whole game's player takes the rewards after every contest: each line
/// carries what the result screen and the chests paid, and with a key from
/// every result the third contest opens the chest room.
TEST(AutoplayResult, EveryContestTakesItsRewardsAndTheThirdOpensTheChests) {
    AppConfig c;
    c.seed = 5;
    const PlayedGame out = playGame(c, 3);
    ASSERT_EQ(out.exitCode, 0) << out.text;
    const std::regex line(R"(contest: (\d) .* outcome=(\w+) gems=\d+->\d+ spent=\d+(?: gift=\d+)?(?: task=\d+)* award=\d+ result=(\d+) chests=(\d+))");
    std::istringstream lines(out.text);
    int contests = 0;
    for (std::string l; std::getline(lines, l);) {
        if (l.rfind("contest: ", 0) != 0) continue;
        std::smatch m;
        ASSERT_TRUE(std::regex_match(l, m, line)) << l;
        ++contests;
        const int result = std::stoi(m[3]), chests = std::stoi(m[4]);
        if (m[2] == "win") {
            EXPECT_TRUE(result >= 500 && result < 600) << l;
        } else if (m[2] == "loss") {
            EXPECT_TRUE(result >= 300 && result < 350) << l;
        } else {
            EXPECT_EQ(result, 0) << l;
        }
        // Three chests from the shuffled list pay 600 (100+200+300) to 1980 (750+650+580).
        if (contests < 3) {
            EXPECT_EQ(chests, 0) << l;
        } else {
            EXPECT_TRUE(chests >= 600 && chests <= 1980) << l;
        }
    }
    EXPECT_EQ(contests, 3) << out.text;
}

} // namespace
} // namespace app
