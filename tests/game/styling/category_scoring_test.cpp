/*
 * Runs the three score-drawing methods of the stage controller outside the contest flow and checks
 * what they draw, store, show and log. A table gives the ranges, preference keys, result fields
 * and log prefixes of the categories, so one loop covers them through member pointers. Before a
 * draw the loop seeds the random source and writes the previous scores; afterwards it reads the
 * results back from the controller, the preferences, the cards and the log. A second test draws
 * two categories in a row to show that the first does not limit the second.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

struct Category {
    const char* name;
    void (MakeupDressup_Script::*score)();
    int playerBound, rivalBound; ///< exclusive
    const char* keyA;
    const char* keyB;
    int MakeupDressup_Script::*fieldA;
    int MakeupDressup_Script::*fieldB;
    const char* rejected; ///< log prefix of a rejected pair, "" for none
    const char* accepted; ///< log prefix of the accepted pair, "" for none
};

// The lower end is 5 throughout, so a bound of 11 allows 5 to 10 and one of 9 allows 5 to 8.
// Dress-up logs rejected and accepted pairs, make-up only rejected ones, and jewellery must log
// nothing.
const Category kCategories[] = {
    {"dress-up", &MakeupDressup_Script::DressUp_Score, 10, 10, "DressUp_Score_Char1", "DressUp_Score_Char2",
     &MakeupDressup_Script::Char1_DressScore, &MakeupDressup_Script::Char2_DressScore, "else_DressUp_Score_",
     "DressUp_Score_"},
    {"make-up", &MakeupDressup_Script::MakeUp_Score, 11, 9, "Makeup_Score_Char1", "Makeup_Score_Char2",
     &MakeupDressup_Script::Char1_MakeupScore, &MakeupDressup_Script::Char2_MakeupScore, "else_Makeup_Score_", ""},
    {"jewellery", &MakeupDressup_Script::Jewellery_Score, 11, 9, "Jewellery_Score_Char1", "Jewellery_Score_Char2",
     &MakeupDressup_Script::Char1_JewelleryScore, &MakeupDressup_Script::Char2_JewelleryScore, "", ""},
};

/// Stored scores of the previous contest (0: a fresh install).
const std::pair<int, int> kStored[] = {{0, 0}, {7, 6}, {5, 8}, {9, 5}};

TEST(CategoryScoring, DrawsDifferentScoresThatRepeatNeitherStoredOne) {
    for (const Category& cat : kCategories) {
        for (auto [storedA, storedB] : kStored) {
            SCOPED_TRACE(std::string(cat.name) + " stored " + std::to_string(storedA) + "," + std::to_string(storedB));
            StageFixture fx;
            fx.build("Mode1");
            auto& k = *fx.ctrl;
            std::set<int> seenA, seenB;
            int rejectedPairs = 0;
            for (uint64_t seed = 0; seed < 150; ++seed) {
                fx.random.seed(seed);
                // The draw writes its result to these same keys, so the previous scores are put
                // back for each seed; otherwise a round would exclude the scores of the round
                // before.
                fx.prefs.setInt(cat.keyA, storedA);
                fx.prefs.setInt(cat.keyB, storedB);
                fx.log.takeNew();
                (k.*cat.score)();
                k.stopAllSequences(); // the reveal is another test's business
                const int a = k.*cat.fieldA, b = k.*cat.fieldB;
                seenA.insert(a);
                seenB.insert(b);
                ASSERT_TRUE(a >= 5 && a < cat.playerBound) << a;
                ASSERT_TRUE(b >= 5 && b < cat.rivalBound) << b;
                EXPECT_NE(a, b);
                EXPECT_NE(a, storedA);
                EXPECT_NE(b, storedB);
                // Keys, cards and fields agree; the score texts are shown.
                EXPECT_EQ(fx.prefs.getInt(cat.keyA), a);
                EXPECT_EQ(fx.prefs.getInt(cat.keyB), b);
                EXPECT_EQ(k.Card_Char1->child(0)->text()->text, std::to_string(a));
                EXPECT_EQ(k.Card_Char2->child(0)->text()->text, std::to_string(b));
                EXPECT_TRUE(k.Card_Char1->child(0)->activeSelf() && k.Card_Char2->child(0)->activeSelf());

                // Log: a pair of lines per rejected try (each a real clash), then the accepted pair.
                auto lines = fx.log.takeNew();
                const std::string acc = cat.accepted;
                if (!acc.empty()) {
                    ASSERT_GE(lines.size(), 2u);
                    EXPECT_EQ(lines[lines.size() - 2], acc + "Char1_" + std::to_string(a));
                    EXPECT_EQ(lines.back(), acc + "Char2_" + std::to_string(b));
                    // What stays are the rejected tries.
                    lines.resize(lines.size() - 2);
                }
                const std::string rej = cat.rejected;
                if (rej.empty()) { EXPECT_TRUE(lines.empty()); }
                ASSERT_EQ(lines.size() % 2, 0u);
                for (size_t i = 0; i < lines.size(); i += 2) {
                    const std::string p1 = rej + "Char1_", p2 = rej + "Char2_";
                    // Checks that the line starts with the prefix; substr and std::stoi below
                    // would otherwise work on the wrong part of the text.
                    ASSERT_EQ(lines[i].rfind(p1, 0), 0u) << lines[i];
                    ASSERT_EQ(lines[i + 1].rfind(p2, 0), 0u) << lines[i + 1];
                    const int x = std::stoi(lines[i].substr(p1.size())), y = std::stoi(lines[i + 1].substr(p2.size()));
                    // The stored scores count per side: with 7,6 stored, the tries 7,9 and 8,8 are
                    // clashes, but 6,7 is not and would fail here.
                    EXPECT_TRUE(x == y || x == storedA || y == storedB) << x << "," << y;
                    ++rejectedPairs;
                }
            }
            // Every value the rules allow turns up: the stored ones are the only ones excluded.
            std::set<int> allowedA, allowedB;
            // Make-up with 9,5 stored allows 5, 6, 7, 8 and 10 for the player and 6, 7 and 8 for
            // the rival. A stored 0 lies below the range and excludes nothing.
            for (int v = 5; v < cat.playerBound; ++v) if (v != storedA) allowedA.insert(v);
            for (int v = 5; v < cat.rivalBound; ++v) if (v != storedB) allowedB.insert(v);
            EXPECT_EQ(seenA, allowedA);
            EXPECT_EQ(seenB, allowedB);
            if (!std::string(cat.rejected).empty()) { EXPECT_GT(rejectedPairs, 0); }
        }
    }
}

TEST(CategoryScoring, MakeUpIgnoresTheDressUpScores) {
    StageFixture fx;
    fx.build("Mode1");
    auto& k = *fx.ctrl;
    int equalToDress = 0;
    for (uint64_t seed = 0; seed < 100; ++seed) {
        fx.random.seed(seed);
        k.DressUp_Score();
        k.MakeUp_Score();
        k.stopAllSequences();
        // Adds 1 when the two scores match. If make-up avoided the dress-up score, the sum would
        // stay 0.
        equalToDress += k.Char1_MakeupScore == k.Char1_DressScore;
    }
    EXPECT_GT(equalToDress, 0);
}

} // namespace
} // namespace stylingtest
