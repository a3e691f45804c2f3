#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/game_fixture.hpp"
#include "game/core/keys.hpp"
#include "game/tasks/task_script.hpp"

namespace {

using spinetest::SpineFixture;

/// The shipped board passes its layout check; a claim button left shown or a
/// bar not empty is reported by the card's name.
TEST(TaskBoard, LayoutCheckWantsHiddenClaimButtonsAndEmptyBars) {
    SpineFixture f;
    f.load("SelectionScreen");
    auto* board = f.find("TaskController")->behaviour<game::TaskScript>();
    ASSERT_NE(board, nullptr);
    std::vector<std::string> problems;
    board->checkLayout(problems);
    EXPECT_TRUE(problems.empty()) << problems.front();

    engine::Object* card = f.e().findPath("/TaskCanvas/TaskBoard/Tasks/Panel2/Day6_Task2");
    ASSERT_NE(card, nullptr);
    card->children()[3]->setActive(true);
    card->children()[4]->children()[0]->image()->fillAmount = 0.4f;
    problems.clear();
    board->checkLayout(problems);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0], "Day6_Task2: the claim button must start hidden");
    EXPECT_EQ(problems[1], "Day6_Task2: the bar must start empty");

    // A card picture that keeps its aspect is drawn narrower than its box,
    // and its frame then runs under CLAIM.
    card->children()[3]->setActive(false);
    card->children()[4]->children()[0]->image()->fillAmount = 0;
    card->image()->preserveAspect = true;
    problems.clear();
    board->checkLayout(problems);
    ASSERT_EQ(problems.size(), 1u) << ::testing::PrintToString(problems);
    EXPECT_EQ(problems[0], "Day6_Task2: the claim button runs over its card's frame");
}

/// The reset clears every day's card, not only the current day's.
TEST(TaskBoard, ResetClearsEveryCardAndKey) {
    SpineFixture f;
    f.prefs.setInt(game::keys::Key, 1);
    f.prefs.setInt(game::keys::Day, 2);
    f.prefs.setInt(game::keys::Win1Game, 1);
    f.load("SelectionScreen");
    f.frames(1);
    engine::Object* claim = f.e().findPath("/TaskCanvas/TaskBoard/Tasks/Panel1/Day2_Task1/Claim");
    ASSERT_TRUE(claim->activeSelf());
    engine::Object* far = f.e().findPath("/TaskCanvas/TaskBoard/Tasks/Panel3/Day7_Task3/Bar/Fill");
    far->image()->fillAmount = 0.6f;
    f.prefs.setInt(game::keys::Chests6, 4);
    f.prefs.setInt(game::keys::dayTask(7, 3), 1);
    f.find("TaskController")->behaviour<game::TaskScript>()->ResetVal();
    EXPECT_FALSE(claim->activeSelf());
    EXPECT_EQ(far->image()->fillAmount, 0.f);
    EXPECT_EQ(f.prefs.getInt(game::keys::Win1Game), 0);
    EXPECT_EQ(f.prefs.getInt(game::keys::Chests6), 0);
    EXPECT_EQ(f.prefs.getInt(game::keys::dayTask(7, 3)), 0);
    EXPECT_EQ(f.prefs.getInt(game::keys::Day), 2); // the reset leaves the day to the timer
}

} // namespace
