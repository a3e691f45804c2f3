#include "game/tasks/date_time_extension.hpp"

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace game {

void DateTimeExtension::SaveDate(engine::Prefs& prefs, engine::DateTime date, std::string_view key) {
    prefs.setString(key, date.toInvariantText());
}

std::optional<engine::DateTime> DateTimeExtension::GetSavedDate(const engine::Prefs& prefs, engine::DateTime now,
                                                                std::string_view) {
    if (!prefs.hasKey(keys::SavedDate)) return now;
    return engine::DateTime::parseInvariant(prefs.getString(keys::SavedDate));
}

} // namespace game
