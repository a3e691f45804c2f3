#pragma once
#include <cstdint>
#include <string_view>

namespace game {

class MakeupDressup_Script;

/// The three categories the judges score, in the order they are shown.
enum class Judged : uint8_t { DressUp, MakeUp, Jewellery };

struct JudgedRow {
    Judged judged;
    std::string_view title; ///< the object whose title comes in before the scores
    /// Score draws: player in [5, playerBound), rival in [5, rivalBound).
    int playerBound, rivalBound;
    std::string_view playerKey, rivalKey; ///< the previous contest's scores
    /// Log prefixes of a rejected pair (empty: not logged) and of the kept one.
    std::string_view rejectedPlayer, rejectedRival;
    std::string_view keptPlayer, keptRival;
    int MakeupDressup_Script::*playerScore;
    int MakeupDressup_Script::*rivalScore;
    /// Wait after the cards start moving in, before the scores are drawn.
    double cardsSettle;
    /// Wait of the reveal after equal scores, or after the star lands.
    double starSettle;
};

const JudgedRow& rowOf(Judged j);

} // namespace game
