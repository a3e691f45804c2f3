#pragma once
#include <optional>
#include <string_view>

#include "game/styling/contest_report.hpp"

namespace engine { class Prefs; }

// The writers of the task counters that the styling stage, the judging and
// the result screen advance. Each counts only while its task's day is
// current and never past the target, both taken from the ladder; a negative
// counter counts from 0.
namespace game::tasks {

using game::WornCategories;

/// One step on the task counted by `counter`; true when it counted.
bool countStep(engine::Prefs& prefs, std::string_view counter);
/// `amount` more on the task counted by `counter` (a gem task), stored up to
/// its target; the sum before that cap, or nothing when it did not count
/// (another day, or at its target already).
std::optional<int> countAmount(engine::Prefs& prefs, std::string_view counter, int amount);
/// The wear task of a styling category ("" for the hair, which has none).
std::string_view wearCounter(Category c);
/// A successful submit: one step for each category a tap wore in the stage.
void countWorn(engine::Prefs& prefs, const WornCategories& worn);
/// The judging paid its gems: one contest finished (draws too), one win on a win.
void countContest(engine::Prefs& prefs, bool won);

/// The tasks as the contest's report: a submit calls countWorn, a paid
/// judging countContest.
ContestReport& contestCounters();

} // namespace game::tasks
