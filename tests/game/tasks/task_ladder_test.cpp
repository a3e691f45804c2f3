/*
 * Tests the task table, the progress text and bar fill, the day change, the counter writers and
 * the stored date, with no scene loaded. Table cases look tasks up through taskAt; counter cases
 * store a Day in a Prefs, call a writer and read the counter back by its key. The writers compare
 * that stored Day with the task's own, so each case sets it before it counts. Targets such as 1200
 * are written out here as well as held in the table, so a change to the ladder has to be matched
 * in these cases.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/tasks/date_time_extension.hpp"
#include "game/tasks/task_counters.hpp"
#include "game/tasks/task_ladder.hpp"

namespace {

using game::tasks::taskAt;

TEST(TaskLadder, TableCoversEveryDayAndSlotWithDistinctCounters) {
    std::set<std::string> counters;
    for (int day = 1; day <= 7; ++day)
        for (int slot = 1; slot <= 3; ++slot) {
            const auto* t = taskAt(day, slot);
            ASSERT_NE(t, nullptr);
            EXPECT_EQ(t->day, day);
            EXPECT_EQ(t->slot, slot);
            EXPECT_EQ(t->claimKey(), "Day" + std::to_string(day) + "_Task" + std::to_string(slot));
            counters.insert(std::string(t->counter));
            // A step task has one fill per step and the last one is a full bar, so fillCount must
            // equal the target. Gem tasks are left out because their bar follows the amount, as in
            // 600 of 1200 giving 0.5.
            if (!t->gemTask()) {
                EXPECT_EQ(t->fillCount, t->target) << t->counter;
                EXPECT_FLOAT_EQ(t->fills[size_t(t->fillCount - 1)], 1.f) << t->counter;
            }
        }
    // Seven days of three slots make 21 names. Two tasks sharing a counter would shrink the set.
    EXPECT_EQ(counters.size(), 21u);
    EXPECT_EQ(taskAt(0, 1), nullptr);
    EXPECT_EQ(taskAt(8, 1), nullptr);
    EXPECT_EQ(taskAt(1, 4), nullptr);
    EXPECT_EQ(taskAt(7, 2)->counter, game::keys::Win7Games);
    EXPECT_EQ(taskAt(7, 2)->target, 5); // completes at five
}

TEST(TaskLadder, ProgressTextAndBarFill) {
    // `keeps` expects barFill to return no value; `fill` is not compared in those rows.
    struct Case { int day, slot, counter; std::string text; float fill; bool keeps; };
    const Case cases[] = {
        {2, 3, 0, "0 / 4", 0, true},          // a step task at 0 keeps its bar
        {1, 2, 0, "0 / 1200", 0, false},      // a gem task at 0 is set to 0
        {1, 2, 600, "600 / 1200", 0.5f, false},
        {1, 3, 1, "1 / 3", 0.32f, false},     // the uneven lists
        {1, 3, 2, "2 / 3", 0.64f, false},
        {5, 2, 2, "2 / 3", 0.65f, false},
        {7, 3, 3, "3 / 6", 0.5f, false},
        {7, 3, 5, "5 / 6", 0.8f, false},
        {5, 1, 1, "1 / 5", 0.2f, false},
        {2, 1, 1, "1 / 1", 1, false},
        {2, 3, -3, "0 / 4", 0, true},         // a negative counter is 0, never an index
        {1, 2, -5, "0 / 1200", 0, false},
        {2, 3, 5, "5 / 4", 0, true},          // above the target: no fill
    };
    for (const Case& c : cases) {
        const auto* t = taskAt(c.day, c.slot);
        EXPECT_EQ(t->progressText(c.counter), c.text) << c.day << "/" << c.slot << " at " << c.counter;
        const auto fill = t->barFill(c.counter);
        EXPECT_EQ(!fill.has_value(), c.keeps) << c.day << "/" << c.slot << " at " << c.counter;
        if (fill) {
            EXPECT_FLOAT_EQ(*fill, c.fill) << c.day << "/" << c.slot << " at " << c.counter;
        }
    }
}

TEST(TaskLadder, DayChangeWrapsAndMendsAnInvalidDay) {
    // Only days 1 to 6 move on by one; 7 and everything outside the week go to 1. The INT32_MAX
    // row matters because adding one before the range check would overflow.
    const std::pair<int, int> cases[] = {{1, 2}, {6, 7}, {7, 1}, {0, 1}, {8, 1}, {9, 1}, {-4, 1}, {INT32_MAX, 1}, {INT32_MIN, 1}};
    for (auto [day, next] : cases) EXPECT_EQ(game::tasks::nextDay(day), next) << day;
}

TEST(TaskCounters, EachStepWriterCountsOnlyOnItsDayAndStopsAtTheTarget) {
    using namespace game::tasks;
    for (const Task& t : ladder()) {
        if (t.gemTask()) continue; // the chest room counts its chests by step too
        for (int day = 1; day <= 7; ++day) {
            engine::Prefs prefs;
            prefs.setInt(game::keys::Day, day);
            // Three calls more than needed show the stop: a target of 4 gets seven calls and stays
            // at 4, and on any other day the counter stays at 0.
            for (int i = 0; i < t.target + 3; ++i) countStep(prefs, t.counter);
            EXPECT_EQ(prefs.getInt(t.counter), day == t.day ? t.target : 0) << t.counter << " on day " << day;
        }
    }
    engine::Prefs prefs;
    prefs.setInt(game::keys::Day, 2);
    // A negative counter is taken as 0 before the step, so -7 becomes 1 and not -6.
    prefs.setInt(game::keys::Use4Bag, -7);
    EXPECT_TRUE(countStep(prefs, game::keys::Use4Bag));
    EXPECT_EQ(prefs.getInt(game::keys::Use4Bag), 1);
    prefs.setInt(game::keys::Use4Bag, 9); // above its target: left alone
    EXPECT_FALSE(countStep(prefs, game::keys::Use4Bag));
    EXPECT_EQ(prefs.getInt(game::keys::Use4Bag), 9);
    EXPECT_FALSE(countStep(prefs, "NoSuchCounter"));
}

TEST(TaskCounters, GemTasksCountAmountsOnTheirDayUpToTheTarget) {
    using namespace game::tasks;
    namespace k = game::keys;
    // `sum` is what countAmount returns, before the cap, and `after` is what stays stored: 900 and
    // 550 return 1450 but store 1200. A nullopt means that nothing was counted and the stored
    // value was left as it was.
    const struct {
        int day;
        std::string_view counter;
        int before, amount;
        std::optional<int> sum;
        int after;
    } cases[] = {
        {1, k::Gems1200, 0, 550, 550, 550},
        {1, k::Gems1200, 900, 550, 1450, 1200},     // capped at the target; the sum is what the log shows
        {1, k::Gems1200, 1200, 550, std::nullopt, 1200}, // at the target already
        {1, k::Gems1200, 1500, 550, std::nullopt, 1500}, // above it: left alone
        {2, k::Gems1200, 100, 550, std::nullopt, 100},   // not its day
        {3, k::Gems2000, -400, 300, 300, 300},         // a negative counter counts from 0
        {7, k::Gems4000, 3999, INT32_MAX, INT32_MAX, 4000}, // the sum saturates
        {7, k::Win7Games, 0, 3, 3, 3},                 // any ladder counter, by the ladder's target
        {7, "NoSuchCounter", 0, 5, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        engine::Prefs prefs;
        prefs.setInt(k::Day, c.day);
        prefs.setInt(c.counter, c.before);
        EXPECT_EQ(countAmount(prefs, c.counter, c.amount), c.sum) << c.counter << " from " << c.before;
        EXPECT_EQ(prefs.getInt(c.counter), c.after) << c.counter << " from " << c.before;
    }
}

TEST(TaskCounters, ContestsWinsAndWornCategories) {
    using namespace game::tasks;
    using game::Category;
    // One Prefs is kept through the whole test, so later checks also show that a change of day
    // leaves earlier counts in place.
    engine::Prefs prefs;
    prefs.setInt(game::keys::Day, 1);
    countContest(prefs, false); // a draw or a loss still finishes a contest
    countContest(prefs, true);
    EXPECT_EQ(prefs.getInt(game::keys::Comp3Game), 2);
    EXPECT_EQ(prefs.getInt(game::keys::Win1Game), 0); // not its day
    prefs.setInt(game::keys::Day, 3);
    countContest(prefs, false);
    EXPECT_EQ(prefs.getInt(game::keys::Win2Games), 0);
    countContest(prefs, true);
    EXPECT_EQ(prefs.getInt(game::keys::Win2Games), 1);
    // Still 2: the two contests finished on day 3 add nothing to day 1's counter.
    EXPECT_EQ(prefs.getInt(game::keys::Comp3Game), 2);

    WornCategories worn;
    worn.set(game::indexOf(Category::Necklace));
    worn.set(game::indexOf(Category::Hair));
    worn.set(game::indexOf(Category::Lipstick));
    prefs.setInt(game::keys::Day, 5);
    countWorn(prefs, worn);
    EXPECT_EQ(prefs.getInt(game::keys::UseNecklace), 1);
    EXPECT_EQ(prefs.getInt(game::keys::UseLipstick), 0); // day 2's task
    // Every category but the hair has a wear task, each a different one.
    std::set<std::string_view> seen;
    for (size_t i = 0; i < game::kCategoryCount; ++i) {
        // The dereference relies on i staying below kCategoryCount, where each index has a
        // category.
        const auto c = *game::categoryFrom(int(i));
        EXPECT_EQ(wearCounter(c).empty(), c == Category::Hair);
        if (!wearCounter(c).empty()) {
            EXPECT_NE(taskCountedBy(wearCounter(c)), nullptr);
        }
        seen.insert(wearCounter(c));
    }
    // The hair's empty name goes into the set too, so one empty entry and a different name for
    // each other category add up to kCategoryCount.
    EXPECT_EQ(seen.size(), game::kCategoryCount);
}

TEST(DateTimeExtension, StoresTheInvariantFormAndReadsItBack) {
    engine::Prefs prefs;
    const auto now = engine::DateTime::fromFields(2026, 3, 9, 7, 5, 4);
    EXPECT_EQ(game::DateTimeExtension::GetSavedDate(prefs, now), now); // missing: now
    game::DateTimeExtension::SaveDate(prefs, now.addMinutes(1440), game::keys::SavedDate);
    // The month comes first: 1440 minutes after 9 March is 10 March, written 03/10.
    EXPECT_EQ(prefs.getString(game::keys::SavedDate), "03/10/2026 07:05:04");
    EXPECT_EQ(game::DateTimeExtension::GetSavedDate(prefs, now), now.addDays(1));
    // Text in another form gives no value, unlike a missing key, which gives now.
    prefs.setString(game::keys::SavedDate, "10.03.2026 07:05:04");
    EXPECT_FALSE(game::DateTimeExtension::GetSavedDate(prefs, now).has_value());
}

} // namespace
