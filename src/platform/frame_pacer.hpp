#pragma once
// Frame pacing for the window: one frame per display refresh, whether or not
// the renderer's presents wait for the refresh themselves.
#include <cstdint>

namespace platform {

/// Decides, after each present, how long the window sleeps before the next
/// frame. It learns whether presents block from the real present interval
/// and from the time spent inside the present itself:
///
/// - Blocking (the start state): presents already wait for the refresh, so
///   sleeping would only add delay. Three short intervals among the last
///   eight mean they do not (or no longer) wait.
/// - Sleeping: frames sleep to a schedule that moves on by exactly one
///   interval per frame, so oversleeping is made up the next frame and the
///   rate does not drift. A frame late by half an interval or more starts the
///   schedule afresh (no burst of frames to catch up). Presents that return
///   at once take a few milliseconds at most; `kLongToBlock` of the last eight
///   taking half an interval or more mean presents wait for the refresh
///   again (the window moved to a display with vsync, say). No sleep is
///   ever skipped to find out, so the cadence stays even.
///
/// Times are seconds on any steady clock; the pacer never reads a clock.
class FramePacer {
public:
    static constexpr double kDefaultHz = 60;
    /// How far from the target an interval may be and still count as one
    /// refresh, as a share of the target.
    static constexpr double kTolerance = 0.03;
    static constexpr int kShortToSleep = 3;
    /// A present this long, as a share of the interval, waited for a refresh.
    static constexpr double kLongPresent = 0.5;
    static constexpr int kLongToBlock = 3;

    explicit FramePacer(double refreshHz = kDefaultHz) { setRefreshRate(refreshHz); }

    /// The display's refresh rate; 0, negative or implausible values
    /// (unknown) mean 60 Hz. A change starts the pacing afresh.
    void setRefreshRate(double hz);
    /// Called once per frame right after it was presented, at `now`, with
    /// the seconds the present call itself took; returns the seconds to sleep
    /// before the next frame (0: none).
    double afterPresent(double now, double presentSeconds);

    double interval() const { return interval_; }
    bool presentsBlock() const { return blocking_; }

private:
    double interval_ = 1 / kDefaultHz;
    bool blocking_ = true;
    bool started_ = false;
    double lastPresent_ = 0;
    double deadline_ = 0;    ///< when the next present is due (sleeping)
    unsigned shortBits_ = 0; ///< the last eight intervals, a bit set for each short one (blocking)
    unsigned longBits_ = 0;  ///< the last eight presents, a bit set for each long one (sleeping)
};

/// Sleeps about `seconds` (finer than whole milliseconds).
void sleepSeconds(double seconds);

} // namespace platform
