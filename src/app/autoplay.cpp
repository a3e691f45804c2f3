/*
 * Plays a number of contests without a person and prints a line for each, then a summary.
 * runAutoplay drives the loop: the player acts on the current frame and reports to AutoplayRun,
 * and then the app steps to the next one. AutoplayRun keeps the totals, and holds claims and route
 * until finishContest uses them up for the contest's line. A failed screenshot is remembered
 * there, which ends the loop and decides the exit status.
 */
#include "app/autoplay.hpp"

#include <cstdio>
#include <filesystem>
#include <ostream>
#include <random>

#include "app/game_app.hpp"
#include "app/hooks.hpp"
#include "app/protocol.hpp"
#include "app/resident_memory.hpp"
#include "engine/store/exit_signals.hpp"

namespace app {

// app and out are kept by reference and must outlive the run. Without a configured seed, two
// 32-bit draws are joined into one 64-bit seed.
AutoplayRun::AutoplayRun(GameApp& app, std::ostream& out, int contests, std::string shotsDir)
    : app_(app), out_(out), wanted_(contests), shotsDir_(std::move(shotsDir)),
      seed_(app.config().seed ? *app.config().seed : (uint64_t(std::random_device{}()) << 32 | std::random_device{}())) {}

void AutoplayRun::finishContest(const ContestResult& finished) {
    // The claims made on the versus screen before this contest's stage began
    // are its first rewards; its opening balance is the one before them.
    ContestResult r = finished;
    // Moves the opening balance back. With 150 gems when the stage began, 30 spent, an award of 20
    // and 140 at the end, a claimed task of 50 gives 100 - 30 + 50 + 20 = 140.
    for (const Reward& c : claims_) r.gemsBefore -= c.gems;
    r.rewards.insert(r.rewards.begin(), claims_.begin(), claims_.end());
    claims_.clear();
    ++done_;
    const char* outcome = "draw";
    switch (r.outcome) {
    case ContestResult::Outcome::Win: outcome = "win"; ++wins_; break;
    case ContestResult::Outcome::Loss: outcome = "loss"; ++losses_; break;
    case ContestResult::Outcome::Draw: outcome = "draw"; ++draws_; break;
    // Counts as a contest but in no tally, so wins, losses and draws can add up to less than the
    // contests.
    case ContestResult::Outcome::Both: outcome = "both"; break;
    }
    gems_ = r.gemsAfter;
    auto pair = [](const int s[2]) { return std::to_string(s[0]) + "-" + std::to_string(s[1]); };
    const int total[2] = {r.dress[0] + r.makeup[0] + r.jewellery[0], r.dress[1] + r.makeup[1] + r.jewellery[1]};
    out_ << "contest: " << done_ << " mode=" << r.mode;
    if (!via_.empty()) out_ << " via=" << via_ << " theme=" << theme_;
    via_.clear();
    theme_.clear();
    out_ << " dress=" << pair(r.dress) << " makeup=" << pair(r.makeup)
         << " jewellery=" << pair(r.jewellery) << " total=" << pair(total) << " outcome=" << outcome
         << " gems=" << r.gemsBefore << "->" << r.gemsAfter << " spent=" << r.spent;
    for (const Reward& w : r.rewards) out_ << ' ' << w.name << '=' << w.gems;
    out_ << '\n';
    out_.flush();
    // done_ already includes this contest, so the number matches the done_ + 1 of contestShot:
    // after two finished contests, both name the next picture contest-3.
    if (!contestShotTaken_) screenshot("contest-" + std::to_string(done_));
    contestShotTaken_ = false;
}

void AutoplayRun::contestShot() {
    if (contestShotTaken_) return;
    screenshot("contest-" + std::to_string(done_ + 1));
    contestShotTaken_ = true;
}

// The exact comparison works because lastShotAt_ is a copy of the same clock's value; -1 stands
// for no picture yet.
bool AutoplayRun::shotThisFrame() const { return lastShotAt_ == app_.engine().time(); }

void AutoplayRun::claimTask(int day, std::string_view card, int reward) {
    ++tasks_;
    claims_.push_back({"task", reward});
    out_ << "task: day=" << day << " card=" << card << " reward=" << reward << '\n';
    out_.flush();
}

void AutoplayRun::welcomeGift(int gems) {
    claims_.push_back({"gift", gems});
    out_ << "gift: " << gems << '\n';
    out_.flush();
}

void AutoplayRun::note(std::string_view text) {
    out_ << "autoplay: " << text << '\n';
    out_.flush();
}

void AutoplayRun::report(std::string_view line) {
    out_ << line << '\n';
    out_.flush();
}

void AutoplayRun::screenshot(std::string_view label) {
    // After one failure no more pictures are tried, so shotFailure_ keeps the first reason.
    if (shotsDir_.empty() || !shotFailure_.empty()) return;
    lastShotAt_ = app_.engine().time();
    ScreenshotHook hook = screenshotHook();
    if (!hook) {
        if (!toldNoRenderer_) note("no renderer in this build: no screenshots in " + shotsDir_);
        toldNoRenderer_ = true;
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(shotsDir_, ec);
    char num[16];
    // Zero-padded so that names sort in the order taken up to 99: the seventh file starts with
    // 07-.
    std::snprintf(num, sizeof num, "%02d", ++shots_);
    const std::string file = (std::filesystem::path(shotsDir_) / (std::string(num) + "-" + std::string(label) + ".png")).string();
    std::string error;
    if (!hook(app_.engine(), file, error)) {
        shotFailure_ = "screenshot " + file + " failed: " + error;
        note(shotFailure_ + "; the run stops");
    }
}

int runAutoplay(GameApp& app, Player& player, int contests, const std::string& shotsDir, std::ostream& out,
                int dayEvery, int memoryEvery) {
    AutoplayRun run(app, out, contests, shotsDir);
    // Nobody takes the log lines or the advert records in an autoplay run:
    // keep a few recent ones, so that memory stays flat over long runs.
    app.log().setLimit(kAutoplayRecordsKept);
    if (engine::RecordingAds* ads = app.recordingAds()) ads->setLimit(kAutoplayRecordsKept);
    engine::Engine& e = app.engine();
    // Nobody plays the recorded sounds or reads the loads: they are not kept.
    e.recordsEvents = false;
    // Game time, not real time, limits the run: three contests get 1800 seconds between them.
    const double budget = kAutoplaySecondsPerContest * contests;
    if (!player.plays())
        run.note("the player \"" + player.name() + "\" cannot play the game yet: running frames until the budget of " +
                 formatNumber(budget) + " game seconds");
    int daysMovedAt = 0, memoryAt = 0;
    while (run.contestsDone() < contests && e.time() < budget && !engine::ExitSignals::requested() &&
           run.shotFailure().empty()) {
        player.act(e, run);
        // The count stays the same for many frames, so memoryAt makes each multiple print once:
        // with 10, the line comes at 10 contests and not again until 20.
        if (memoryEvery > 0 && run.contestsDone() > memoryAt && run.contestsDone() % memoryEvery == 0) {
            memoryAt = run.contestsDone();
            const std::optional<uint64_t> kib = residentKib();
            out << "memory: contests=" << memoryAt << " rss_kib=" << (kib ? std::to_string(*kib) : "unknown") << '\n';
            out.flush();
        }
        // Leaves before the day moves or another frame runs, so the end picture and the summary
        // belong to the frame in which the last contest finished.
        if (run.contestsDone() >= contests) break;
        if (dayEvery > 0 && run.contestsDone() > daysMovedAt && run.contestsDone() % dayEvery == 0) {
            daysMovedAt = run.contestsDone();
            if (engine::FakeLocalClock* clock = app.fakeClock()) clock->advance(86400);
        }
        app.step();
    }
    if (run.contestsDone() < contests && run.shotFailure().empty()) {
        // With contests left and no failed picture, the loop ended by a signal or by the budget;
        // the signal is named if both apply.
        const std::string why = engine::ExitSignals::requested() ? "stopped by a signal"
                                                                 : "stopped at the game-time budget of " + formatNumber(budget) + " s";
        run.note(why + " with " + std::to_string(run.contestsDone()) + " of " + std::to_string(contests) +
                 " contests played (player \"" + player.name() + "\")");
    }
    // The last contest's own picture may be of this very frame.
    if (!run.shotThisFrame()) run.screenshot("end");
    out << "summary: contests=" << run.contestsDone() << " wins=" << run.wins() << " losses=" << run.losses()
        << " draws=" << run.draws() << " gems=" << run.gems() << " tasks=" << run.tasksClaimed() << " time=" << formatNumber(e.time()) << '\n';
    out.flush();
    // Tested before the count, so a failed picture gives 2 even when every contest was played.
    if (!run.shotFailure().empty()) return 2;
    return run.contestsDone() >= contests ? 0 : 1;
}

} // namespace app
