#pragma once
#include <functional>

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
