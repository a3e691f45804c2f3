#pragma once
// Frame pacing for the window: one frame per display refresh, whether or not
// the renderer's presents wait for the refresh themselves.
#include <cstdint>

namespace platform {

/// Decides, after each present, how long the window sleeps before the next
/// frame. It learns from the real present interval whether presents block:
///
/// - Blocking (the start state): presents already wait for the refresh, or
///   frames take a whole interval anyway, so sleeping would only add delay.
///   Three short un-slept intervals in a row mean they do not block.
/// - Sleeping: frames sleep to a schedule that moves on by exactly one
///   interval per frame, so oversleeping is made up the next frame and the
///   rate does not drift. A frame late by half an interval or more starts the
///   schedule afresh (no burst of frames to catch up). Every `kProbeEvery`
///   frames one sleep is skipped to measure a clean interval again: a whole
///   interval means presents block (the window moved to a display with
///   vsync, say).
///
/// Times are seconds on any steady clock; the pacer never reads a clock.
class FramePacer {
public:
    static constexpr double kDefaultHz = 60;
    static constexpr int kProbeEvery = 120;
    /// An un-slept interval at least this share of the target counts as full.
    static constexpr double kFullShare = 0.9;
    static constexpr int kShortToSleep = 3;

    explicit FramePacer(double refreshHz = kDefaultHz) { setRefreshRate(refreshHz); }

    /// The display's refresh rate; 0, negative or implausible values
    /// (unknown) mean 60 Hz. A change starts the pacing afresh.
    void setRefreshRate(double hz);
    /// Called once per frame right after it was presented, at `now`;
    /// returns the seconds to sleep before the next frame (0: none).
    double afterPresent(double now);

    double interval() const { return interval_; }
    bool presentsBlock() const { return blocking_; }

private:
    double interval_ = 1 / kDefaultHz;
    bool blocking_ = true;
    bool started_ = false;
    bool lastSlept_ = false; ///< the previous frame slept: its interval is not clean
    double lastPresent_ = 0;
    double deadline_ = 0;    ///< when the next present is due (sleeping)
    int shortRun_ = 0;       ///< consecutive short clean intervals (blocking)
    int sinceProbe_ = 0;
};

/// Sleeps about `seconds` (finer than whole milliseconds).
void sleepSeconds(double seconds);

} // namespace platform
