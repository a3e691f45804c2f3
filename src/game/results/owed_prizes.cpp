/*
 * Keeps one stored sum of chest gems not yet paid: owe raises it, paid lowers it and settle moves
 * the rest into the balance.
 */
#include "game/results/owed_prizes.hpp"

#include <algorithm>
#include <string>

#include "engine/services/log.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/gems.hpp"
#include "game/core/keys.hpp"

namespace game::owed_prizes {

int32_t owed(const engine::Prefs& prefs) { return std::max(prefs.getInt(keys::ChestGemsOwed), 0); }

void owe(engine::Prefs& prefs, int32_t amount) {
    if (amount <= 0) return;
    prefs.setInt(keys::ChestGemsOwed, Gems::saturatedSum(owed(prefs), amount));
}

void paid(engine::Prefs& prefs, int32_t amount) {
    if (amount <= 0) return;
    // Stops at 0, so paying 50 against 30 owed leaves no negative debt.
    prefs.setInt(keys::ChestGemsOwed, std::max(owed(prefs) - amount, 0));
}

int32_t settle(engine::Prefs& prefs, engine::Log* log) {
    const int32_t amount = owed(prefs);
    // A negative stored value counts as 0 owed but still passes this test, so it is reset to 0
    // below without changing the debt paid.
    if (!prefs.hasKey(keys::ChestGemsOwed) || (amount == 0 && prefs.getInt(keys::ChestGemsOwed) == 0)) return 0;
    prefs.setInt(keys::GemsTotal, Gems::saturatedSum(prefs.getInt(keys::GemsTotal), amount));
    prefs.setInt(keys::ChestGemsOwed, 0);
    if (amount > 0 && log)
        log->write("ResultFinal_Scene: paid " + std::to_string(amount) +
                   " gems owed for a chest opened when the game last stopped");
    return amount;
}

} // namespace game::owed_prizes
