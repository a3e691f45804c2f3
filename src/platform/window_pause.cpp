#include "platform/window_pause.hpp"

#include "engine/services/ads.hpp"

namespace platform {

void WindowPause::windowEvent(const SDL_WindowEvent& e) {
    switch (e.event) {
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
