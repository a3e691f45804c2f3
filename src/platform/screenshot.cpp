#include "platform/screenshot.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

#include "engine/services/ads.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/png_file.hpp"
#include "platform/renderer.hpp"

namespace platform {

namespace detail_screenshot {

/// A software renderer drawing into a surface, kept between screenshots of
/// one size so sprites are rasterised once.
struct Offscreen {
    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
    ~Offscreen() {
        renderer.reset();
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

// Kept for the life of the process (its fonts and textures stay valid there).
Offscreen* g_offscreen = nullptr;

bool fail(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

} // namespace detail_screenshot

bool renderScreenshot(engine::Engine& engine, const std::string& pngFile, int width, int height, std::string* error) {
    namespace d = detail_screenshot;
    if (width <= 0 || height <= 0 || width > 8192 || height > 8192)
        return d::fail(error, "screenshot size out of range: " + std::to_string(width) + "x" + std::to_string(height));
    if (!d::g_offscreen || d::g_offscreen->w != width || d::g_offscreen->h != height) {
        delete d::g_offscreen;
        d::g_offscreen = nullptr;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        auto off = std::make_unique<d::Offscreen>();
        off->w = width;
        off->h = height;
        off->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!off->surface) return d::fail(error, std::string("cannot make a picture: ") + SDL_GetError());
        off->sdl = SDL_CreateSoftwareRenderer(off->surface);
        if (!off->sdl) return d::fail(error, std::string("cannot make a software renderer: ") + SDL_GetError());
        IMG_Init(IMG_INIT_PNG);
        RendererOptions options;
        options.textSteps = false; // each picture stands alone: no text animates in it
        off->renderer = std::make_unique<Renderer>(off->sdl, options);
        d::g_offscreen = off.release();
    }
    d::Offscreen& off = *d::g_offscreen;
    const auto* ads = dynamic_cast<const engine::SimulatedAds*>(&engine.ads());
    MrecPlacer placer;
    drawFrame(*off.renderer, engine, float(width), float(height), ads, placer);
    SDL_RenderFlush(off.sdl);
    return savePngWhole(off.surface, pngFile, error);
}

} // namespace platform
