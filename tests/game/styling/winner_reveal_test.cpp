/*
 * Plays the judging of a contest from the first scoring call to the next button, and checks stars,
 * totals, result panel, gems and timing. Scores are drawn at random, so a test first searches for
 * a seed that gives the scores it wants and then replays that seed in a new scene. The replay
 * works only if the random source is seeded right before DressUp_Score, because the draws must
 * come in the same order as in the search. DressUp_Score starts a chain that goes through the
 * other two categories by itself while frames run.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "game/styling/stage_fixture.hpp"

namespace stylingtest {
namespace {

/// Scores of one contest: player and rival, per category (dress-up, make-up, jewellery).
struct Scores {
    std::array<int, 3> a, b;
    int totalA() const { return a[0] + a[1] + a[2]; }
    int totalB() const { return b[0] + b[1] + b[2]; }
};

/// The first seed whose draws on a fresh install give scores that satisfy
/// `wanted`, found by running the game's own scoring on a scratch scene.
uint64_t seedFor(const std::function<bool(const Scores&)>& wanted) {
    // One scratch scene serves the whole search, since building one for each seed would be slow.
    StageFixture fx;
    fx.build("Mode1");
    auto& k = *fx.ctrl;
    for (uint64_t seed = 0; seed < 500000; ++seed) {
        // Cleared for every seed, so that nothing stored by the previous round can influence the
        // draws. Without this a seed found here might give other scores in the test's own scene.
        for (const char* key : {"DressUp_Score_Char1", "DressUp_Score_Char2", "Makeup_Score_Char1",
                                "Makeup_Score_Char2", "Jewellery_Score_Char1", "Jewellery_Score_Char2"})
            fx.prefs.deleteKey(key);
        fx.random.seed(seed);
        // The order is that of the real judging, and all three calls use up the same random
        // stream. Swapping them would give the same seed different scores.
        k.DressUp_Score();
        k.MakeUp_Score();
        k.Jewellery_Score();
        // No frame is run in this loop, so the scores are read straight after the calls. Whatever
        // sequences the calls started are dropped before the next seed.
        k.stopAllSequences();
        fx.log.takeNew();
        const Scores s{{k.Char1_DressScore, k.Char1_MakeupScore, k.Char1_JewelleryScore},
                       {k.Char2_DressScore, k.Char2_MakeupScore, k.Char2_JewelleryScore}};
        if (wanted(s)) return seed;
    }
    // This marks the test as failed but does not stop it. The caller goes on with seed 0 and
    // checks the scores again after the replay.
    ADD_FAILURE() << "no seed gives the wanted scores";
    return 0;
}

// The wanted scores are captured by value, so the returned function stays valid after the call.
std::function<bool(const Scores&)> exactly(Scores want) {
    return [want](const Scores& s) { return s.a == want.a && s.b == want.b; };
}

/// Stars in a row: which slots were awarded (x scale 1, renderer on).
std::vector<int> stars(Object* row) {
    // Also checks each slot it passes: a star that is not awarded must have x scale 0 as well as
    // its renderer off, so a half-shown star fails here.
    std::vector<int> out;
    for (int i = 0; i < 3; ++i) {
        Object* star = row->child(size_t(i))->child(0);
        const bool awarded = star->spriteRenderer()->enabled;
        EXPECT_FLOAT_EQ(star->localScale().x, awarded ? 1.f : 0.f) << "slot " << i;
        if (awarded) out.push_back(i);
    }
    return out;
}

enum class Outcome { Win, Loss, Draw };

// One contest to find and replay. The three fields on stars work together: with anyStars only the
// number of stars is checked, since many different scores may satisfy the condition.
struct JudgeCase {
    const char* label;
    const char* mode;
    std::function<bool(const Scores&)> scores;
    Outcome outcome;
    std::vector<int> playerStars; ///< expected slots; empty with `anyStars`
    std::vector<int> rivalStars;
    bool anyStars;
    // Expected x and y scale of the winning model; a draw does not read it.
    float winnerScale;
};

TEST(Judging, StarsGoByCategoriesAndTheContestByTotals) {
    auto wins = [](const Scores& s) { return s.totalA() > s.totalB(); };
    auto losses = [](const Scores& s) { return s.totalA() < s.totalB(); };
    // The first row shows why stars and result are separate: 6 beats 5 and 7 beats 6, so the
    // player has stars in slots 0 and 1, yet 18 in total loses to 19. In the second row both sides
    // add up to 20, which is a draw although the rival has two stars to one.
    const JudgeCase cases[] = {
        {"two stars, lost", "Mode1", exactly({{6, 7, 5}, {5, 6, 8}}), Outcome::Loss, {0, 1}, {0}, false, 1.1f},
        {"equal totals", "Mode3", exactly({{9, 5, 6}, {5, 8, 7}}), Outcome::Draw, {0}, {0, 1}, false, 0},
        {"three wins", "Mode2", [](const Scores& s) { return s.a[0] > s.b[0] && s.a[1] > s.b[1] && s.a[2] > s.b[2]; },
         Outcome::Win, {0, 1, 2}, {}, false, 0.9f},
        {"win, second family", "Mode4", wins, Outcome::Win, {}, {}, true, 0.8f},
        {"win, theme word", "Beach", wins, Outcome::Win, {}, {}, true, 0.8f},
        {"loss, second family", "Mode5", losses, Outcome::Loss, {}, {}, true, 1.f},
    };
    for (const JudgeCase& c : cases) {
        SCOPED_TRACE(c.label);
        const uint64_t seed = seedFor(c.scores);
        StageFixture fx;
        fx.prefs.setInt("GemsTotal", 1000);
        fx.startStage(c.mode);
        auto& k = *fx.ctrl;
        // Kept for the draw, where neither model may have moved or changed size by the end.
        const Vec3 playerPos = k.character->localPosition(), rivalPos = k.RandomCharacter->localPosition();
        const Vec3 playerScale = k.character->localScale(), rivalScale = k.RandomCharacter->localScale();
        // Empties the queue, so that the fanfare count further down covers the judging alone.
        fx.e().takeAudioEvents();
        // Must come after startStage, which makes random draws of its own, and directly before the
        // scoring.
        fx.random.seed(seed);
        k.DressUp_Score();
        const double t0 = fx.e().time();
        const double t = fx.runUntil([&] { return k.NextButton->activeSelf(); }, 15);
        EXPECT_NEAR(t - t0, 10.4, 0.015); // the judging's length, each category having a winner

        const Scores s{{k.Char1_DressScore, k.Char1_MakeupScore, k.Char1_JewelleryScore},
                       {k.Char2_DressScore, k.Char2_MakeupScore, k.Char2_JewelleryScore}};
        // Confirms that the replay gave the scores the search found; the expectations below mean
        // nothing otherwise.
        ASSERT_TRUE(c.scores(s));
        EXPECT_EQ(k.TotalScore_Char1, s.totalA());
        EXPECT_EQ(k.TotalScore_Char2, s.totalB());
        const std::vector<int> p = stars(k.Char1_Star), r = stars(k.Char2_Star);
        // Each category gives its star to one side, so the two rows together hold three.
        if (c.anyStars) EXPECT_EQ(p.size() + r.size(), 3u);
        else {
            EXPECT_EQ(p, c.playerStars);
            EXPECT_EQ(r, c.rivalStars);
        }
        // The judging panel is cleared away.
        EXPECT_FALSE(k.Char1_Star->activeSelf() || k.Char2_Star->activeSelf() || k.JudgePanel_Object->activeSelf());
        EXPECT_FALSE(k.Card_Char1->child(0)->activeSelf() || k.Card_Char2->child(0)->activeSelf());
        EXPECT_TRUE(near(k.Card_Char1->localPosition(), {-11.11f, 0.86f, 0}));
        EXPECT_TRUE(near(fx.find("StarMoveChar2")->localPosition(), {2.93f, -1.83f, 0}));
        EXPECT_FALSE(fx.find("StarMoveChar1")->spriteRenderer()->enabled);
        EXPECT_FALSE(fx.find("JewelleryText")->spriteRenderer()->enabled);

        // The result: models, panel and gems.
        const int won = fx.gems() - 1000;
        EXPECT_EQ(k.GemsNo, won);
        EXPECT_EQ(k.GemsBar->child(1)->text()->text, std::to_string(fx.gems()));
        EXPECT_EQ(k.WinnerPanel1->activeSelf(), c.outcome == Outcome::Win);
        EXPECT_EQ(k.WinnerPanel2->activeSelf(), c.outcome == Outcome::Loss);
        EXPECT_EQ(k.DrawPanel->activeSelf(), c.outcome == Outcome::Draw);
        // Both totals, with the result and on the panel's bars (full at the highest total the draws allow).
        EXPECT_TRUE(k.FinalTotals->activeSelf());
        EXPECT_EQ(k.FinalTotals->child(0)->child(0)->text()->text, std::to_string(s.totalA()));
        EXPECT_EQ(k.FinalTotals->child(1)->child(0)->text()->text, std::to_string(s.totalB()));
        // A total of 18, for example, must scale the bar's fill to 18/29, about 0.62.
        for (int n = 0; n < 2; ++n) {
            Object* bar = k.JudgePanel_Object->child(size_t(n));
            const int total = n == 0 ? s.totalA() : s.totalB();
            EXPECT_EQ(bar->child(1)->text()->text, std::to_string(total));
            EXPECT_FLOAT_EQ(bar->child(0)->localScale().x, float(total) / 29) << "bar " << n;
        }
        const float s1 = c.winnerScale;
        // The prize lies in a range set by the result: 500 to 599 for a win, 300 to 349 for a
        // loss, nothing for a draw. The winner ends in the middle at x 0 and the loser off to its
        // own side.
        switch (c.outcome) {
        case Outcome::Win:
            EXPECT_TRUE(won >= 500 && won < 600) << won;
            EXPECT_TRUE(near(k.character->localScale(), {s1, s1, 0}));
            EXPECT_TRUE(near(k.character->localPosition(), {0, -1.17f, 0}));
            EXPECT_TRUE(near(k.RandomCharacter->localPosition(), {13, -0.34f, 0}));
            break;
        case Outcome::Loss:
            EXPECT_TRUE(won >= 300 && won < 350) << won;
            EXPECT_TRUE(near(k.RandomCharacter->localScale(), {s1, s1, 0}));
            EXPECT_TRUE(near(k.RandomCharacter->localPosition(), {0, -1.61f, 0}));
            EXPECT_TRUE(near(k.character->localPosition(), {-10.57f, -1.17f, 0}));
            break;
        case Outcome::Draw:
            EXPECT_EQ(won, 0);
            EXPECT_TRUE(near(k.character->localPosition(), playerPos) && near(k.character->localScale(), playerScale));
            EXPECT_TRUE(near(k.RandomCharacter->localPosition(), rivalPos) &&
                        near(k.RandomCharacter->localScale(), rivalScale));
            break;
        }
        // Only play events of this one sound are counted, and one is expected whatever the
        // outcome.
        int fanfares = 0;
        for (auto& ev : fx.e().takeAudioEvents()) fanfares += ev.play && ev.objectName == "WSound";
        EXPECT_EQ(fanfares, 1);
        EXPECT_FALSE(k.coinparticle->particles()->playing);
        EXPECT_TRUE(k.winparticle->particles()->playing);
        fx.run(0.5); // the gem burst's 1 s flight ends after the next button
        EXPECT_TRUE(near(k.coinparticle->localPosition(), {5.2f, 8.7f, 0}));
    }
}

TEST(Judging, JewelleryRevealSettlesLongerThanTheOthers) {
    // The player has to win all three categories, because the loop below watches only the player's
    // row for landing stars.
    const uint64_t seed = seedFor([](const Scores& s) { return s.a[0] > s.b[0] && s.a[1] > s.b[1] && s.a[2] > s.b[2]; });
    StageFixture fx;
    fx.startStage("Mode1");
    auto& k = *fx.ctrl;
    // Drops earlier lines, so that old text is not recorded as an event of the judging.
    fx.log.takeNew();
    k.JudgePanel_Object->setActive(true); // as the submit sequence leaves it
    fx.random.seed(seed);
    k.DressUp_Score();
    const double t0 = fx.e().time();

    // When each event first happens, in seconds after the dress-up scoring.
    std::map<std::string, double> first;
    // Keeps only the first time, as most of these conditions stay true on every later frame.
    auto note = [&](const std::string& what, bool now) {
        if (now && !first.count(what)) first[what] = fx.e().time() - t0;
    };
    while (!k.NextButton->activeSelf() && fx.e().time() < t0 + 15) {
        fx.e().frame(StageFixture::kDt);
        for (int i = 0; i < 3; ++i)
            note("land" + std::to_string(i), k.Char1_Star->child(size_t(i))->child(0)->spriteRenderer()->enabled);
        note("dress title off", !fx.find("DressUpText")->spriteRenderer()->enabled);
        // Each log line serves as its own event name, which is how Test_7 can be looked up below.
        for (auto& line : fx.log.takeNew()) note(line, true);
        note("jewellery title off", !fx.find("JewelleryText")->spriteRenderer()->enabled);
        note("panel closed", !k.JudgePanel_Object->activeSelf());
    }
    const double tol = 0.015;
    // An event that never happened reads as 0 from the map, so it shows up as a wrong time.
    EXPECT_NEAR(first["land0"], 0.8, tol);
    EXPECT_NEAR(first["dress title off"] - first["land0"], 0.1 + 0.07, tol); // landing wait, then the intro's
    EXPECT_NEAR(first["Test_7"] - first["land1"], 0.1, tol);
    // The star of the last category rests for 0.2 s, twice the 0.1 s that follows the two before
    // it.
    EXPECT_NEAR(first["jewellery title off"] - first["land2"], 0.2, tol);
    EXPECT_NEAR(first["panel closed"] - first["jewellery title off"], 0.5, tol);
}

} // namespace
} // namespace stylingtest
