/*
 * Implements two advert services, one that logs requests and one that models a single full-screen
 * overlay with a countdown. Both queue the outcome of a rewarded video, and `update` swaps that
 * queue into a local before running it, so a callback can ask for another video without disturbing
 * the loop. In the simulated service `advanceTo` moves the countdown, fed by `update` or by
 * `runOnClock`, and `finishRewarded` clears the overlay and queues the result.
 */
#include "engine/services/ads.hpp"

namespace engine {

void RecordingAds::record(const char* kind) {
    if (requests_.size() >= limit_) {
        const size_t drop = limit_ / 2;
        requests_.erase(requests_.begin(), requests_.begin() + static_cast<long>(drop));
        // `taken_` indexes into `requests_`, so it shifts with the erased front: at limit 4096
        // with 3000 taken, 2048 go and 952 remain taken.
        taken_ = taken_ > drop ? taken_ - drop : 0;
    }
    requests_.push_back({time_, kind});
}

bool RecordingAds::rewardedAvailable() {
    record("rewarded-check");
    return available_;
}

void RecordingAds::showRewarded(std::function<void(bool earned)> done) {
    record("rewarded");
    // The outcome is fixed at request time; changing the settings before the next `update` does
    // not alter it.
    pending_.push_back({std::move(done), available_ && earned_});
}

void RecordingAds::update(double gameTime) {
    time_ = gameTime;
    // Callbacks may request another video: that one waits for the next update.
    std::vector<Pending> due;
    due.swap(pending_);
    for (Pending& p : due)
        if (p.done) p.done(p.earned);
}

std::vector<AdRequest> RecordingAds::takeNew() {
    std::vector<AdRequest> out(requests_.begin() + static_cast<long>(taken_), requests_.end());
    taken_ = requests_.size();
    return out;
}

void SimulatedAds::showBanner() {
    if (enabled_) banner_ = true;
}

void SimulatedAds::showMrec() {
    if (enabled_) mrec_ = true;
}

void SimulatedAds::showFullScreen(AdOverlay kind) {
    if (!enabled_ || overlay_ != AdOverlay::none) return;
    overlay_ = kind;
}

bool SimulatedAds::rewardedAvailable() { return enabled_ && overlay_ == AdOverlay::none; }

void SimulatedAds::showRewarded(std::function<void(bool earned)> done) {
    if (!rewardedAvailable()) {
        // A refusal goes through the queue too, so the caller never gets its answer inside this
        // call.
        deliveries_.emplace_back(std::move(done), false);
        return;
    }
    overlay_ = AdOverlay::rewarded;
    rewardedDone_ = std::move(done);
    rewardedEnd_ = time_ + rewardedSeconds_;
    rewardedStartPending_ = true;
}

void SimulatedAds::finishRewarded(bool earned) {
    overlay_ = AdOverlay::none;
    rewardedStartPending_ = false;
    deliveries_.emplace_back(std::move(rewardedDone_), earned);
    // A moved-from function has an unspecified state, hence the explicit reset.
    rewardedDone_ = nullptr;
}

void SimulatedAds::close() {
    if (overlay_ == AdOverlay::rewarded) {
        finishRewarded(false);
    } else {
        overlay_ = AdOverlay::none;
    }
}

double SimulatedAds::rewardedRemaining() const {
    if (overlay_ != AdOverlay::rewarded) return 0;
    if (rewardedStartPending_) return rewardedSeconds_;
    double left = rewardedEnd_ - time_;
    return left > 0 ? left : 0;
}

void SimulatedAds::update(double time) {
    // Time advances before the swap, so a video that ends in this call also reports in this call.
    if (!ownClock_) advanceTo(time);
    std::vector<std::pair<std::function<void(bool)>, bool>> due;
    due.swap(deliveries_);
    for (auto& [done, earned] : due)
        if (done) done(earned);
}

void SimulatedAds::runOnClock(double seconds) {
    ownClock_ = true;
    advanceTo(seconds);
}

void SimulatedAds::advanceTo(double time) {
    time_ = time;
    if (overlay_ == AdOverlay::rewarded) {
        if (rewardedStartPending_) {
            // The countdown runs from the first frame that shows the video.
            rewardedStartPending_ = false;
            // Replaces the provisional end set by `showRewarded`: 5 seconds first advanced at time
            // 10 end at 15, however long ago the request came.
            rewardedEnd_ = time_ + rewardedSeconds_;
        } else if (time_ + 1e-6 >= rewardedEnd_) {
            finishRewarded(true);
        }
    }
}

} // namespace engine
