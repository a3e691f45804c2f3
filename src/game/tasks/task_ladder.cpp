/*
 * Holds the fixed table of tasks and the lookups into it by day and slot or by counter key. The
 * table never changes at run time; callers read a counter from the store and pass its value in to
 * get the text or the bar fill.
 */
#include "game/tasks/task_ladder.hpp"

#include "game/core/keys.hpp"

namespace game::tasks {

namespace detail_task_ladder {
using F = std::array<float, 6>;
constexpr F kHalf{0.5f, 1};
constexpr F kOne{1};
constexpr F kQuarter{0.25f, 0.5f, 0.75f, 1};
constexpr F kFifth{0.2f, 0.4f, 0.6f, 0.8f, 1};
constexpr F kThirds{0.35f, 0.65f, 1};

// Rows must stay sorted by day, then slot, because taskAt computes the index instead of searching.
// Each fill count must not exceed the six places in the fill array.
const std::array<Task, kDays * kSlots> kLadder{{
    {1, 1, keys::UseEarrings, 2, kHalf, 2},
    {1, 2, keys::Gems1200, 1200},
    {1, 3, keys::Comp3Game, 3, {0.32f, 0.64f, 1}, 3},
    {2, 1, keys::Win1Game, 1, kOne, 1},
    {2, 2, keys::UseLipstick, 2, kHalf, 2},
    {2, 3, keys::Use4Bag, 4, kQuarter, 4},
    {3, 1, keys::Gems2000, 2000},
    {3, 2, keys::Win2Games, 2, kHalf, 2},
    {3, 3, keys::Use2Bracelet, 2, kHalf, 2},
    {4, 1, keys::UseBlushon, 2, kHalf, 2},
    {4, 2, keys::BrideVeilT, 1, kOne, 1},
    {4, 3, keys::Gems3000, 3000},
    {5, 1, keys::Win5Game, 5, kFifth, 5},
    {5, 2, keys::UseNecklace, 3, kThirds, 3},
    {5, 3, keys::ChestBox3, 3, kThirds, 3},
    {6, 1, keys::UseTop, 1, kOne, 1},
    {6, 2, keys::UseGlasses5, 5, kFifth, 5},
    {6, 3, keys::Win4GamesR, 4, kQuarter, 4},
    {7, 1, keys::Gems4000, 4000},
    {7, 2, keys::Win7Games, 5, kFifth, 5}, // completes at five wins
    {7, 3, keys::Chests6, 6, {0.15f, 0.3f, 0.5f, 0.6f, 0.8f, 1}, 6},
}};
} // namespace detail_task_ladder

std::string Task::claimKey() const { return keys::dayTask(day, slot); }

std::string Task::progressText(int counter) const {
    return std::to_string(counter < 0 ? 0 : counter) + " / " + std::to_string(target);
}

std::optional<float> Task::barFill(int counter) const {
    if (counter < 0) counter = 0;
    if (counter > target) return std::nullopt;
    if (gemTask()) return float(double(counter) / double(target));
    // A step task at 0 has no fill entry. Counter 2 of the three-contest task reads fills[1],
    // which is 0.64.
    if (counter == 0 || counter > fillCount) return std::nullopt;
    return fills[size_t(counter - 1)];
}

const std::array<Task, kDays * kSlots>& ladder() { return detail_task_ladder::kLadder; }

const Task* taskAt(int day, int slot) {
    if (!validDay(day) || slot < 1 || slot > kSlots) return nullptr;
    // Day 4, slot 2 gives 3 * 3 + 1 = 10, the eleventh row.
    return &ladder()[size_t((day - 1) * kSlots + (slot - 1))];
}

const Task* taskCountedBy(std::string_view counter) {
    for (const Task& t : ladder())
        if (t.counter == counter) return &t;
    return nullptr;
}

int nextDay(int day) {
    // Day 7 wraps to 1, and a stored 0 also leads to day 1.
    return day >= 0 && day < kDays ? day + 1 : 1;
}

} // namespace game::tasks
