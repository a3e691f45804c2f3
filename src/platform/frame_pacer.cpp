#include "platform/frame_pacer.hpp"

#include <bit>
#include <chrono>
#include <cmath>
#include <thread>

namespace platform {

void FramePacer::setRefreshRate(double hz) {
    if (!(hz >= 20 && hz <= 1000)) hz = kDefaultHz;
    const double t = 1 / hz;
    if (std::fabs(t - interval_) < 1e-9) return;
    interval_ = t;
    started_ = false;
    blocking_ = true;
    shortBits_ = 0;
}

double FramePacer::afterPresent(double now) {
    if (!started_) {
        started_ = true;
        lastPresent_ = now;
        lastSlept_ = false;
        return 0;
    }
    const double gap = now - lastPresent_;
    lastPresent_ = now;
    const bool clean = !lastSlept_;
    const bool isShort = gap < (1 - kTolerance) * interval_;
    const bool oneRefresh = !isShort && gap <= (1 + kTolerance) * interval_;
    lastSlept_ = false;

    if (blocking_) { // never sleeps, so every interval is clean
        shortBits_ = ((shortBits_ << 1) | (isShort ? 1u : 0u)) & 0xffu;
        if (std::popcount(shortBits_) < kShortToSleep) return 0;
        blocking_ = false;
        shortBits_ = 0;
        sinceProbe_ = 0;
        deadline_ = now + interval_;
        lastSlept_ = true;
        return interval_;
    }
    if (clean && oneRefresh) { // one refresh without sleeping: presents wait for it
        blocking_ = true;
        return 0;
    }
    deadline_ += interval_;
    if (now - deadline_ >= interval_ / 2) deadline_ = now; // far behind: start afresh, no catching up
    if (++sinceProbe_ >= kProbeEvery) { // skip one sleep; the schedule stays, so the next one is longer
        sinceProbe_ = 0;
        return 0;
    }
    const double sleep = deadline_ - now;
    if (sleep <= 0) return 0;
    lastSlept_ = true;
    return sleep;
}

void sleepSeconds(double seconds) {
    if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace platform
