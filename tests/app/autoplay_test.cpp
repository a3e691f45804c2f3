/*
 * Drives runAutoplay over a GameApp with several players and compares the text it writes and the
 * code it returns with what the game did. Scripted players hand finished ContestResult values to
 * the AutoplayRun, which pins the line format and the memory samples, and an idle player runs into
 * the time budget. The built-in players go through real scenes, and their lines are checked
 * against arithmetic, the seed and the winner panels. GameManager::Instance() is shared by the
 * whole process, so the tests that play real scenes reset it before they build a GameApp.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <tuple>
#include <vector>
#include <sstream>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/styling/makeup_dressup_script.hpp"

namespace app {
namespace {

/// Finishes a contest every `every` frames with scripted scores.
class ScriptedPlayer : public Player {
public:
    std::string name() const override { return "scripted"; }
    void act(engine::Engine& e, AutoplayRun& run) override {
        // Frame 0 is a multiple of 120 too, so it is excluded separately. last_ keeps a second
        // call within the same frame from finishing another contest. At 1/60 s a frame the two
        // contests of the first test end at frames 120 and 240, hence time=4 in its summary.
        if (e.frameCount() == 0 || e.frameCount() % 120 != 0 || e.frameCount() == last_) return;
        last_ = e.frameCount();
        ContestResult r;
        const int n = run.contestsDone();
        r.mode = n == 0 ? "Mode2" : "Mode1";
        r.dress[0] = 7, r.dress[1] = 6;
        // Of the scores only this one depends on n: 5 and then 9, so the totals go from 22-19 to
        // 22-23 and the outcome turns from win to loss.
        r.makeup[0] = 9, r.makeup[1] = 5 + 4 * n;
        r.jewellery[0] = 6, r.jewellery[1] = 8;
        r.outcome = n == 0 ? ContestResult::Outcome::Win : ContestResult::Outcome::Loss;
        r.gemsBefore = n * 547;
        r.gemsAfter = 547 + n * 100;
        r.spent = n * 250;
        r.rewards.push_back({"award", 547 - n * 197});
        // A second reward on one contest shows that the line prints rewards in the order they were
        // pushed.
        if (n == 1) r.rewards.push_back({"chest", 100});
        run.finishContest(r);
    }

private:
    uint64_t last_ = 0;
};

std::unique_ptr<GameApp> started(float dt = 1.f / 60) {
    AppConfig c;
    c.seed = 5;
    c.dt = dt;
    auto game = std::make_unique<GameApp>(c);
    // A fatal ASSERT can only be used in a function returning void, so this helper and the lambdas
    // below that return a string use EXPECT.
    EXPECT_FALSE(game->loadFirstScene("EngineTest"));
    return game;
}

TEST(Autoplay, PrintsAContestLineEachAndTheSummary) {
    auto game = started();
    ScriptedPlayer player;
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(*game, player, 2, "", out), 0);
    EXPECT_EQ(out.str(),
              "contest: 1 mode=Mode2 dress=7-6 makeup=9-5 jewellery=6-8 total=22-19 outcome=win gems=0->547 spent=0 award=547\n"
              "contest: 2 mode=Mode1 dress=7-6 makeup=9-9 jewellery=6-8 total=22-23 outcome=loss gems=547->647 spent=250 award=350 chest=100\n"
              "summary: contests=2 wins=1 losses=1 draws=0 gems=647 tasks=0 time=4\n");
}

/// A player that never finishes a contest.
class StuckPlayer final : public Player {
public:
    std::string name() const override { return "stuck"; }
    bool plays() const override { return false; }
    void act(engine::Engine&, AutoplayRun&) override {}
};

TEST(Autoplay, PrintsTheResidentMemoryEveryNContests) {
    auto game = started();
    ScriptedPlayer player;
    std::ostringstream out;
    // The last argument asks for a sample every 2 contests: five contests give samples after 2 and
    // 4, and none after 5.
    EXPECT_EQ(runAutoplay(*game, player, 5, "", out, 0, 2), 0);
    std::istringstream lines(out.str());
    std::vector<int> at;
    for (std::string line; std::getline(lines, line);) {
        int contests = 0;
        unsigned long kib = 0;
        // Contest and summary lines do not yield both numbers and are skipped.
        if (std::sscanf(line.c_str(), "memory: contests=%d rss_kib=%lu", &contests, &kib) != 2) continue;
        EXPECT_GT(kib, 1024u) << line; // a running game holds more than a mebibyte
        at.push_back(contests);
    }
    EXPECT_EQ(at, (std::vector<int>{2, 4}));
    // Each sample follows the contest line it counts.
    EXPECT_LT(out.str().find("contest: 2 "), out.str().find("memory: contests=2 "));
}

TEST(Autoplay, APlayerThatCannotPlayStopsAtTheBudgetAndFails) {
    auto game = started(0.25f); // an exact step: 2400 frames are 600 s
    StuckPlayer player;
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(*game, player, 1, "", out), 1);
    EXPECT_EQ(out.str(),
              "autoplay: the player \"stuck\" cannot play the game yet: running frames until the budget of 600 game seconds\n"
              "autoplay: stopped at the game-time budget of 600 s with 0 of 1 contests played (player \"stuck\")\n"
              "summary: contests=0 wins=0 losses=0 draws=0 gems=0 tasks=0 time=600\n");
    // Nothing in the summary is invented: the game really ran that long.
    EXPECT_GE(game->engine().time(), 600 - 1e-6);
}

/// The built-in player plays whole contests from the splash screen; every
/// line is consistent with itself and with the stored balance.
TEST(Autoplay, TheGamePlayerPlaysWholeContestsRepeatably) {
    auto run = [](uint64_t seed) {
        // Without the reset the second run with seed 11 could start from state the first one left
        // behind, and the two texts could differ.
        game::GameManager::Instance().resetForTests();
        AppConfig c;
        c.seed = seed;
        GameApp game(c);
        EXPECT_FALSE(game.loadFirstScene(""));
        auto player = makePlayer();
        std::ostringstream out;
        EXPECT_EQ(runAutoplay(game, *player, 4, "", out), 0);
        return out.str();
    };
    const std::string a = run(11);
    EXPECT_EQ(a, run(11));
    std::istringstream lines(a);
    std::string line;
    int contests = 0, gemsSeen = 0, spentSome = 0;
    while (std::getline(lines, line)) {
        if (line.rfind("contest: ", 0) != 0) continue;
        ++contests;
        int n, d1, d2, m1, m2, j1, j2, t1, t2, g0, g1, spent, used = 0;
        char mode[16], outcome[16];
        // %n stores how many characters were read but is not counted, so a full match returns 14,
        // not 15. The width of 15 leaves room for the closing zero in the 16-byte buffers.
        ASSERT_EQ(std::sscanf(line.c_str(), "contest: %d mode=%15s dress=%d-%d makeup=%d-%d jewellery=%d-%d total=%d-%d outcome=%15s gems=%d->%d spent=%d%n",
                              &n, mode, &d1, &d2, &m1, &m2, &j1, &j2, &t1, &t2, outcome, &g0, &g1, &spent, &used), 14) << line;
        EXPECT_EQ(n, contests);
        EXPECT_EQ(t1, d1 + m1 + j1) << line;
        EXPECT_EQ(t2, d2 + m2 + j2) << line;
        EXPECT_TRUE(d1 != d2 && m1 != m2 && j1 != j2) << line;
        const std::string o = outcome;
        // A draw is possible although no single category may tie: dress 7-6, makeup 6-8 and
        // jewellery 9-8 give 22-22.
        EXPECT_EQ(o, t1 > t2 ? "win" : t1 < t2 ? "loss" : "draw") << line;
        // gemsSeen begins at 0, so the first contest has to open with an empty balance.
        EXPECT_EQ(g0, gemsSeen) << "each contest starts from the balance the last one left";
        // Every field after spent= is a reward: before - spent + rewards = after.
        std::istringstream rest(line.substr(size_t(used)));
        int rewards = 0;
        bool award = false;
        for (std::string field; rest >> field;) {
            const size_t eq = field.find('=');
            ASSERT_NE(eq, std::string::npos) << line;
            award = award || field.substr(0, eq) == "award";
            rewards += std::stoi(field.substr(eq + 1));
        }
        EXPECT_TRUE(award) << line;
        // For example, 547 gems with 250 spent and award=350 must close at 647.
        EXPECT_EQ(g0 - spent + rewards, g1) << line;
        spentSome += spent > 0;
        gemsSeen = g1;
    }
    EXPECT_EQ(contests, 4);
    EXPECT_GT(spentSome, 0) << "the run bought something, so the spent field was exercised:\n" << a;
    EXPECT_NE(a.find("summary: contests=4 "), std::string::npos) << a;
}

/// The styling player's choices follow the run's seed: the same seed dresses
/// the model the same way, other seeds differently.
TEST(Autoplay, TheStylingChoicesFollowTheSeed) {
    auto outfit = [](uint64_t seed) {
        game::GameManager::Instance().resetForTests();
        // The test enters the Mode1 scene directly instead of through the menu, so it sets the
        // theme itself, before the scene loads.
        game::GameManager::Instance().ThemeName = "Mode1";
        AppConfig c;
        c.seed = seed;
        GameApp game(c);
        EXPECT_FALSE(game.loadFirstScene("Mode1"));
        auto player = makeStylingPlayer();
        std::ostringstream out;
        EXPECT_EQ(runAutoplay(game, *player, 1, "", out), 0) << out.str();
        std::string worn;
        // The outfit is read after the run from the model's children: the sprite names of the
        // enabled renderers, in child order. A missing script or model gives an empty text, which
        // the check on `first` turns into a failure.
        auto* c1 = game.engine().findBehaviour<game::MakeupDressup_Script>();
        if (engine::Object* model = c1 ? c1->character : nullptr)
            for (engine::Object* part : model->children())
                if (const auto* sr = part->spriteRenderer(); sr && sr->enabled && sr->sprite) worn += sr->sprite->name + " ";
        return worn;
    };
    const std::string first = outfit(1);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, outfit(1));
    std::set<std::string> outfits{first};
    for (uint64_t seed = 2; seed <= 5; ++seed) outfits.insert(outfit(seed));
    // Five seeds have to give at least three different outfits, which leaves room for some seeds
    // to agree by chance.
    EXPECT_GT(outfits.size(), 2u) << first;
}

/// Shows the winner panels its own way once the judging is over, to see that
/// the line reports what the screen shows, not the controller's totals.
class PanelPainter final : public Player {
public:
    PanelPainter(bool mine, bool theirs) : mine_(mine), theirs_(theirs), inner_(makeStylingPlayer()) {}
    std::string name() const override { return "painter"; }
    void act(engine::Engine& e, AutoplayRun& run) override {
        auto* c = e.findBehaviour<game::MakeupDressup_Script>();
        // This repeats on each call while the Next button shows, and it comes before the inner
        // player acts, so that a contest finished in that call is reported with the painted panels
        // in place.
        if (c && c->NextButton && c->NextButton->activeInHierarchy()) {
            engine::setActive(c->WinnerPanel1, mine_);
            engine::setActive(c->WinnerPanel2, theirs_);
            totals[0] = c->TotalScore_Char1;
            totals[1] = c->TotalScore_Char2;
        }
        inner_->act(e, run);
    }
    int totals[2] = {0, 0};

private:
    bool mine_, theirs_;
    std::unique_ptr<Player> inner_;
};

TEST(Autoplay, TheOutcomeIsTheWinnerPanelOnTheScreen) {
    // All four panel states use the same seed. Since the totals must differ in every case, "draw"
    // and "both" cannot have been worked out from them.
    const std::tuple<bool, bool, const char*> cases[] = {
        {true, false, "outcome=win "}, {false, true, "outcome=loss "}, {false, false, "outcome=draw "}, {true, true, "outcome=both "}};
    for (const auto& [mine, theirs, want] : cases) {
        game::GameManager::Instance().resetForTests();
        game::GameManager::Instance().ThemeName = "Mode1";
        AppConfig c;
        c.seed = 4;
        GameApp game(c);
        ASSERT_FALSE(game.loadFirstScene("Mode1"));
        PanelPainter player(mine, theirs);
        std::ostringstream out;
        EXPECT_EQ(runAutoplay(game, player, 1, "", out), 0) << out.str();
        EXPECT_NE(out.str().find(want), std::string::npos) << want << " in\n" << out.str();
        EXPECT_NE(player.totals[0], player.totals[1]) << "a contest with a winner by the totals";
    }
}

/// A long run keeps few of the log lines and advert records nobody takes.
TEST(Autoplay, RecordsNobodyTakesStayFew) {
    game::GameManager::Instance().resetForTests();
    AppConfig c;
    c.seed = 2;
    GameApp game(c);
    ASSERT_FALSE(game.loadFirstScene(""));
    auto player = makePlayer();
    std::ostringstream out;
    ASSERT_EQ(runAutoplay(game, *player, 80, "", out), 0);
    ASSERT_NE(game.recordingAds(), nullptr);
    EXPECT_LE(game.log().all().size(), kAutoplayRecordsKept);
    EXPECT_LE(game.recordingAds()->all().size(), kAutoplayRecordsKept);
    // With no advert recorded at all, the upper bound above would hold without proving anything.
    EXPECT_FALSE(game.recordingAds()->all().empty());
    // Sounds played and scenes loaded in the last frame at most.
    EXPECT_LE(game.engine().takeAudioEvents().size(), 64u);
    EXPECT_LE(game.engine().takeLoads().size(), 1u);
}

} // namespace
} // namespace app
