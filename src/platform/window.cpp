#include "platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>

#include "engine/services/ads.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/audio.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/text_entry.hpp"
#include "platform/window_pause.hpp"

namespace platform {

namespace detail_window {

/// The single pointer the engine knows: the left mouse button, or the first
/// finger down. Presses go to the advert overlays first, as the player saw
/// them in the last frame drawn.
class Pointer {
public:
    Pointer(engine::Engine& e, engine::SimulatedAds* ads) : engine_(e), ads_(ads) {}

    void press(const AdLayout& l, float x, float y) {
        if (down_) return;
        if (ads_ && adInput_.down(*ads_, l, x, y)) return;
        // Beside the picture the game shows nothing, though objects parked
        // off its edges are there: a press begun there is nobody's.
        if (!l.picture.contains(x, y)) return;
        down_ = true;
        engine_.pointerDown(l.picture.toCanvas(x, y));
    }
    void move(const AdLayout& l, float x, float y) {
        if (adInput_.captured() || !down_) return;
        engine_.pointerMove(l.picture.toCanvas(x, y));
    }
    void release(const AdLayout& l, float x, float y) {
        if (ads_ && adInput_.up(*ads_, l, x, y)) return;
        if (!down_) return;
        down_ = false;
        engine_.pointerMove(l.picture.toCanvas(x, y)); // the release happens where the pointer is now
        engine_.pointerUp();
    }

private:
    engine::Engine& engine_;
    engine::SimulatedAds* ads_;
    AdInput adInput_;
    bool down_ = false;
};

/// The window and its renderer. SDL's video stays initialised after the
/// window closes, until the process ends: closing it would unload the display
/// libraries while they still hold memory, and a later window opens faster.
struct Sdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Sdl() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

/// The refresh rate of the display showing the window; 0 when unknown.
double refreshRate(SDL_Window* w) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(w);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

/// Whether the renderer draws through an OpenGL that is itself drawn in
/// software (llvmpipe and the like): SDL's software renderer costs far less.
bool glDrawnInSoftware(SDL_Renderer* r) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(r, &info) != 0 || !info.name || std::string_view(info.name).rfind("opengl", 0) != 0)
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(0x1F01) : nullptr; // GL_RENDERER
    if (!name) return false;
    const std::string_view n(reinterpret_cast<const char*>(name));
    for (std::string_view soft : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"})
        if (n.find(soft) != std::string_view::npos) return true;
    return false;
}

int fail(const WindowOptions& o, std::string why) {
    std::fprintf(stderr, "runway: %s\n", why.c_str());
    if (o.error) *o.error = std::move(why);
    return 1;
}

} // namespace detail_window

int runWindow(engine::Engine& engine, const WindowOptions& options) {
    namespace d = detail_window;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    d::Sdl sdl;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return d::fail(options, std::string("cannot open a window: ") + SDL_GetError());
    // On X11 the software renderer's frame goes to the window as it is, not
    // through an OpenGL texture: that costs far more where GL itself is
    // drawn in software, and where it is not, the GL renderer is used anyway.
    if (const char* v = SDL_GetCurrentVideoDriver(); v && std::string_view(v) == "x11")
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(90, options.width), std::max(160, options.height), flags);
    if (!sdl.window) return d::fail(options, std::string("cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(sdl.window, 180, 320);
    sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl.renderer && !SDL_GetHint(SDL_HINT_RENDER_DRIVER) && d::glDrawnInSoftware(sdl.renderer)) {
        SDL_DestroyRenderer(sdl.renderer); // unless asked for by name
        sdl.renderer = nullptr;
    }
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) return d::fail(options, std::string("cannot draw in the window: ") + SDL_GetError());
    IMG_Init(IMG_INIT_PNG);

    Renderer renderer(sdl.renderer);
    MixerAudio audio(options.sound);
    engine.setAudioOut(&audio);
    audio.adopt(engine);
    struct Detach {
        engine::Engine& e;
        ~Detach() { e.setAudioOut(nullptr); }
    } detach{engine};

    engine::SimulatedAds* ads = options.ads ? options.ads : dynamic_cast<engine::SimulatedAds*>(&engine.ads());
    const bool adsUpdatedByEngine = ads == dynamic_cast<engine::SimulatedAds*>(&engine.ads());
    d::Pointer pointer(engine, ads);
    SDL_FingerID finger = 0;
    bool fingerDown = false;
    bool fullscreen = options.fullscreen;
    TextEntry textEntry;
    textEntry.sync(engine);
    WindowPause pause;
    MrecPlacer placer;
    AdLayout shown; // the layout of the last frame drawn, which input follows

    const double freq = double(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    // Vsync reports are not kept everywhere (Xvfb, the software renderer,
    // some drivers): the pacer measures the present interval instead.
    FramePacer pacer(d::refreshRate(sdl.window));
    uint64_t frames = 0;
    bool running = true;
    while (running && !engine.quitRequested()) {
        int outW = 0, outH = 0, winW = 1, winH = 1;
        SDL_GetRendererOutputSize(sdl.renderer, &outW, &outH);
        SDL_GetWindowSize(sdl.window, &winW, &winH);
        const float sx = float(outW) / float(std::max(1, winW)), sy = float(outH) / float(std::max(1, winH));
        if (shown.full.w != float(outW) || shown.full.h != float(outH))
            shown = AdLayout::of(float(outW), float(outH), ads && ads->enabled());

        SDL_Event ev;
        while (SDL_PollEvent(&ev)) {
            pause.event(ev);
            if (textEntry.handle(engine, ev)) continue;
            switch (ev.type) {
            case SDL_QUIT: running = false; break;
            case SDL_KEYDOWN:
                if (ev.key.keysym.sym == SDLK_ESCAPE) {
                    // The phone's back button: it closes a full-screen advert, as its
                    // close button would, else the game goes back.
                    if (ev.key.repeat) break;
                    if (ads && ads->blocksInput()) ads->close();
                    else engine.pressBack();
                } else if (ev.key.keysym.sym == SDLK_F11 && !ev.key.repeat) {
                    fullscreen = !fullscreen;
                    SDL_SetWindowFullscreen(sdl.window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    pointer.press(shown, float(ev.button.x) * sx, float(ev.button.y) * sy);
                break;
            case SDL_MOUSEMOTION:
                if (ev.motion.which != SDL_TOUCH_MOUSEID && (ev.motion.state & SDL_BUTTON_LMASK))
                    pointer.move(shown, float(ev.motion.x) * sx, float(ev.motion.y) * sy);
                break;
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                    pointer.release(shown, float(ev.button.x) * sx, float(ev.button.y) * sy);
                break;
            case SDL_MOUSEWHEEL:
                if (ev.wheel.which != SDL_TOUCH_MOUSEID && ev.wheel.y != 0) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    if (!shown.picture.contains(float(mx) * sx, float(my) * sy)) break;
                    const float notches = float(ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y);
                    engine.wheel(shown.picture.toCanvas(float(mx) * sx, float(my) * sy), notches);
                }
                break;
            // Touch: the first finger down is the pointer; others are ignored
            // until it lifts (the engine has one pointer).
            case SDL_FINGERDOWN:
                if (!fingerDown) {
                    fingerDown = true;
                    finger = ev.tfinger.fingerId;
                    pointer.press(shown, ev.tfinger.x * float(outW), ev.tfinger.y * float(outH));
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown && ev.tfinger.fingerId == finger)
                    pointer.move(shown, ev.tfinger.x * float(outW), ev.tfinger.y * float(outH));
                break;
            case SDL_FINGERUP:
                if (fingerDown && ev.tfinger.fingerId == finger) {
                    fingerDown = false;
                    pointer.release(shown, ev.tfinger.x * float(outW), ev.tfinger.y * float(outH));
                }
                break;
            default: break;
            }
        }
        if (!running) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        float dt = frames == 0 ? 1.f / 60 : float(double(now - last) / freq);
        last = now;
        dt = std::clamp(dt, 0.f, options.maxDt);
        // Behind a full-screen advert, minimised or without focus, no game
        // frame runs and the sound holds; the adverts count on real time.
        if (ads) ads->runOnClock(double(now) / freq);
        const bool paused = pause.paused(ads);
        audio.setSuspended(paused);
        if (!paused) {
            engine.frame(dt);
            textEntry.sync(engine);
            if (ads && !adsUpdatedByEngine) ads->update(engine.time());
            audio.sync(engine);
            // The mixer follows the sources themselves; the engine's records of
            // sounds and loads are for the headless runner, and nobody reads
            // them here.
            (void)engine.takeAudioEvents();
            (void)engine.takeLoads();
        }

        shown = drawFrame(renderer, engine, float(outW), float(outH), ads, placer);
        SDL_RenderPresent(sdl.renderer);
        ++frames;

        if (options.onFrame) {
            FrameInfo fi;
            fi.frame = frames;
            fi.windowId = SDL_GetWindowID(sdl.window);
            fi.adverts = shown.scaled(1 / sx, 1 / sy);
            fi.picture = fi.adverts.picture;
            fi.paused = paused;
            fi.itemsDrawn = renderer.itemsDrawn();
            fi.soundOpen = audio.isOpen();
            if (!options.onFrame(fi)) running = false;
        }
        if (options.maxFrames && frames >= options.maxFrames) running = false;
        pacer.setRefreshRate(d::refreshRate(sdl.window)); // the window may have moved to another display
        if (running) sleepSeconds(pacer.afterPresent(double(SDL_GetPerformanceCounter()) / freq));
    }
    return 0;
}

} // namespace platform
