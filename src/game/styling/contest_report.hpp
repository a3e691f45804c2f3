#pragma once
#include <bitset>

#include "game/styling/categories.hpp"

namespace engine { class Prefs; }

namespace game {

/// The categories a tap wore in one styling stage.
using WornCategories = std::bitset<kCategoryCount>;

/// Whoever keeps count of what a contest did. The styling stage reports to
/// it; the daily tasks implement it (tasks/task_counters.hpp) and
/// `registerGame` installs theirs, so styling never reaches up into tasks.
class ContestReport {
public:
    virtual ~ContestReport() = default;
    /// A successful submit, with every category a tap wore in the stage.
    virtual void submitted(engine::Prefs& prefs, const WornCategories& worn) = 0;
    /// The judging paid its gems: one contest finished, `won` on a win.
    virtual void finished(engine::Prefs& prefs, bool won) = 0;
};

/// The installed report; nullptr when none is (then nothing is counted).
ContestReport* contestReport();
void setContestReport(ContestReport* report);

} // namespace game
