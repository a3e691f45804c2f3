// The three category scores: random pairs that differ from each other and
// from the previous contest's pair, written to the keys, then to the cards.
#include <string>
#include <string_view>

#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/keys.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace game {

namespace detail_category_scoring {

// Callers unpack this with structured bindings, so the member order decides which side gets which
// score.
struct Pair {
    int a; ///< player
    int b; ///< rival
};

/// Draws pairs until one repeats neither stored score and the two differ.
/// `rejected` names the log prefixes of a rejected pair (empty: no lines).
Pair drawPair(engine::Random& random, const engine::Prefs& prefs, int playerBound, int rivalBound,
              std::string_view keyA, std::string_view keyB, std::string_view rejectedA, std::string_view rejectedB,
              engine::Log& log) {
    // There is no limit on attempts, so the bounds must leave at least one acceptable pair. With
    // bounds 11 and 9 the player draws 5 to 10 and the rival 5 to 8; striking one stored value
    // from each side still leaves several.
    for (;;) {
        const int a = random.range(5, playerBound);
        const int b = random.range(5, rivalBound);
        // Each side is compared with its own key only. With 7 and 6 stored, 7 and 8 is refused for
        // the player's repeat and 8 and 8 for the tie, while the swapped pair 6 and 7 passes.
        if (a != prefs.getInt(keyA) && b != prefs.getInt(keyB) && a != b) return {a, b};
        if (!rejectedA.empty()) {
            log.write(std::string(rejectedA) + std::to_string(a));
            log.write(std::string(rejectedB) + std::to_string(b));
        }
    }
}

} // namespace detail_category_scoring

// The fields come in by reference, so one routine serves the three categories and a card cannot
// show a different number from the one kept in its field.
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

void MakeupDressup_Script::DressUp_Score() {
    const auto [a, b] = detail_category_scoring::drawPair(random(), prefs(), 10, 10, keys::DressUpScoreChar1,
                                                          keys::DressUpScoreChar2, "else_DressUp_Score_Char1_",
                                                          "else_DressUp_Score_Char2_", engine().log());
    // Written only after the draw, which still needs the previous pair for its comparison. These
    // values are in turn what the next contest's draw must avoid.
    prefs().setInt(keys::DressUpScoreChar1, a);
    prefs().setInt(keys::DressUpScoreChar2, b);
    log("DressUp_Score_Char1_" + std::to_string(a));
    log("DressUp_Score_Char2_" + std::to_string(b));
    showScores(a, b, Char1_DressScore, Char2_DressScore);
    // Started last, when the keys, the cards and the score fields already hold the new pair.
    startSequence(DressUp_Winner());
}

void MakeupDressup_Script::MakeUp_Score() {
    // The unequal bounds favour the player: a 9 or 10 is always above the rival's 5 to 8, while 6
    // against 8 remains possible.
    const auto [a, b] = detail_category_scoring::drawPair(random(), prefs(), 11, 9, keys::MakeupScoreChar1,
                                                          keys::MakeupScoreChar2, "else_Makeup_Score_Char1_",
                                                          "else_Makeup_Score_Char2_", engine().log());
    prefs().setInt(keys::MakeupScoreChar1, a);
    prefs().setInt(keys::MakeupScoreChar2, b);
    showScores(a, b, Char1_MakeupScore, Char2_MakeupScore);
    startSequence(MakeUp_Winner());
}

void MakeupDressup_Script::Jewellery_Score() {
    // Same bounds as for make-up, so a change of balance meant for both has to be made in both
    // calls.
    const auto [a, b] = detail_category_scoring::drawPair(random(), prefs(), 11, 9, keys::JewelleryScoreChar1,
                                                          keys::JewelleryScoreChar2, "", "", engine().log());
    prefs().setInt(keys::JewelleryScoreChar1, a);
    prefs().setInt(keys::JewelleryScoreChar2, b);
    showScores(a, b, Char1_JewelleryScore, Char2_JewelleryScore);
    startSequence(Jewellery_Winner());
}

} // namespace game
