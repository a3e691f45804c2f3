/*
 * Keeps two independent flags from SDL events, so getting the focus back does not undo a minimise;
 * `paused()` joins them with the adverts' state, which it reads afresh at each call.
 */
#include "platform/window_pause.hpp"

#include "engine/services/ads.hpp"

namespace platform {

void WindowPause::event(const SDL_Event& ev) {
    if (ev.type == SDL_MOUSEBUTTONDOWN || ev.type == SDL_FINGERDOWN || ev.type == SDL_KEYDOWN) {
        focusLost_ = false;
        return;
    }
    if (ev.type != SDL_WINDOWEVENT) return;
    switch (ev.window.event) {
    // Hidden shares the flag with minimised, so a show, restore or maximise ends either.
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN: minimised_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: minimised_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focusLost_ = true; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focusLost_ = false; break;
    default: break;
    }
}

bool WindowPause::paused(const engine::SimulatedAds* ads) const {
    return minimised_ || focusLost_ || (ads && ads->blocksInput());
}

} // namespace platform
