#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/services/clock.hpp"

namespace engine { class Prefs; }

namespace game {

/// The stored expiry of the ladder day: a local date and time as text in the
/// invariant form "MM/dd/yyyy HH:mm:ss".
struct DateTimeExtension {
    /// Writes `date` under `key` when its text reads back as the same moment
    /// (years 1 to 9999); false, writing nothing, for any other date.
    static bool SaveDate(engine::Prefs& prefs, engine::DateTime date, std::string_view key);
    /// `from` plus `seconds`, held within the years the stored form can hold.
    static engine::DateTime later(engine::DateTime from, int64_t seconds);
    /// The stored "SavedDate"; `now` when the key is missing, nothing when its
    /// text does not parse. (`key` is not used: the expiry has one key.)
    static std::optional<engine::DateTime> GetSavedDate(const engine::Prefs& prefs, engine::DateTime now,
                                                        std::string_view key = {});
};

} // namespace game
