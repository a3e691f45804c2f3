#pragma once
// The game's window: a portrait, resizable window showing the 9:16 picture
// letterboxed, with mouse and touch input, sound and the simulated adverts
// in places of their own (see AdLayout).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/renderer.hpp"

namespace engine {
class SimulatedAds;
}

namespace platform {

/// What a frame callback learns about the frame just drawn.
struct FrameInfo {
    uint64_t frame = 0;       ///< frames drawn so far, this one included
    uint32_t windowId = 0;    ///< the SDL window id (for synthetic events)
    Letterbox picture;        ///< the picture in window coordinates (mouse events use them)
    AdLayout adverts;         ///< where the picture and the adverts were drawn, in window coordinates
    bool paused = false;      ///< no game frame ran (a full-screen advert, minimised, no focus)
    size_t itemsDrawn = 0;    ///< draw list items drawn this frame
    size_t textMisses = 0;    ///< texts rendered (or found unrenderable) so far
    size_t spritesMadeInFrames = 0; ///< sprite textures made inside a frame so far (not by the workers)
    bool soundOpen = false;   ///< whether the mixer plays sound
};

struct WindowOptions {
    int width = 540;
    int height = 960;
    std::string title = "Runway Duel";
    bool fullscreen = false;
    bool sound = true;
    /// The adverts to draw and route presses to; when null, the engine's own
    /// advert service is used if it is a SimulatedAds.
    engine::SimulatedAds* ads = nullptr;
    /// Longest frame step fed to the engine, seconds.
    float maxDt = 0.1f;
    /// When above 0, every frame steps the game by exactly this much instead
    /// of the real frame time: a run as repeatable as a headless one.
    float fixedDt = 0;
    /// Stop after this many frames (0: until the player quits).
    uint64_t maxFrames = 0;
    /// Called after each frame is presented; returning false closes the window.
    std::function<bool(const FrameInfo&)> onFrame;
    /// Receives the reason when the window cannot open.
    std::string* error = nullptr;
};

/// The window and its frame loop, one frame at a time: the desktop's
/// `runWindow` calls `step()` in a loop, each step waiting for its present's
/// moment; a browser calls `step()` from its animation frame (and no step
/// waits there).
class WindowLoop {
public:
    /// Opens the window; `error()` tells why when it could not.
    WindowLoop(engine::Engine& engine, const WindowOptions& options);
    ~WindowLoop();
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    /// Empty when the window is open.
    const std::string& error() const;
    /// One frame: input, `engine.frame(dt)`, draw and present. False once
    /// the player has closed the window, the game asked to quit, `onFrame`
    /// said stop or `maxFrames` were drawn (no frame ran then).
    bool step();

    struct State;

private:
    std::unique_ptr<State> s_;
};

/// Opens the window and runs the frame loop until the player closes it or
/// the game asks to quit (`Engine::requestQuit`). Escape is the phone's back
/// button: it closes a full-screen advert, else `Engine::pressBack` acts; F11
/// toggles full screen. Each frame reads input, runs
/// `engine.frame(dt)` with the real frame time (clamped to `maxDt`), then
/// draws and presents, one frame per display refresh (60 Hz when unknown),
/// with or without vsync. While a full-screen advert shows, or the window is
/// minimised or has lost the focus, no game frame runs and the sound holds
/// (the frames are still drawn). Returns 0 when closed, 1 when the window
/// could not be opened.
int runWindow(engine::Engine& engine, const WindowOptions& options);

} // namespace platform
