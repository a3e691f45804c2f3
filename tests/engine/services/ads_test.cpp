/*
 * Checks two ad services against hand-fed times: one logs each request with the game time it was
 * made at, the other shows placeholder overlays that hold back the game's input. In both,
 * showRewarded() keeps its callback and a later update() delivers it, so the tests show, update
 * and then look at the count and the result. The simulated service can also run its video on a
 * second clock, through runOnClock(), while the game's own time stands still.
 */
#include "engine/services/ads.hpp"

#include <gtest/gtest.h>

namespace ads_test {

using engine::AdOverlay;
using engine::RecordingAds;
using engine::SimulatedAds;

// Reduces the log to its kinds in request order, so one comparison covers both order and count;
// the times are checked apart, by index.
std::vector<std::string> kinds(const std::vector<engine::AdRequest>& r) {
    std::vector<std::string> out;
    for (auto& a : r) out.push_back(a.kind);
    return out;
}

TEST(AdsRecording, RecordsEveryKindWithItsGameTime) {
    RecordingAds ads;
    ads.update(0.0);
    ads.initialize();
    ads.showBanner();
    ads.update(1.5);
    ads.showMrec();
    ads.hideMrec();
    ads.showInterstitial();
    ads.showAppOpen();
    // The availability query is itself logged, as "rewarded-check". Dropping this line would move
    // the "rewarded" entry from index 7 to 6 and break the checks below.
    EXPECT_TRUE(ads.rewardedAvailable());
    ads.showRewarded([](bool) {});
    auto got = ads.takeNew();
    EXPECT_EQ(kinds(got), (std::vector<std::string>{"initialize", "banner", "mrec", "mrec-hide", "interstitial",
                                                     "app-open", "rewarded-check", "rewarded"}));
    EXPECT_EQ(got[0].gameTime, 0.0);
    EXPECT_EQ(got[1].gameTime, 0.0);
    EXPECT_EQ(got[2].gameTime, 1.5);
    EXPECT_EQ(got[7].gameTime, 1.5);
    EXPECT_TRUE(ads.takeNew().empty()); // like the log: only what is new
    ads.showBanner();
    EXPECT_EQ(ads.takeNew().size(), 1u);
    // all() still holds what takeNew() has handed out: the first eight requests plus the later
    // banner.
    EXPECT_EQ(ads.all().size(), 9u);
}

TEST(AdsRecording, RewardedCallbackArrivesAtTheNextUpdate) {
    RecordingAds ads;
    ads.update(1.0);
    int calls = 0;
    bool earned = false;
    ads.showRewarded([&](bool e) {
        ++calls;
        earned = e;
    });
    EXPECT_EQ(calls, 0); // never inside the call
    EXPECT_EQ(ads.pendingCallbacks(), 1u);
    ads.update(1.0 + 1.0 / 60);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned); // default outcome
    ads.update(2.0);
    EXPECT_EQ(calls, 1); // once only
}

TEST(AdsRecording, OutcomeAndAvailabilityAreSettable) {
    RecordingAds ads;
    ads.setRewardedAvailable(false);
    EXPECT_FALSE(ads.rewardedAvailable());
    EXPECT_FALSE(ads.rewardedAvailable()); // a setting, not a one-shot
    ads.setRewardedAvailable(true);
    EXPECT_TRUE(ads.rewardedAvailable());

    ads.setRewardOutcome(false);
    std::vector<bool> results;
    ads.showRewarded([&](bool e) { results.push_back(e); });
    ads.setRewardOutcome(true); // the outcome is the one set when the video was shown
    ads.update(0.1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]);

    // Shown although none is available: ends without reward.
    ads.setRewardedAvailable(false);
    // The outcome is still set to true from above, so the false received here comes from the
    // missing video alone.
    ads.showRewarded([&](bool e) { results.push_back(e); });
    ads.update(0.2);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_FALSE(results[1]);
}

// The inner request adds a callback while update() is delivering one. It must neither disturb that
// delivery nor join it: update(1) runs the first callback, update(2) the second.
TEST(AdsRecording, VideoRequestedFromACallbackWaitsForTheFollowingUpdate) {
    RecordingAds ads;
    int first = 0, second = 0;
    ads.showRewarded([&](bool) {
        ++first;
        ads.showRewarded([&](bool) { ++second; });
    });
    ads.update(1);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    ads.update(2);
    EXPECT_EQ(second, 1);
}

TEST(AdsSimulated, BannerAndMrec) {
    SimulatedAds ads;
    ads.initialize();
    EXPECT_TRUE(ads.initialized());
    EXPECT_FALSE(ads.bannerVisible());
    ads.showBanner();
    ads.showMrec();
    EXPECT_TRUE(ads.bannerVisible());
    EXPECT_TRUE(ads.mrecVisible());
    ads.hideMrec();
    EXPECT_FALSE(ads.mrecVisible());
    // The banner is still showing here, so a banner alone does not hold back input, unlike the
    // full-screen overlays.
    EXPECT_FALSE(ads.blocksInput());
}

TEST(AdsSimulated, FullScreenPlaceholdersCloseOnRequest) {
    SimulatedAds ads;
    ads.showInterstitial();
    EXPECT_EQ(ads.overlay(), AdOverlay::interstitial);
    EXPECT_TRUE(ads.blocksInput());
    EXPECT_TRUE(ads.closable());
    EXPECT_FALSE(ads.rewardedAvailable()); // one overlay at a time
    ads.showAppOpen();                     // ignored while one shows
    EXPECT_EQ(ads.overlay(), AdOverlay::interstitial);
    ads.update(100);
    EXPECT_EQ(ads.overlay(), AdOverlay::interstitial); // stays until closed
    ads.close();
    // The app-open request made during the interstitial was dropped, not queued: nothing follows
    // once the overlay closes, and a new request is needed.
    EXPECT_EQ(ads.overlay(), AdOverlay::none);
    ads.showAppOpen();
    EXPECT_EQ(ads.overlay(), AdOverlay::appOpen);
    ads.close();
    EXPECT_FALSE(ads.blocksInput());
}

TEST(AdsSimulated, RewardedVideoEarnsAfterItsCountdown) {
    SimulatedAds ads(true, 5.0);
    ads.update(10.0);
    ASSERT_TRUE(ads.rewardedAvailable());
    int calls = 0;
    bool earned = false;
    ads.showRewarded([&](bool e) {
        ++calls;
        earned = e;
    });
    EXPECT_EQ(ads.overlay(), AdOverlay::rewarded);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(ads.rewardedRemaining(), 5.0);
    double t = 10.0;
    ads.update(t); // first frame showing the video: the countdown starts
    // The limit of 30 keeps the loop finite if the overlay does not close; the check on t then
    // fails instead of the test hanging.
    while (ads.overlay() == AdOverlay::rewarded && t < 30) {
        t += 1.0 / 60;
        ads.update(t);
        if (ads.overlay() == AdOverlay::rewarded) {
            EXPECT_LE(ads.rewardedRemaining(), 5.0);
        }
    }
    // The video starts at 10 and lasts 5 s. The tolerance is a little more than one 1/60 s step,
    // because the end is noticed only on a frame.
    EXPECT_NEAR(t, 15.0, 0.02);
    // No further update is made after the loop, so the update that ends the countdown also
    // delivers the reward.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
    EXPECT_FALSE(ads.blocksInput());
}

TEST(AdsSimulated, RewardedVideoClosedEarlyEarnsNothing) {
    SimulatedAds ads(true, 5.0);
    ads.update(0);
    int calls = 0;
    // Starts as true so that the false checked below must have been written by the callback.
    bool earned = true;
    ads.showRewarded([&](bool e) {
        ++calls;
        earned = e;
    });
    ads.update(1);
    ads.update(2);
    ads.close();
    EXPECT_EQ(calls, 0); // not inside close()
    EXPECT_EQ(ads.overlay(), AdOverlay::none);
    ads.update(2.02);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(earned);
    // Lies well past the point where the 5 s countdown would have ended, so a closed video must
    // not pay out or report a second time.
    ads.update(10);
    EXPECT_EQ(calls, 1);
}

TEST(AdsSimulated, OnItsOwnClockTheVideoRunsWhileTheGameTimeStandsStill) {
    SimulatedAds ads(true, 5.0);
    // This reading comes before the video and does not count towards it. The countdown runs from
    // the first reading after showRewarded(), 100.5, so 3.5 s have passed at 104 and the full 5 s
    // at 105.5.
    ads.runOnClock(100);
    ads.update(3); // the game's time: it stays at 3 while the video shows
    int calls = 0;
    bool earned = false;
    ads.showRewarded([&](bool e) {
        ++calls;
        earned = e;
    });
    ads.runOnClock(100.5); // first frame showing the video: the countdown starts
    ads.runOnClock(104);
    EXPECT_NEAR(ads.rewardedRemaining(), 1.5, 1e-9);
    ads.update(3);
    EXPECT_EQ(ads.overlay(), AdOverlay::rewarded) << "the game's time does not move the video";
    ads.runOnClock(105.5);
    EXPECT_EQ(ads.overlay(), AdOverlay::none);
    EXPECT_EQ(calls, 0) << "the reward is delivered by the game's next update, not by the clock";
    // The game time is still 3: delivery needs a call to update(), not a later time.
    ads.update(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(earned);
}

TEST(AdsSimulated, OffModeShowsNothing) {
    SimulatedAds ads(false);
    ads.initialize();
    ads.showBanner();
    ads.showMrec();
    ads.showInterstitial();
    ads.showAppOpen();
    EXPECT_FALSE(ads.bannerVisible());
    EXPECT_FALSE(ads.mrecVisible());
    EXPECT_EQ(ads.overlay(), AdOverlay::none);
    EXPECT_FALSE(ads.rewardedAvailable());
    int calls = 0;
    bool earned = true;
    // Even when switched off the service answers the request, with false and at the next update,
    // so a caller that waits for the callback can go on.
    ads.showRewarded([&](bool e) {
        ++calls;
        earned = e;
    });
    EXPECT_EQ(calls, 0);
    ads.update(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(earned);
}

} // namespace ads_test
