#pragma once
#include <optional>
#include <string_view>

#include "engine/services/clock.hpp"

namespace engine { class Prefs; }

namespace game {

/// The stored expiry of the ladder day: a local date and time as text in the
/// invariant form "MM/dd/yyyy HH:mm:ss".
struct DateTimeExtension {
    static void SaveDate(engine::Prefs& prefs, engine::DateTime date, std::string_view key);
    /// The stored "SavedDate"; `now` when the key is missing, nothing when its
    /// text does not parse. (`key` is not used: the expiry has one key.)
    static std::optional<engine::DateTime> GetSavedDate(const engine::Prefs& prefs, engine::DateTime now,
                                                        std::string_view key = {});
};

} // namespace game
