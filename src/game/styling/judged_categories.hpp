#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/math.hpp"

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

/// The highest total the draws allow one contestant: the bars on the judging panel are full there.
int highestTotal();

// Places in the judging frame (the parent of the cards, the star rows and the flying stars).
/// Where a contestant's flying star lands for slot 0..2 of her star row.
engine::Vec3 starTarget(bool player, size_t slot);
/// Where a contestant's score card rests while a category is judged.
engine::Vec3 cardShown(bool player);

} // namespace game
