#include "platform/window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/ads.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/art_warmer.hpp"
#include "platform/audio.hpp"
#include "platform/frame_pacer.hpp"
#include "platform/game_pads.hpp"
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
        engine_.pointerUp(l.picture.toCanvas(x, y)); // the release happens where the pointer is now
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

/// Whether an OpenGL on this X display could only be drawn in software: the
/// server offers no direct rendering (no DRI3, DRI2 or NVIDIA GLX extension),
/// as a virtual or remote display does. Asked before any GL renderer is made,
/// which costs about a tenth of a second where GL is drawn in software. False
/// when it cannot tell (then the made renderer is asked, glDrawnInSoftware).
bool x11WithoutDirectGl() {
    // Through the X library SDL has loaded already: no X headers here.
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD);
    if (!x11) return false;
    using Open = void* (*)(const char*);
    using Close = int (*)(void*);
    using Query = int (*)(void*, const char*, int*, int*, int*);
    const auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    const auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    const auto query = reinterpret_cast<Query>(dlsym(x11, "XQueryExtension"));
    bool software = false;
    if (open && close && query)
        if (void* display = open(nullptr)) {
            int op = 0, event = 0, error = 0;
            software = query(display, "GLX", &op, &event, &error);
            for (const char* direct : {"DRI3", "DRI2", "NV-GLX"})
                if (query(display, direct, &op, &event, &error)) software = false;
            close(display);
        }
    dlclose(x11);
    return software;
}

int fail(const WindowOptions& o, std::string why) {
    std::fprintf(stderr, "runway: %s\n", why.c_str());
    if (o.error) *o.error = std::move(why);
    return 1;
}

/// Opens the window and a renderer for it; returns the reason when it cannot.
std::string open(Sdl& sdl, const WindowOptions& options) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // fingers arrive as finger events only
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return std::string("cannot open a window: ") + SDL_GetError();
    // On X11 the software renderer's frame goes to the window as it is, not
    // through an OpenGL texture: that costs far more where GL itself is
    // drawn in software, and where it is not, the GL renderer is used anyway.
    const char* video = SDL_GetCurrentVideoDriver();
    const bool x11 = video && std::string_view(video) == "x11";
    if (x11) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const bool driverNamed = SDL_GetHint(SDL_HINT_RENDER_DRIVER) != nullptr;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    sdl.window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(90, options.width), std::max(160, options.height), flags);
    if (!sdl.window) return std::string("cannot open a window: ") + SDL_GetError();
    SDL_SetWindowMinimumSize(sdl.window, 180, 320);
    // Unless a renderer is asked for by name, one drawn in software on top
    // of GL is never made where that can be told beforehand.
    if (driverNamed || !x11 || !x11WithoutDirectGl())
        sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (sdl.renderer && !driverNamed && glDrawnInSoftware(sdl.renderer)) {
        SDL_DestroyRenderer(sdl.renderer); // unless asked for by name
        sdl.renderer = nullptr;
    }
    if (!sdl.renderer) sdl.renderer = SDL_CreateRenderer(sdl.window, -1, SDL_RENDERER_SOFTWARE);
    if (!sdl.renderer) return std::string("cannot draw in the window: ") + SDL_GetError();
    return {};
}

/// The renderer's output in pixels, and output pixels per window coordinate
/// (mouse events come in window coordinates, fingers as fractions).
struct Output {
    float w = 0, h = 0, sx = 1, sy = 1;
    static Output of(const Sdl& sdl) {
        int outW = 0, outH = 0, winW = 1, winH = 1;
        SDL_GetRendererOutputSize(sdl.renderer, &outW, &outH);
        SDL_GetWindowSize(sdl.window, &winW, &winH);
        return {float(outW), float(outH), float(outW) / float(std::max(1, winW)), float(outH) / float(std::max(1, winH))};
    }
};

/// The player's mouse, fingers, wheel and keys, routed to the adverts and the
/// game as the last frame drawn laid them out.
class Input {
public:
    Input(engine::Engine& e, engine::SimulatedAds* ads, SDL_Window* window, bool fullscreen)
        : engine_(e), ads_(ads), window_(window), pointer_(e, ads), fullscreen_(fullscreen) {}

    /// Handles one event; false when the player closes the window.
    bool handle(const SDL_Event& ev, const AdLayout& shown, const Output& out) {
        switch (ev.type) {
        case SDL_QUIT: return false;
        case SDL_KEYDOWN: key(ev.key); break;
        case SDL_KEYUP:
            if (auto k = navKey(ev.key.keysym)) engine_.navRelease(*k);
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                pointer_.press(shown, float(ev.button.x) * out.sx, float(ev.button.y) * out.sy);
            break;
        case SDL_MOUSEMOTION:
            if (ev.motion.which != SDL_TOUCH_MOUSEID && (ev.motion.state & SDL_BUTTON_LMASK))
                pointer_.move(shown, float(ev.motion.x) * out.sx, float(ev.motion.y) * out.sy);
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.which != SDL_TOUCH_MOUSEID && ev.button.button == SDL_BUTTON_LEFT)
                pointer_.release(shown, float(ev.button.x) * out.sx, float(ev.button.y) * out.sy);
            break;
        case SDL_MOUSEWHEEL: wheel(ev.wheel, shown, out); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: touch(ev.type, ev.tfinger, shown, out); break;
        default: break;
        }
        return true;
    }

private:
    /// The keys that move and press the focus (Escape is the back button's own).
    static std::optional<engine::NavKey> navKey(const SDL_Keysym& k) {
        using engine::NavKey;
        switch (k.sym) {
        case SDLK_UP: return NavKey::Up;
        case SDLK_DOWN: return NavKey::Down;
        case SDLK_LEFT: return NavKey::Left;
        case SDLK_RIGHT: return NavKey::Right;
        case SDLK_TAB: return (k.mod & KMOD_SHIFT) ? NavKey::BackTab : NavKey::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SPACE: return NavKey::Enter;
        default: return std::nullopt;
        }
    }

    void key(const SDL_KeyboardEvent& k) {
        // The arrows and Tab repeat while held; a held press or back does not.
        if (auto nav = navKey(k.keysym)) {
            if (ads_ && ads_->blocksInput()) return;
            // While typing a space is a character (its text arrives on its own), not Enter.
            if (k.keysym.sym == SDLK_SPACE && engine_.textFocus()) return;
            if (!k.repeat || (*nav != engine::NavKey::Enter)) engine_.navPress(*nav);
            return;
        }
        if (k.repeat) return;
        if (k.keysym.sym == SDLK_ESCAPE) {
            // The phone's back button: it closes a full-screen advert, as its
            // close button would, else the game goes back (and a control the
            // keys picked up is put down first).
            if (ads_ && ads_->blocksInput()) ads_->close();
            else if (engine_.grabbed()) engine_.navPress(engine::NavKey::Back);
            else engine_.pressBack();
        } else if (k.keysym.sym == SDLK_F11) {
            fullscreen_ = !fullscreen_;
            SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        }
    }

    void wheel(const SDL_MouseWheelEvent& w, const AdLayout& shown, const Output& out) {
        if (w.which == SDL_TOUCH_MOUSEID || w.y == 0) return;
        int mx = 0, my = 0;
        SDL_GetMouseState(&mx, &my);
        const float x = float(mx) * out.sx, y = float(my) * out.sy;
        if (!shown.picture.contains(x, y)) return;
        const float notches = float(w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y);
        engine_.wheel(shown.picture.toCanvas(x, y), notches);
    }

    // The first finger down is the pointer; others are ignored until it lifts
    // (the engine has one pointer).
    void touch(Uint32 type, const SDL_TouchFingerEvent& f, const AdLayout& shown, const Output& out) {
        const float x = f.x * out.w, y = f.y * out.h;
        if (type == SDL_FINGERDOWN && !fingerDown_) {
            fingerDown_ = true;
            finger_ = f.fingerId;
            pointer_.press(shown, x, y);
        } else if (fingerDown_ && f.fingerId == finger_) {
            if (type == SDL_FINGERMOTION) {
                pointer_.move(shown, x, y);
            } else if (type == SDL_FINGERUP) {
                fingerDown_ = false;
                pointer_.release(shown, x, y);
            }
        }
    }

    engine::Engine& engine_;
    engine::SimulatedAds* ads_;
    SDL_Window* window_;
    Pointer pointer_;
    SDL_FingerID finger_ = 0;
    bool fingerDown_ = false;
    bool fullscreen_;
};

/// What the frame just drawn tells the caller.
FrameInfo frameInfo(uint64_t frames, const Sdl& sdl, const AdLayout& shown, const Output& out, bool paused,
                    Renderer& renderer, const MixerAudio& audio) {
    FrameInfo fi;
    fi.frame = frames;
    fi.windowId = SDL_GetWindowID(sdl.window);
    fi.adverts = shown.scaled(1 / out.sx, 1 / out.sy);
    fi.picture = fi.adverts.picture;
    fi.paused = paused;
    fi.itemsDrawn = renderer.itemsDrawn();
    fi.textMisses = renderer.texts().stats().misses();
    const SpriteCache::Stats& sprites = renderer.sprites().stats();
    fi.spritesMadeInFrames = sprites.rasterised - sprites.madeByWorkers;
    fi.soundOpen = audio.isOpen();
    return fi;
}

} // namespace detail_window

struct WindowLoop::State {
    engine::Engine& engine;
    WindowOptions options;
    std::string error;
    detail_window::Sdl sdl;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<ArtWarmer> warmer;
    std::unique_ptr<MixerAudio> audio;
    bool recorded = false; ///< the engine's own choice to record events, given back at the end
    engine::SimulatedAds* ads = nullptr;
    bool adsUpdatedByEngine = false;
    std::unique_ptr<detail_window::Input> input;
    std::unique_ptr<GamePads> pads;
    TextEntry textEntry;
    WindowPause pause;
    MrecPlacer placer;
    AdLayout shown; // the layout of the last frame drawn, which input follows
    double freq = 1;
    Uint64 last = 0;
    FramePacer pacer;
    uint64_t frames = 0;
    Uint64 presentDue = 0; ///< when the next frame is presented (sleeping pacer)
    bool running = true;

    State(engine::Engine& e, const WindowOptions& o) : engine(e), options(o) {}
    ~State() {
        if (!audio) return;
        engine.setAudioOut(nullptr);
        engine.recordsEvents = recorded;
    }
};

WindowLoop::WindowLoop(engine::Engine& engine, const WindowOptions& options)
    : s_(std::make_unique<State>(engine, options)) {
    namespace d = detail_window;
    State& s = *s_;
    if (std::string why = d::open(s.sdl, options); !why.empty()) {
        d::fail(options, why);
        s.error = std::move(why);
        return;
    }
    IMG_Init(IMG_INIT_PNG);

    s.renderer = std::make_unique<Renderer>(s.sdl.renderer);
#ifndef __EMSCRIPTEN__
    // Art is rasterised off the frame loop, every scene's ahead of its first
    // showing (see ArtWarmer). A browser page has no threads for it: there
    // a sprite is rasterised in the frame that first draws it.
    s.renderer->sprites().startWorkers();
#endif
    s.warmer = std::make_unique<ArtWarmer>(engine);
    s.audio = std::make_unique<MixerAudio>(options.sound);
    engine.setAudioOut(s.audio.get());
    s.audio->adopt(engine);
    // The mixer follows the sources themselves; the engine's records of sounds
    // and loads are for the headless runner, and nobody reads them here.
    s.recorded = engine.recordsEvents;
    engine.recordsEvents = false;

    s.ads = options.ads ? options.ads : dynamic_cast<engine::SimulatedAds*>(&engine.ads());
    s.adsUpdatedByEngine = s.ads == dynamic_cast<engine::SimulatedAds*>(&engine.ads());
    s.input = std::make_unique<d::Input>(engine, s.ads, s.sdl.window, options.fullscreen);
    s.pads = std::make_unique<GamePads>();
    s.textEntry.sync(engine);

    s.freq = double(SDL_GetPerformanceFrequency());
    s.last = SDL_GetPerformanceCounter();
    // Vsync reports are not kept everywhere (Xvfb, the software renderer,
    // some drivers): the pacer measures the present interval instead.
    s.pacer.setRefreshRate(d::refreshRate(s.sdl.window));
}

WindowLoop::~WindowLoop() = default;

const std::string& WindowLoop::error() const { return s_->error; }

bool WindowLoop::step() {
    namespace d = detail_window;
    State& s = *s_;
    engine::Engine& engine = s.engine;
    const WindowOptions& options = s.options;
    if (!s.error.empty() || !s.running || engine.quitRequested()) return false;
    auto& ads = s.ads;
    auto& shown = s.shown;

    const d::Output out = d::Output::of(s.sdl);
    if (shown.full.w != out.w || shown.full.h != out.h) shown = AdLayout::of(out.w, out.h, ads && ads->enabled());

    SDL_Event ev;
    while (s.running && SDL_PollEvent(&ev)) {
        s.pause.event(ev);
        if (s.textEntry.handle(engine, ev)) continue;
        if (s.pads && s.pads->handle(ev, engine, s.ads)) continue;
        s.running = s.input->handle(ev, shown, out);
    }
    if (!s.running) return false;

    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = s.frames == 0 ? 1.f / 60 : float(double(now - s.last) / s.freq);
    s.last = now;
    dt = options.fixedDt > 0 ? options.fixedDt : std::clamp(dt, 0.f, options.maxDt);
    // Behind a full-screen advert, minimised or without focus, no game
    // frame runs and the sound holds; the adverts count on real time.
    if (ads) ads->runOnClock(double(now) / s.freq);
    const bool paused = s.pause.paused(ads);
    s.audio->setSuspended(paused);
    if (!paused) {
        engine.frame(dt);
        s.textEntry.sync(engine);
        if (ads && !s.adsUpdatedByEngine) ads->update(engine.time());
        s.audio->sync(engine);
    }

    shown = drawFrame(*s.renderer, engine, out.w, out.h, ads, s.placer);
#ifndef __EMSCRIPTEN__
    // The frame is ready: it waits for its moment, so that presents come
    // one interval apart however long each frame took to make. (A browser
    // runs a step per animation frame: its frames are paced already.)
    sleepSeconds(double(Sint64(s.presentDue - SDL_GetPerformanceCounter())) / s.freq);
#endif
    const Uint64 presentStart = SDL_GetPerformanceCounter();
    SDL_RenderPresent(s.sdl.renderer);
    const Uint64 presented = SDL_GetPerformanceCounter();
    ++s.frames;

    if (options.onFrame && !options.onFrame(d::frameInfo(s.frames, s.sdl, shown, out, paused, *s.renderer, *s.audio)))
        s.running = false;
    if (options.maxFrames && s.frames >= options.maxFrames) s.running = false;
    s.pacer.setRefreshRate(d::refreshRate(s.sdl.window)); // the window may have moved to another display
    if (!s.running) return true;
    const double wait = s.pacer.afterPresent(double(presented) / s.freq, double(presented - presentStart) / s.freq);
    s.presentDue = presented + Uint64(wait * s.freq);
    // Some of the time before the next present walks a scene for its art.
    if (!s.warmer->done() && s.renderer->sprites().hasWorkers())
        s.warmer->step(s.renderer->sprites(), Letterbox::fit(out.w, out.h).pixelsPerUnit());
    return true;
}

int runWindow(engine::Engine& engine, const WindowOptions& options) {
    WindowLoop loop(engine, options);
    if (!loop.error().empty()) return 1;
    while (loop.step()) {
    }
    return 0;
}

} // namespace platform
