#pragma once
// The simulated adverts on screen: where the game's picture and the adverts
// sit in the window, and the presses the adverts take before the game sees them.
#include <SDL.h>

#include <vector>

#include "engine/services/ads.hpp"
#include "platform/renderer.hpp"

namespace platform {

/// Where the game's picture and the adverts sit in an output, in its pixels.
/// The banner and the medium rectangle never go over the game's controls:
/// the banner has a place of its own (beside the picture where the output is
/// wide enough, else a strip above it, which the picture makes room for), and
/// the medium rectangle sits beside the picture where there is room, else over
/// the picture where it covers none of its interface (`MrecPlacer`).
struct AdLayout {
    Letterbox picture;     ///< the game's picture
    Letterbox screen;      ///< the largest 9:16 area of the output: full-screen adverts centre on it
    SDL_FRect full{};      ///< the whole output, which a full-screen advert covers
    SDL_FRect banner{};    ///< the banner's place (empty without adverts)
    SDL_FRect mrec{};      ///< the medium rectangle's place (empty: none free this frame)
    bool beside = false;   ///< the adverts sit beside the picture
    float closeX = 0, closeY = 0, closeRadius = 0; ///< the close button of a full-screen advert

    /// The layout for an output of `outW` × `outH` pixels. With `adverts`,
    /// the banner has its place, and so has the medium rectangle when beside
    /// the picture (over it, `MrecPlacer` finds it one each frame). Without,
    /// the picture is `Letterbox::fit` of the output.
    static AdLayout of(float outW, float outH, bool adverts);
    /// The same layout in other units (window coordinates of a high-density output).
    AdLayout scaled(float kx, float ky) const;
    bool onClose(float px, float py) const;
};

/// Finds the medium rectangle its place over the picture, where the output
/// has no room beside it: the lowest place, centred, at its full size or
/// somewhat smaller, that covers no interface element drawn this frame (the
/// canvas's elements except the layers that span the picture, and the world
/// objects that take the pointer). It keeps its place while that stays free,
/// so it does not wander; where nothing is free it waits, unshown.
class MrecPlacer {
public:
    /// Sets `layout.mrec` for this frame from the rectangles the game drew.
    void place(AdLayout& layout, const engine::SimulatedAds& ads, const std::vector<DrawnRect>& drawn);

private:
    SDL_FRect kept_{};
    Letterbox keptFor_;
    std::vector<SDL_FRect> shown_; ///< scratch: what must stay visible this frame
};

/// Draws one frame of the window: the engine's scenes into the layout's
/// picture, then the adverts showing in `ads` (may be null), the medium
/// rectangle where `placer` finds room. Returns the layout drawn.
AdLayout drawFrame(Renderer& renderer, engine::Engine& engine, float outW, float outH, const engine::SimulatedAds* ads,
                   MrecPlacer& placer);

/// Routes one pointer's presses to the advert overlays first. A press that
/// lands on a showing advert belongs to it until released, and the game never
/// sees it; releasing over the close button (pressed there) closes the
/// full-screen overlay.
class AdInput {
public:
    /// True when the advert overlays take this press.
    bool down(engine::SimulatedAds& ads, const AdLayout& layout, float px, float py);
    /// True while the current press belongs to the overlays.
    bool captured() const { return captured_; }
    /// Ends the press; true when it belonged to the overlays.
    bool up(engine::SimulatedAds& ads, const AdLayout& layout, float px, float py);

private:
    bool captured_ = false;
    bool onClose_ = false;
};

} // namespace platform
