#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/core/keys.hpp"
#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

/// The wear tasks count at a successful submit, once per contest, for each
/// category a tap wore in that stage, and only on their own day.
TEST(TaskWriters, ASubmitCountsTheCategoriesWornByATapOnTheirDay) {
    struct Case { int day; std::vector<int> worn; std::string_view counter; int expected; };
    const Case cases[] = {
        {1, {0, 6, 2}, game::keys::UseEarrings, 1},
        {2, {0, 6, 2}, game::keys::UseLipstick, 1},
        {6, {0, 6, 2}, game::keys::UseTop, 1},
        {1, {0, 6, 2}, game::keys::UseLipstick, 0}, // day 2's task
        {5, {0, 6, 2}, game::keys::UseNecklace, 0}, // no necklace worn
        {5, {0, 6, 1}, game::keys::UseNecklace, 1},
        {1, {0, 6}, game::keys::UseEarrings, 0},    // refused: no jewellery
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("day " + std::to_string(c.day) + " " + std::string(c.counter));
        StageFixture fx;
        fx.prefs.setInt(game::keys::Day, c.day);
        fx.startStage("Mode1");
        for (int n : c.worn) fx.wear(n);
        fx.wear(c.worn.front()); // the same category twice counts once
        fx.ctrl->previewbutton();
        fx.run(0.5);
        fx.ctrl->submit();
        fx.run(0.1);
        fx.ctrl->submit(); // a second submit counts nothing more
        fx.run(0.1);
        EXPECT_EQ(fx.prefs.getInt(c.counter), c.expected);
    }
}

/// The contest tasks count at the judging's gem payment: a finished contest
/// always, a win only on a win, and never past the target.
TEST(TaskWriters, TheJudgingsGemPaymentCountsContestsAndWins) {
    for (int day : {1, 3}) {
        int contests = 0, wins = 0;
        for (uint64_t seed = 1; seed <= 8; ++seed) {
            StageFixture fx;
            fx.prefs.setInt(game::keys::Day, day);
            fx.prefs.setInt(game::keys::Comp3Game, contests);
            fx.prefs.setInt(game::keys::Win2Games, wins);
            fx.startStage("Mode1");
            fx.random.seed(seed);
            auto& k = *fx.ctrl;
            k.DressUp_Score();
            ASSERT_GE(fx.runUntil([&] { return k.NextButton->activeSelf(); }, 15), 0);
            const bool won = k.TotalScore_Char1 > k.TotalScore_Char2;
            if (day == 1) contests = std::min(contests + 1, 3);
            if (day == 3 && won) wins = std::min(wins + 1, 2);
            EXPECT_EQ(fx.prefs.getInt(game::keys::Comp3Game), contests) << "day " << day << " seed " << seed;
            EXPECT_EQ(fx.prefs.getInt(game::keys::Win2Games), wins) << "day " << day << " seed " << seed;
        }
        if (day == 3) { // some of the eight contests were won
            EXPECT_EQ(wins, 2);
        }
    }
}

} // namespace
} // namespace stylingtest
