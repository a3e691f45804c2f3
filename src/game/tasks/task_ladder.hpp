#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace game::tasks {

/// One task of the ladder: its day and slot, its counter key and target, and
/// the bar fill for counter values 1, 2, ... (no list: a gem task, filled c / N).
struct Task {
    int day;
    int slot;
    std::string_view counter;
    int target;
    std::array<float, 6> fills{};
    int fillCount = 0; ///< 0: a gem task

    bool gemTask() const { return fillCount == 0; }
    std::string claimKey() const;
    /// The progress text for a counter value: "c / N" (a negative counter shows 0).
    std::string progressText(int counter) const;
    /// The bar fill for a counter value at or below the target; nothing when
    /// the bar keeps its fill (a step task at 0 or below).
    std::optional<float> barFill(int counter) const;
};

inline constexpr int kDays = 7;
inline constexpr int kSlots = 3;
inline bool validDay(int day) { return day >= 1 && day <= kDays; }

/// The 21 tasks, day by day, slot by slot.
const std::array<Task, kDays * kSlots>& ladder();
/// The task of that day (1..7) and slot (1..3), null outside the ladder.
const Task* taskAt(int day, int slot);
/// The task counted by that key, null when no task uses it.
const Task* taskCountedBy(std::string_view counter);
/// The day after `day`: 8 (or any value outside 1..7) becomes 1.
int nextDay(int day);

} // namespace game::tasks
