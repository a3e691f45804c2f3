/*
 * Turns present times into a sleep length by switching between two states, each with an
 * eight-frame history in the low bits of an integer. A switch or a new rate clears the history the
 * next state counts in, so old evidence cannot switch it back.
 */
#include "platform/frame_pacer.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

void FramePacer::setRefreshRate(double hz) {
    // Written as a negated range so that NaN also takes the default.
    if (!(hz >= 20 && hz <= 1000)) hz = kDefaultHz;
    const double t = 1 / hz;
    if (std::fabs(t - interval_) < 1e-9) return;
    interval_ = t;
    started_ = false;
    blocking_ = true;
    shortBits_ = 0;
    longBits_ = 0;
}

double FramePacer::afterPresent(double now, double presentSeconds) {
    if (!started_) {
        started_ = true;
        lastPresent_ = now;
        return 0;
    }
    const double gap = now - lastPresent_;
    lastPresent_ = now;

    if (blocking_) { // never sleeps, so the interval is the frame's own
        // At 60 Hz a gap under about 16.2 ms is short.
        const bool isShort = gap < (1 - kTolerance) * interval_;
        shortBits_ = ((shortBits_ << 1) | (isShort ? 1u : 0u)) & 0xffu;
        if (std::popcount(shortBits_) < kShortToSleep) return 0;
        blocking_ = false;
        shortBits_ = 0;
        longBits_ = 0;
        deadline_ = now + interval_;
        return interval_;
    }
    const bool waited = presentSeconds >= kLongPresent * interval_;
    longBits_ = ((longBits_ << 1) | (waited ? 1u : 0u)) & 0xffu;
    if (std::popcount(longBits_) >= kLongToBlock) { // presents wait for the refresh: stop sleeping
        blocking_ = true;
        shortBits_ = 0;
        return 0;
    }
    deadline_ += interval_;
    // At 60 Hz, 5 ms late keeps the schedule and returns 0; 9 ms late restarts it from now.
    if (now - deadline_ >= interval_ / 2) deadline_ = now; // far behind: start afresh, no catching up
    const double sleep = deadline_ - now;
    return sleep > 0 ? sleep : 0;
}

void sleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace platform
