/*
 * Decides a contest from its two totals and keeps the player's running counts as integer keys in
 * the preference store. keepLook asks outcomeOf for the result and hands it to recordContest,
 * which raises the counts key by key. readRecord gathers those keys into a Record and works out
 * the favourite mode, and recordLines turns that into text. Nothing is cached here, so the numbers
 * come from the store at each read.
 */
#include "game/core/look_record.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"

namespace game {

namespace detail_look_record {

// The order decides ties for the favourite. A mode missing from this table is still counted by
// recordContest, but readRecord does not ask for its key, so it cannot become the favourite.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kModeTitles = {{
    {"Mode1", "Bridal"}, {"Mode2", "Festive"}, {"Mode3", "Party Night"}, {"Mode4", "Street Style"},
    {"Mode5", "Red Carpet"},
}};

/// Adds without wrapping: a count stops at the largest integer.
int32_t plusOne(int32_t v) { return v == INT32_MAX ? v : v + 1; }

} // namespace detail_look_record

Outcome outcomeOf(int playerTotal, int rivalTotal) {
    if (playerTotal > rivalTotal) return Outcome::Win;
    if (playerTotal < rivalTotal) return Outcome::Loss;
    return Outcome::Draw;
}

std::string_view outcomeWord(Outcome o) {
    switch (o) {
    case Outcome::Win: return "win";
    case Outcome::Loss: return "loss";
    case Outcome::Draw: return "draw";
    }
    return "draw";
}

void recordContest(engine::Prefs& prefs, std::string_view mode, int32_t playerTotal, Outcome outcome) {
    using detail_look_record::plusOne;
    prefs.setInt(keys::RecordPlayed, plusOne(prefs.getInt(keys::RecordPlayed)));
    if (!mode.empty()) prefs.setInt(keys::recordPlayedIn(mode), plusOne(prefs.getInt(keys::recordPlayedIn(mode))));
    switch (outcome) {
    case Outcome::Win: {
        prefs.setInt(keys::RecordWins, plusOne(prefs.getInt(keys::RecordWins)));
        // With a run of 2 and a best of 2, a win stores 3 in both; a loss or draw after it puts
        // the run back to 0 and leaves the best at 3.
        const int32_t run = plusOne(prefs.getInt(keys::RecordRun));
        prefs.setInt(keys::RecordRun, run);
        if (run > prefs.getInt(keys::RecordBestRun)) prefs.setInt(keys::RecordBestRun, run);
        break;
    }
    case Outcome::Loss:
        prefs.setInt(keys::RecordLosses, plusOne(prefs.getInt(keys::RecordLosses)));
        prefs.setInt(keys::RecordRun, 0);
        break;
    case Outcome::Draw: // a draw is not a win: it ends the run
        prefs.setInt(keys::RecordDraws, plusOne(prefs.getInt(keys::RecordDraws)));
        prefs.setInt(keys::RecordRun, 0);
        break;
    }
    // RecordPlayed was raised above, so 1 here means the first contest: its total becomes the best
    // even when it is zero or negative.
    if (prefs.getInt(keys::RecordPlayed) == 1 || playerTotal > prefs.getInt(keys::RecordBestTotal))
        prefs.setInt(keys::RecordBestTotal, playerTotal);
}

Record readRecord(const engine::Prefs& prefs) {
    Record r;
    r.played = prefs.getInt(keys::RecordPlayed);
    r.wins = prefs.getInt(keys::RecordWins);
    r.losses = prefs.getInt(keys::RecordLosses);
    r.draws = prefs.getInt(keys::RecordDraws);
    r.bestRun = prefs.getInt(keys::RecordBestRun);
    r.bestTotal = prefs.getInt(keys::RecordBestTotal);
    // Starting from 0 with a strict comparison keeps an unplayed mode from being picked; counts of
    // 3, 5 and 5 give Mode2.
    int32_t most = 0;
    // Ties go to the mode listed first.
    for (const auto& [mode, title] : detail_look_record::kModeTitles) {
        const int32_t n = prefs.getInt(keys::recordPlayedIn(mode));
        if (n > most) {
            most = n;
            r.favouriteMode = std::string(mode);
        }
    }
    return r;
}

std::string_view modeTitle(std::string_view mode) {
    for (const auto& [name, title] : detail_look_record::kModeTitles)
        if (name == mode) return title;
    // This view points into the caller's text, so it must not outlive it.
    return mode;
}

std::vector<std::string> recordLines(const Record& r) {
    auto n = [](int32_t v) { return std::to_string(v); };
    return {
        "Played " + n(r.played) + "   Won " + n(r.wins) + "   Lost " + n(r.losses) + "   Drawn " + n(r.draws),
        "Best run " + n(r.bestRun) + "   Best total " + (r.played > 0 ? n(r.bestTotal) : std::string("-")),
        "Favourite: " + (r.favouriteMode.empty() ? std::string("-") : std::string(modeTitle(r.favouriteMode))),
    };
}

} // namespace game
