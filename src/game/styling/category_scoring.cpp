// The three category scores: random pairs that differ from each other and
// from the previous contest's pair, written to the keys, then to the cards.
#include <string>
#include <string_view>

#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/styling/judged_categories.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_category_scoring {

struct Pair {
    int a; ///< player
    int b; ///< rival
};

/// Draws pairs until one repeats neither stored score and the two differ.
/// `rejected` names the log prefixes of a rejected pair (empty: no lines).
Pair drawPair(engine::Random& random, const engine::Prefs& prefs, int playerBound, int rivalBound,
              std::string_view keyA, std::string_view keyB, std::string_view rejectedA, std::string_view rejectedB,
              engine::Log& log) {
    for (;;) {
        const int a = random.range(5, playerBound);
        const int b = random.range(5, rivalBound);
        if (a != prefs.getInt(keyA) && b != prefs.getInt(keyB) && a != b) return {a, b};
        if (!rejectedA.empty()) {
            log.write(std::string(rejectedA) + std::to_string(a));
            log.write(std::string(rejectedB) + std::to_string(b));
        }
    }
}

} // namespace detail_category_scoring

void MakeupDressup_Script::showScores(int a, int b, int& playerField, int& rivalField) {
    Object* text1 = child(Card_Char1, 0);
    setText(text1, std::to_string(a));
    GameBehaviour::show(text1);
    playerField = a;
    Object* text2 = child(Card_Char2, 0);
    setText(text2, std::to_string(b));
    GameBehaviour::show(text2);
    rivalField = b;
}

void MakeupDressup_Script::scoreCategory(Judged j) {
    const JudgedRow& r = rowOf(j);
    const auto [a, b] = detail_category_scoring::drawPair(random(), prefs(), r.playerBound, r.rivalBound, r.playerKey,
                                                          r.rivalKey, r.rejectedPlayer, r.rejectedRival, engine().log());
    prefs().setInt(r.playerKey, a);
    prefs().setInt(r.rivalKey, b);
    if (!r.keptPlayer.empty()) {
        log(std::string(r.keptPlayer) + std::to_string(a));
        log(std::string(r.keptRival) + std::to_string(b));
    }
    showScores(a, b, this->*r.playerScore, this->*r.rivalScore);
    startSequence(categoryReveal(j));
}

void MakeupDressup_Script::DressUp_Score() { scoreCategory(Judged::DressUp); }
void MakeupDressup_Script::MakeUp_Score() { scoreCategory(Judged::MakeUp); }
void MakeupDressup_Script::Jewellery_Score() { scoreCategory(Judged::Jewellery); }

} // namespace game
