#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay.hpp"
#include "app/game_app.hpp"
#include "engine/engine.hpp"

namespace app {
namespace {

/// Finishes a contest every `every` frames with scripted scores.
class ScriptedPlayer : public Player {
public:
    std::string name() const override { return "scripted"; }
    void act(engine::Engine& e, AutoplayRun& run) override {
        if (e.frameCount() == 0 || e.frameCount() % 120 != 0 || e.frameCount() == last_) return;
        last_ = e.frameCount();
        ContestResult r;
        const int n = run.contestsDone();
        r.mode = n == 0 ? "Mode2" : "Mode1";
        r.dress[0] = 7, r.dress[1] = 6;
        r.makeup[0] = 9, r.makeup[1] = 5 + 4 * n;
        r.jewellery[0] = 6, r.jewellery[1] = 8;
        r.outcome = n == 0 ? ContestResult::Outcome::Win : ContestResult::Outcome::Loss;
        r.gemsBefore = n * 547;
        r.gemsAfter = 547 + n * 100;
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
    EXPECT_FALSE(game->loadFirstScene("EngineTest"));
    return game;
}

TEST(Autoplay, PrintsAContestLineEachAndTheSummary) {
    auto game = started();
    ScriptedPlayer player;
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(*game, player, 2, "", out), 0);
    EXPECT_EQ(out.str(),
              "contest: 1 mode=Mode2 dress=7-6 makeup=9-5 jewellery=6-8 total=22-19 outcome=win gems=0->547\n"
              "contest: 2 mode=Mode1 dress=7-6 makeup=9-9 jewellery=6-8 total=22-23 outcome=loss gems=547->647\n"
              "summary: contests=2 wins=1 losses=1 draws=0 gems=647 time=4\n");
}

TEST(Autoplay, APlayerThatCannotPlayStopsAtTheBudgetAndFails) {
    auto game = started(0.25f); // an exact step: 2400 frames are 600 s
    auto player = makePlayer();
    std::ostringstream out;
    EXPECT_EQ(runAutoplay(*game, *player, 1, "", out), 1);
    EXPECT_EQ(out.str(),
              "autoplay: the player \"idle\" cannot play the game yet: running frames until the budget of 600 game seconds\n"
              "autoplay: stopped at the game-time budget of 600 s with 0 of 1 contests played (player \"idle\")\n"
              "summary: contests=0 wins=0 losses=0 draws=0 gems=0 time=600\n");
    // Nothing in the summary is invented: the game really ran that long.
    EXPECT_GE(game->engine().time(), 600 - 1e-6);
}

} // namespace
} // namespace app
