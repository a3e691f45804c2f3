/*
 * Advances the stored counters of ladder tasks when the player wears something, finishes a contest
 * or gains an amount. Both writers look the task up by its counter key and check the day
 * themselves, so countWorn and countContest can report events without knowing which task is
 * current. The report object at the end holds no state and only forwards its two calls.
 */
#include "game/tasks/task_counters.hpp"

#include <algorithm>

#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"
#include "game/tasks/task_ladder.hpp"

namespace game::tasks {

bool countStep(engine::Prefs& prefs, std::string_view counter) {
    const Task* task = taskCountedBy(counter);
    if (!task || prefs.getInt(keys::Day) != task->day) return false;
    const int c = prefs.getInt(counter);
    if (c >= task->target) return false;
    prefs.setInt(counter, c < 0 ? 1 : c + 1); // a negative store value counts from 0
    return true;
}

std::optional<int> countAmount(engine::Prefs& prefs, std::string_view counter, int amount) {
    const Task* task = taskCountedBy(counter);
    if (!task || prefs.getInt(keys::Day) != task->day) return std::nullopt;
    const int c = prefs.getInt(counter);
    if (c >= task->target) return std::nullopt;
    const int sum = Gems::saturatedSum(std::max(c, 0), amount);
    // The store is capped but the return value is not: 1150 plus 100 on a target of 1200 stores
    // 1200 and returns 1250.
    prefs.setInt(counter, std::min(sum, task->target));
    return sum;
}

std::string_view wearCounter(Category c) {
    switch (c) {
    case Category::Dress: return keys::UseTop;
    case Category::Necklace: return keys::UseNecklace;
    case Category::Earrings: return keys::UseEarrings;
    case Category::Bag: return keys::Use4Bag;
    case Category::Hair: return {};
    case Category::EyeShade: return keys::UseBlushon;
    case Category::Lipstick: return keys::UseLipstick;
    case Category::Bangles: return keys::Use2Bracelet;
    case Category::HeadNecklace: return keys::BrideVeilT;
    case Category::NoseRing: return keys::UseGlasses5;
    }
    return {};
}

void countWorn(engine::Prefs& prefs, const WornCategories& worn) {
    for (size_t i = 0; i < kCategoryCount; ++i)
        if (worn[i]) {
            // The hair has no counter, so its empty key is dropped before the lookup.
            if (auto c = categoryFrom(int(i)); c && !wearCounter(*c).empty()) countStep(prefs, wearCounter(*c));
        }
}

void countContest(engine::Prefs& prefs, bool won) {
    countStep(prefs, keys::Comp3Game);
    if (!won) return;
    // Every win key is offered on a win. They belong to different days, so countStep advances at
    // most one of them.
    for (std::string_view k : {keys::Win1Game, keys::Win2Games, keys::Win5Game, keys::Win4GamesR, keys::Win7Games})
        countStep(prefs, k);
}

namespace detail_task_counters {
class Counters final : public ContestReport {
public:
    void submitted(engine::Prefs& prefs, const WornCategories& worn) override { countWorn(prefs, worn); }
    void finished(engine::Prefs& prefs, bool won) override { countContest(prefs, won); }
};
} // namespace detail_task_counters

ContestReport& contestCounters() {
    static detail_task_counters::Counters counters;
    return counters;
}

} // namespace game::tasks
