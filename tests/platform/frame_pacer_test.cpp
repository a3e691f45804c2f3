#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "platform/frame_pacer.hpp"

namespace platformtest {
namespace {

/// A display and a frame loop on a simulated clock: each frame works, then
/// presents (waiting for the next refresh when the display has vsync, else
/// taking half a millisecond), then sleeps what the pacer says, and a sleep
/// overshoots by up to 1.5 ms.
struct Sim {
    platform::FramePacer pacer;
    double hz = 60;
    bool vsync = false;
    double t = 0, slept = 0;
    double slowPresent = 0; ///< added to the next present alone
    std::vector<double> presents;
    std::mt19937 rng{7};

    double uniform(double hi) { return std::uniform_real_distribution<double>(0, hi)(rng); }

    void frame(double work) {
        t += work;
        const double before = t;
        if (vsync) t = (std::floor(t * hz + 1e-9) + 1) / hz + uniform(0.0003);
        else t += 0.0005;
        t += slowPresent;
        slowPresent = 0;
        presents.push_back(t);
        const double s = pacer.afterPresent(t, t - before);
        EXPECT_GE(s, 0);
        EXPECT_LE(s, pacer.interval());
        slept += s;
        if (s > 0) t += s + uniform(0.0015);
    }
    void runUntil(double end, double work) {
        while (t < end) frame(work);
    }
    size_t presentsIn(double from, double to) const {
        return size_t(std::count_if(presents.begin(), presents.end(), [&](double p) { return p >= from && p < to; }));
    }
    /// The present intervals from `from` on that are more than `ms` away from one interval.
    size_t unevenIntervalsFrom(double from, double ms) const {
        size_t n = 0;
        for (size_t i = 1; i < presents.size(); ++i)
            if (presents[i - 1] >= from && std::fabs(presents[i] - presents[i - 1] - pacer.interval()) > ms / 1000) ++n;
        return n;
    }
    /// Presents closer than `share` of an interval to the one before, from `from` on.
    size_t shortIntervalsFrom(double from, double share) const {
        size_t n = 0;
        for (size_t i = 1; i < presents.size(); ++i)
            if (presents[i] >= from && presents[i] - presents[i - 1] < share * pacer.interval()) ++n;
        return n;
    }
};

TEST(FramePacer, HoldsTheRefreshRateWhenPresentsReturnAtOnce) {
    struct Case {
        double reportedHz, expectedHz, work;
    } cases[] = {{60, 60, 0.002}, {60, 60, 0.012}, {0, 60, 0.004}, {-5, 60, 0.004}, {144, 144, 0.003}, {75, 75, 0.008}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reportedHz << " Hz reported, " << c.work * 1000 << " ms of work");
        Sim s;
        s.pacer.setRefreshRate(c.reportedHz);
        s.runUntil(12, c.work);
        // ten seconds at the rate, oversleeps made up: no drift
        EXPECT_NEAR(double(s.presentsIn(2, 12)), 10 * c.expectedHz, 1.0);
        for (double from = 2; from + 1 <= 12; from += 0.25) EXPECT_LE(double(s.presentsIn(from, from + 1)), c.expectedHz + 1);
        EXPECT_FALSE(s.pacer.presentsBlock());
    }
}

TEST(FramePacer, AddsNoSleepWhenPresentsWaitForTheRefresh) {
    for (double hz : {60.0, 75.0, 59.94}) {
        SCOPED_TRACE(testing::Message() << hz << " Hz");
        Sim s;
        s.hz = hz;
        s.vsync = true;
        s.pacer.setRefreshRate(hz);
        s.runUntil(1, 0.005);
        const double sleptAtStart = s.slept;
        s.runUntil(11, 0.005);
        EXPECT_TRUE(s.pacer.presentsBlock());
        EXPECT_EQ(s.slept, sleptAtStart) << "slept on top of presents that wait";
        EXPECT_NEAR(double(s.presentsIn(1, 11)), 10 * hz, 1.0);
    }
}

TEST(FramePacer, NoticesWhenPresentsStopAndStartWaiting) {
    for (double work : {0.002, 0.004, 0.007, 0.011}) {
        SCOPED_TRACE(testing::Message() << work * 1000 << " ms of work");
        Sim s;
        s.vsync = true;
        s.runUntil(3, work);
        ASSERT_TRUE(s.pacer.presentsBlock());
        s.vsync = false; // the window moved to a display without vsync
        s.runUntil(6, work);
        EXPECT_FALSE(s.pacer.presentsBlock());
        EXPECT_LE(s.shortIntervalsFrom(3, 0.9), size_t(platform::FramePacer::kShortToSleep));
        EXPECT_NEAR(double(s.presentsIn(3.5, 5.5)), 120, 1.0);
        // And back. Sleeping on top of presents that wait costs nothing while
        // the schedule wakes early enough before each refresh; once a present
        // waits half a refresh or more, the pacer stops sleeping.
        s.vsync = true;
        s.runUntil(8, work);
        if (s.pacer.presentsBlock()) {
            const double slept = s.slept;
            s.runUntil(s.t + 2, work);
            EXPECT_EQ(s.slept, slept);
        } else {
            EXPECT_EQ(s.unevenIntervalsFrom(6.1, 0.5), 0u) << "a refresh went by without a frame";
        }
    }
}

TEST(FramePacer, PresentsThatTakeHalfARefreshMeanTheyWait) {
    Sim s;
    s.runUntil(2, 0.004);
    ASSERT_FALSE(s.pacer.presentsBlock());
    for (int i = 0; i < platform::FramePacer::kLongToBlock; ++i) {
        s.slowPresent = 0.6 * s.pacer.interval();
        s.frame(0.004);
    }
    EXPECT_TRUE(s.pacer.presentsBlock());
}

TEST(FramePacer, AnIdleScreenKeepsAnEvenCadence) {
    // No short-then-long pair of frames, ever: every interval is one refresh
    // give or take the sleep's own overshoot.
    for (double work : {0.002, 0.004, 0.010}) {
        SCOPED_TRACE(testing::Message() << work * 1000 << " ms of work");
        Sim s;
        s.runUntil(30, work);
        EXPECT_FALSE(s.pacer.presentsBlock());
        EXPECT_EQ(s.unevenIntervalsFrom(1, 2.0), 0u);
    }
}

TEST(FramePacer, AnOccasionalSlowPresentDoesNotStopTheSleeping) {
    Sim s;
    s.runUntil(2, 0.004);
    for (int i = 0; i < 600; ++i) {
        if (i % 4 == 0) s.slowPresent = 0.012; // one present in four held up by a busy machine
        s.frame(0.004);
        EXPECT_FALSE(s.pacer.presentsBlock()) << i;
    }
}

TEST(FramePacer, FramesOfUnevenCostNearTheIntervalStayAtTheRate) {
    Sim s;
    std::mt19937 costs(11);
    while (s.t < 20) s.frame(std::uniform_real_distribution<double>(0.008, 0.0165)(costs));
    for (double from = 1; from + 1 <= 20; from += 0.5) EXPECT_LE(double(s.presentsIn(from, from + 1)), 61.0) << from;
}

TEST(FramePacer, ARefreshRateChangeTakesEffect) {
    Sim s;
    s.runUntil(2, 0.003);
    s.pacer.setRefreshRate(144);
    s.runUntil(5, 0.003);
    EXPECT_NEAR(double(s.presentsIn(3, 5)), 288, 1.0);
    s.pacer.setRefreshRate(0); // unknown again: 60 Hz
    s.runUntil(8, 0.003);
    EXPECT_NEAR(double(s.presentsIn(6, 8)), 120, 1.0);
}

TEST(FramePacer, ALongFrameBringsNoBurstOfFramesAfterIt) {
    Sim s;
    s.runUntil(2, 0.004);
    s.frame(0.2);
    const double hitch = s.t;
    s.runUntil(hitch + 2, 0.004);
    EXPECT_LE(s.shortIntervalsFrom(hitch, 0.9), 2u) << "caught up on the missed frames";
    EXPECT_NEAR(double(s.presentsIn(hitch, hitch + 2)), 120, 1.0);
}

} // namespace
} // namespace platformtest
