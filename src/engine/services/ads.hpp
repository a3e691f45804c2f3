#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

/// The advertising service. Every call is a request that returns at once; a
/// failing service stops nothing. Implementations: recording (headless, tests)
/// and simulated (window).
class Ads {
public:
    virtual ~Ads() = default;
    virtual void initialize() = 0;
    virtual void showBanner() = 0;        ///< top, adaptive size
    virtual void showMrec() = 0;          ///< medium rectangle, bottom
    virtual void hideMrec() = 0;
    virtual void showInterstitial() = 0;
    virtual void showAppOpen() = 0;
    virtual bool rewardedAvailable() = 0;
    /// Shows a rewarded video; `done(earned)` is called later, from a frame
    /// update, never from inside this call.
    virtual void showRewarded(std::function<void(bool earned)> done) = 0;
    /// Called once per frame with the game time; delivers pending callbacks.
    virtual void update(double gameTime) { (void)gameTime; }
};

} // namespace engine


namespace engine {

/// One advert request as the recording service saw it.
struct AdRequest {
    double gameTime = 0; ///< the game time of the last `update()` before the request
    std::string kind;    ///< initialize, banner, mrec, mrec-hide, interstitial, app-open, rewarded-check, rewarded
};

/// Headless runs and tests: records every request with its game time. The
/// runner calls `update(gameTime)` once per frame, before the behaviours run.
/// A rewarded video ends (its callback runs) in the next `update()`, never
/// inside `showRewarded`.
class RecordingAds : public Ads {
public:
    void initialize() override { record("initialize"); }
    void showBanner() override { record("banner"); }
    void showMrec() override { record("mrec"); }
    void hideMrec() override { record("mrec-hide"); }
    void showInterstitial() override { record("interstitial"); }
    void showAppOpen() override { record("app-open"); }
    /// Records "rewarded-check"; answers the availability set (default: available).
    bool rewardedAvailable() override;
    /// Records "rewarded"; `done(earned)` runs at the next `update()`, with the
    /// reward outcome set now (default: earned), or false while no video is
    /// available.
    void showRewarded(std::function<void(bool earned)> done) override;
    /// Sets the time of later requests and delivers the callbacks of the
    /// rewarded videos requested before this call.
    void update(double gameTime) override;

    void setRewardedAvailable(bool available) { available_ = available; }
    void setRewardOutcome(bool earned) { earned_ = earned; }
    bool rewardedAvailableSetting() const { return available_; }
    bool rewardOutcomeSetting() const { return earned_; }
    size_t pendingCallbacks() const { return pending_.size(); }

    /// Requests since the last call.
    std::vector<AdRequest> takeNew();
    /// The requests kept, oldest first: at most `limit()` recent ones.
    const std::vector<AdRequest>& all() const { return requests_; }
    /// Bounds the requests kept: on reaching `n`, the older half goes (taken
    /// or not). Runs where nobody takes them keep few.
    void setLimit(size_t n) { limit_ = n < 2 ? 2 : n; }
    size_t limit() const { return limit_; }

private:
    void record(const char* kind);

    struct Pending {
        std::function<void(bool)> done;
        bool earned;
    };
    std::vector<AdRequest> requests_;
    size_t taken_ = 0;
    size_t limit_ = 4096;
    std::vector<Pending> pending_;
    double time_ = 0;
    bool available_ = true;
    bool earned_ = true;
};

/// What the window shows of the simulated adverts.
enum class AdOverlay {
    none,
    interstitial, ///< full-screen placeholder, closable
    appOpen,      ///< full-screen placeholder, closable
    rewarded,     ///< full-screen video counting down; closing it early forfeits the reward
};

/// The window's advertising service: a state machine that the front end
/// draws. The banner strip (top) and the medium rectangle (bottom) stay up
/// until hidden; one full-screen overlay at a time. The front end calls
/// `update(time)` every frame and `close()` when the player closes the
/// overlay. A rewarded video counts down `rewardedSeconds` of the time passed
/// to `update` (or, once `runOnClock` is called, of that clock), then closes
/// itself and earns its reward; closed earlier it ends without reward.
/// Callbacks run inside `update`, never inside `showRewarded`, `close` or
/// `runOnClock`. Disabled (`--ads off`): nothing is shown and no rewarded
/// video is available.
class SimulatedAds : public Ads {
public:
    explicit SimulatedAds(bool enabled = true, double rewardedSeconds = 5.0)
        : enabled_(enabled), rewardedSeconds_(rewardedSeconds) {}

    void initialize() override { initialized_ = true; }
    void showBanner() override;
    void showMrec() override;
    void hideMrec() override { mrec_ = false; }
    void showInterstitial() override { showFullScreen(AdOverlay::interstitial); }
    void showAppOpen() override { showFullScreen(AdOverlay::appOpen); }
    /// True when enabled and no full-screen overlay is already showing.
    bool rewardedAvailable() override;
    /// Starts the countdown; when it cannot show, `done(false)` runs at the next update.
    void showRewarded(std::function<void(bool earned)> done) override;
    void update(double time) override;
    /// Moves the advert's own countdown to `seconds` of a clock of the front
    /// end's (any origin, never going back). From the first call on, the
    /// countdown follows this clock only, and `update` just delivers the
    /// callbacks: the window holds the game time still behind a full-screen
    /// advert, and the advert must still run to its end.
    void runOnClock(double seconds);

    /// Closes the full-screen overlay (a rewarded video closed before its end
    /// earns nothing). Does nothing when no overlay is showing.
    void close();

    bool enabled() const { return enabled_; }
    bool initialized() const { return initialized_; }
    bool bannerVisible() const { return banner_; }
    bool mrecVisible() const { return mrec_; }
    AdOverlay overlay() const { return overlay_; }
    /// True while a full-screen overlay covers the game (it takes the input).
    bool blocksInput() const { return overlay_ != AdOverlay::none; }
    /// Seconds left of the rewarded video's countdown (0 when none is showing).
    double rewardedRemaining() const;
    /// Whether the overlay has a close button now (always, for the placeholders
    /// and the rewarded video alike).
    bool closable() const { return overlay_ != AdOverlay::none; }

private:
    void showFullScreen(AdOverlay kind);
    void finishRewarded(bool earned);
    void advanceTo(double time);

    bool enabled_;
    double rewardedSeconds_;
    bool initialized_ = false;
    bool banner_ = false;
    bool mrec_ = false;
    AdOverlay overlay_ = AdOverlay::none;
    double time_ = 0;
    double rewardedEnd_ = 0;
    bool rewardedStartPending_ = false; ///< the countdown starts at the next update's time
    bool ownClock_ = false;             ///< the countdown follows runOnClock, not update
    std::function<void(bool)> rewardedDone_;
    std::vector<std::pair<std::function<void(bool)>, bool>> deliveries_;
};

} // namespace engine
