#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine { class Engine; }

namespace app {

class GameApp;

/// A payment to the player in a contest, printed as `<name>=<gems>`.
struct Reward {
    std::string name; ///< one word, e.g. "award"
    int gems = 0;
};

/// How one contest ended, as the player saw it on the screens. The balance
/// adds up: gemsBefore - spent + every reward = gemsAfter.
struct ContestResult {
    /// Which winner panel the screen showed: the player's, the rival's, none
    /// (a draw), or both (a fault of the game, reported as such).
    enum class Outcome { Win, Loss, Draw, Both };
    std::string mode;           ///< e.g. "Mode2"
    int dress[2] = {0, 0};      ///< player, rival
    int makeup[2] = {0, 0};
    int jewellery[2] = {0, 0};
    Outcome outcome = Outcome::Draw;
    int gemsBefore = 0;
    int gemsAfter = 0;
    int spent = 0;               ///< gems paid for items
    std::vector<Reward> rewards; ///< in the order they were paid
};

/// The running autoplay, as the player sees it.
class AutoplayRun {
public:
    AutoplayRun(GameApp& app, std::ostream& out, int contests, std::string shotsDir);

    int contestsWanted() const { return wanted_; }
    /// The run's seed (--seed, else drawn once at start), for the player's own
    /// choices: the same seed plays the same way.
    uint64_t seed() const { return seed_; }
    int contestsDone() const { return done_; }
    /// Reports a finished contest: prints its `contest:` line and, with
    /// --shots, a screenshot.
    void finishContest(const ContestResult& r);
    /// The route the coming contest took (`via=wheel theme=<word>` after its
    /// mode on the `contest:` line); reported once, with that contest.
    void setRoute(std::string via, std::string theme) { via_ = std::move(via); theme_ = std::move(theme); }
    /// Prints a line of the player's own, as `autoplay: <text>`.
    void note(std::string_view text);
    /// Prints a report line of a screen's own (`studio: ...`) as it stands.
    void report(std::string_view line);
    /// With --shots: renders the current frame to `<dir>/<NN>-<label>.png`.
    void screenshot(std::string_view label);
    /// With --shots: takes the coming contest's `contest-<N>` picture now, for
    /// a player whose screen shows the outcome before the contest is reported
    /// (the report then takes none). Once per contest.
    void contestShot();
    /// Whether a screenshot was taken in this frame already.
    bool shotThisFrame() const;
    /// Why a screenshot could not be written whole (empty while all were):
    /// the run then stops, and ends with exit status 2.
    const std::string& shotFailure() const { return shotFailure_; }

    /// A contest whose judging is over while its rewards are taken on the
    /// result screen; the result screen's player finishes it.
    void holdContest(ContestResult r) { held_ = std::move(r); }
    std::optional<ContestResult>& heldContest() { return held_; }

    int wins() const { return wins_; }
    int losses() const { return losses_; }
    int draws() const { return draws_; }
    int gems() const { return gems_; }

    /// Reports a task claimed on the versus screen: its `task:` line; its gems
    /// are the next contest's first reward (`task=<gems>`).
    void claimTask(int day, std::string_view card, int reward);
    /// Reports the first start's gift collected on the menu: its `gift:` line;
    /// its gems are the next contest's first reward (`gift=<gems>`).
    void welcomeGift(int gems);
    int tasksClaimed() const { return tasks_; }

private:
    GameApp& app_;
    std::ostream& out_;
    int wanted_;
    std::string shotsDir_;
    uint64_t seed_;
    int done_ = 0, wins_ = 0, losses_ = 0, draws_ = 0, gems_ = 0;
    int shots_ = 0;
    double lastShotAt_ = -1;        ///< game time of the last screenshot
    bool contestShotTaken_ = false; ///< the coming contest's picture is taken
    int tasks_ = 0;
    std::vector<Reward> claims_; ///< claimed since the last contest line
    bool toldNoRenderer_ = false;
    std::string shotFailure_;
    std::string via_, theme_;
    std::optional<ContestResult> held_;
};

/// The built-in player: looks at the screens every frame and clicks or calls
/// what a person would, reporting each finished contest to the run.
class Player {
public:
    virtual ~Player() = default;
    virtual std::string name() const = 0;
    /// False for a player that cannot play the game yet (the loop says so).
    virtual bool plays() const { return true; }
    /// Called before every frame; may click, point or call handlers.
    virtual void act(engine::Engine& engine, AutoplayRun& run) = 0;
};

/// The player autoplay uses (player.cpp): the road to a contest, then the
/// styling stage and the judging.
std::unique_ptr<Player> makePlayer();
/// The styling stage's part of the player (autoplay_styling.cpp); it acts only
/// in styling scenes. It reports each contest when it presses Next, or, when
/// `takesRewards`, presses the rewards control and holds the contest for the
/// result screen's player.
std::unique_ptr<Player> makeStylingPlayer(bool takesRewards = false);

/// The result screen's part of the player (autoplay_result.cpp): takes the
/// rewards and the chests, goes home, and finishes the held contest.
std::unique_ptr<Player> makeResultPlayer();

/// The task board's part of the player (autoplay_tasks.cpp): on the versus
/// screen it opens the board, claims every claimable task and closes it.
std::unique_ptr<Player> makeTaskPlayer();
/// The styling categories (by number) that the current day's unfinished wear
/// tasks ask for, so that the player styles them too.
std::vector<int> taskCategories(engine::Engine& engine);

/// Whether a scene is a styling scene (the styling stage and its judging).
bool isStylingScene(std::string_view sceneName);

/// Log lines and advert requests an autoplay run keeps (nobody takes them).
inline constexpr size_t kAutoplayRecordsKept = 256;

/// Game seconds autoplay allows for each contest before it gives up.
inline constexpr double kAutoplaySecondsPerContest = 600;

/// Runs frames with `player` until it has finished `contests` contests, the
/// game-time budget runs out or an exit signal arrives; prints the `contest:`
/// lines and the `summary:` line. The first scene must be loaded. Returns 0
/// when every contest was played, 1 otherwise.
/// With `dayEvery` > 0 the fake clock moves on by one day after every
/// `dayEvery` contests, so that one run can play the whole task ladder.
/// With `memoryEvery` > 0 it prints `memory: contests=N rss_kib=K` after every
/// `memoryEvery` contests (the process's resident memory; a long run's memory
/// should stay flat).
int runAutoplay(GameApp& app, Player& player, int contests, const std::string& shotsDir, std::ostream& out,
                int dayEvery = 0, int memoryEvery = 0);

} // namespace app
