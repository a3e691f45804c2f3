#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "autoplay_fixture.hpp"

namespace app {
namespace {

/// One run over the whole ladder: with a day every 20 contests the player
/// claims each of the 21 tasks at least once, on its own day; every contest
/// line adds up, starts from the balance the last one left, and carries the
/// claims made before its stage as its first rewards (`task=<gems>`).
TEST(AutoplayTasks, ADayEveryTwentyContestsClaimsTheWholeLadder) {
    AppConfig c;
    c.seed = 3;
    c.clockStart = engine::DateTime::fromFields(2026, 3, 1, 10, 0, 0);
    const PlayedGame out = playGame(c, 200, 20);
    ASSERT_EQ(out.exitCode, 0) << out.text;

    const std::regex contest(R"(contest: (\d+) .* gems=(\d+)->(\d+) spent=(\d+)((?: \w+=\d+)*))");
    const std::regex task(R"(task: day=([1-7]) card=Day([1-7])_Task[1-3] reward=(\d+))");
    const std::regex reward(R"( (\w+)=(\d+))");
    std::set<std::string> cards;
    long long lastClose = 0, claimed = 0;
    int contests = 0, tasks = 0;
    std::istringstream lines(out.text);
    for (std::string l; std::getline(lines, l);) {
        std::smatch m;
        if (std::regex_match(l, m, task)) {
            EXPECT_EQ(m[1], m[2]) << l; // a task is claimed on its own day
            EXPECT_GT(std::stoi(m[3]), 0) << l;
            claimed += std::stoi(m[3]);
            cards.insert(l.substr(l.find("card=") + 5, 10));
            ++tasks;
        } else if (std::regex_match(l, m, contest)) {
            const long long open = std::stoll(m[2]), close = std::stoll(m[3]), spent = std::stoll(m[4]);
            long long rewards = 0, taskRewards = 0;
            const std::string rest = m[5];
            for (std::sregex_iterator it(rest.begin(), rest.end(), reward), end; it != end; ++it) {
                rewards += std::stoll((*it)[2]);
                if ((*it)[1] == "task") taskRewards += std::stoll((*it)[2]);
            }
            EXPECT_EQ(open - spent + rewards, close) << l;
            EXPECT_EQ(taskRewards, claimed) << l;
            if (contests > 0) {
                EXPECT_EQ(lastClose, open) << l;
            }
            lastClose = close;
            claimed = 0;
            ++contests;
        }
    }
    EXPECT_EQ(contests, 200);
    EXPECT_EQ(cards.size(), 21u) << out.text;
    EXPECT_NE(out.text.find("tasks=" + std::to_string(tasks) + " "), std::string::npos);
}

} // namespace
} // namespace app
