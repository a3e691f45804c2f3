#pragma once
// The simulated adverts on screen: where they sit, and the presses they take
// before the game sees them.
#include <SDL.h>

#include "engine/services/ads.hpp"
#include "platform/renderer.hpp"

namespace platform {

/// Where the advert overlays sit in output pixels, for a picture.
struct AdLayout {
    SDL_FRect banner;    ///< strip along the top
    SDL_FRect mrec;      ///< medium rectangle near the bottom
    SDL_FRect full;      ///< the whole picture (interstitial, app open, rewarded)
    float closeX, closeY, closeRadius; ///< the close button of a full-screen overlay
    static AdLayout of(const Letterbox& box);
    bool onClose(float px, float py) const;
};

/// Routes one pointer's presses to the advert overlays first. A press that
/// lands on a showing advert belongs to it until released, and the game never
/// sees it; releasing over the close button (pressed there) closes the
/// full-screen overlay.
class AdInput {
public:
    /// True when the advert overlays take this press.
    bool down(engine::SimulatedAds& ads, const Letterbox& box, float px, float py);
    /// True while the current press belongs to the overlays.
    bool captured() const { return captured_; }
    /// Ends the press; true when it belonged to the overlays.
    bool up(engine::SimulatedAds& ads, const Letterbox& box, float px, float py);

private:
    bool captured_ = false;
    bool onClose_ = false;
};

} // namespace platform
