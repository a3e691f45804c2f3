/*
 * Stores the ladder day's expiry as text in the preferences, reads it back, and works out later
 * moments without passing the latest date.
 */
#include "game/tasks/date_time_extension.hpp"

#include <string>

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace game {

bool DateTimeExtension::SaveDate(engine::Prefs& prefs, engine::DateTime date, std::string_view key) {
    // A date the next read could not parse would re-arm the day every second.
    const std::string text = date.toInvariantText();
    // One comparison rejects both text that does not parse and text that parses to another moment.
    if (engine::DateTime::parseInvariant(text) != date) return false;
    prefs.setString(key, text);
    return true;
}

engine::DateTime DateTimeExtension::later(engine::DateTime from, int64_t seconds) {
    const engine::DateTime lo = engine::DateTime::earliest(), hi = engine::DateTime::latest();
    // Comparing with the room left avoids overflowing a sum: 10 seconds before the end, adding 10
    // or more gives hi.
    if (from >= hi || seconds >= hi.seconds - from.seconds) return hi;
    if (from < lo) from = lo;
    return from.addSeconds(seconds);
}

std::optional<engine::DateTime> DateTimeExtension::GetSavedDate(const engine::Prefs& prefs, engine::DateTime now,
                                                                std::string_view) {
    if (!prefs.hasKey(keys::SavedDate)) return now;
    return engine::DateTime::parseInvariant(prefs.getString(keys::SavedDate));
}

} // namespace game
