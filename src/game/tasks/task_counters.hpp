#pragma once
#include <string_view>

#include "game/styling/contest_report.hpp"

namespace engine { class Prefs; }

// The writers of the task counters that the styling stage and the judging
// advance. Each counts only while its task's day is current, by one step,
// and never past the target.
namespace game::tasks {

using game::WornCategories;

/// One step on the task counted by `counter`; true when it counted.
bool countStep(engine::Prefs& prefs, std::string_view counter);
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
