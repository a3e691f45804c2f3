#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

/// One kept look: a contest's facts and the name of its picture in the
/// looks folder. Stored in the preference store's own `looks` table.
struct Look {
    int64_t id = 0;                 ///< given by the store; grows with every look
    std::string takenAt;            ///< local date and time, "YYYY-MM-DDTHH:MM:SS"
    std::string mode;               ///< the mode of play ("Mode1" to "Mode5")
    std::string theme;              ///< the theme word, when the contest had one
    std::vector<std::string> items; ///< the names of what the player wore
    int32_t playerTotal = 0;
    int32_t rivalTotal = 0;
    std::string outcome;            ///< "win", "loss" or "draw"
    int32_t gems = 0;               ///< gems the contest paid
    std::string picture;            ///< file name in the looks folder; empty when none was kept

    bool operator==(const Look&) const = default;
};

/// The looks one commit adds and removes, written in the same transaction as
/// the frame's keys.
struct LookChanges {
    std::vector<Look> added;
    std::vector<int64_t> removed;
    bool empty() const { return added.empty() && removed.empty(); }
};

} // namespace engine
