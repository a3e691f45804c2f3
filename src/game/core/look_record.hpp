#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine { class Prefs; }

namespace game {

enum class Outcome : uint8_t { Win, Loss, Draw };

/// The contest goes by the totals.
Outcome outcomeOf(int playerTotal, int rivalTotal);
/// "win", "loss", "draw": the word kept with a look.
std::string_view outcomeWord(Outcome o);

/// The player's record over every contest she has had judged since looks
/// were kept. Its counts live in keys of their own (keys::Record...), raised
/// as each look is kept, so trimming old looks does not change it.
struct Record {
    int32_t played = 0;
    int32_t wins = 0;
    int32_t losses = 0;
    int32_t draws = 0;
    int32_t bestRun = 0;   ///< the longest run of wins
    int32_t bestTotal = 0; ///< the player's best total
    std::string favouriteMode; ///< the mode played most ("" before the first contest)
};

/// Counts one judged contest into the record keys (in this frame's commit).
void recordContest(engine::Prefs& prefs, std::string_view mode, int32_t playerTotal, Outcome outcome);
Record readRecord(const engine::Prefs& prefs);

/// The title a mode goes by on the mode list ("Mode2" is "Festive"); another
/// name is shown as it is.
std::string_view modeTitle(std::string_view mode);

/// The record as the profile shows it, one line per entry.
std::vector<std::string> recordLines(const Record& r);

} // namespace game
