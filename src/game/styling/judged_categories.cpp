/*
 * Keeps one constant row per judged category and finds it by the category's enum value. A
 * compile-time check ties row order to enum order, so rowOf can index directly without a search.
 * highestTotal works from the same bounds, so changing a draw bound changes the total with it.
 */
#include "game/styling/judged_categories.hpp"

#include <algorithm>
#include <array>

#include "game/core/keys.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_judged_categories {

using T = MakeupDressup_Script;

constexpr std::array<JudgedRow, 3> kRows = {{
    {Judged::DressUp, "DressUpText", 10, 10, keys::DressUpScoreChar1, keys::DressUpScoreChar2,
     "else_DressUp_Score_Char1_", "else_DressUp_Score_Char2_", "DressUp_Score_Char1_", "DressUp_Score_Char2_",
     &T::Char1_DressScore, &T::Char2_DressScore, 0.5, 0.1},
    {Judged::MakeUp, "MakeUpText", 11, 9, keys::MakeupScoreChar1, keys::MakeupScoreChar2,
     "else_Makeup_Score_Char1_", "else_Makeup_Score_Char2_", "", "", &T::Char1_MakeupScore, &T::Char2_MakeupScore,
     0.79, 0.1},
    {Judged::Jewellery, "JewelleryText", 11, 9, keys::JewelleryScoreChar1, keys::JewelleryScoreChar2, "", "", "", "",
     &T::Char1_JewelleryScore, &T::Char2_JewelleryScore, 0.79, 0.2},
}};

constexpr bool inOrder() {
    for (size_t i = 0; i < kRows.size(); ++i)
        if (size_t(kRows[i].judged) != i) return false;
    return true;
}
static_assert(inOrder(), "rowOf indexes the rows by category");

} // namespace detail_judged_categories

const JudgedRow& rowOf(Judged j) { return detail_judged_categories::kRows[size_t(j)]; }

// Bounds are exclusive, so each category adds its larger bound minus one: 9 for dress-up, 10 for
// make-up and 10 for jewellery, 29 in all.
int highestTotal() {
    int sum = 0;
    for (const JudgedRow& r : detail_judged_categories::kRows) sum += std::max(r.playerBound, r.rivalBound) - 1;
    return sum;
}

} // namespace game
