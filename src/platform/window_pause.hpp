#pragma once
// When the window's game stands still, as a phone game does when a
// full-screen advert covers it or it goes to the background.
#include <SDL.h>

namespace engine {
class SimulatedAds;
}

namespace platform {

/// Follows the window's minimise and focus events and the full-screen
/// adverts: while one of them holds, the window runs no game frame (game time
/// stands still) and holds the sound; the adverts' own countdowns go on.
class WindowPause {
public:
    /// Takes the events that minimise, hide, restore, blur or focus the
    /// window; a press or a key on it also counts as the focus back (a bare X
    /// server may never give the focus again once it took it away).
    void event(const SDL_Event& e);
    /// Whether the game stands still now: a full-screen advert shows in `ads`
    /// (may be null), or the window is minimised or without focus.
    bool paused(const engine::SimulatedAds* ads) const;
    bool minimised() const { return minimised_; }
    bool focusLost() const { return focusLost_; }

private:
    bool minimised_ = false;
    // Only a loss that happened counts: a window that never had the focus
    // (a bare X server without a window manager) keeps running.
    bool focusLost_ = false;
};

} // namespace platform
