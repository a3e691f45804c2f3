/*
 * Renders one engine frame into an offscreen surface and writes it to a PNG, reusing a
 * process-wide target between calls of the same size, so calls share it without locking and must
 * not overlap.
 */
#include "platform/screenshot.hpp"

#include <SDL.h>

#include <memory>

#include "engine/services/ads.hpp"
#include "platform/ads_overlay.hpp"
#include "platform/offscreen.hpp"
#include "platform/png_file.hpp"
#include "platform/renderer.hpp"

namespace platform {

namespace detail_screenshot {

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
        // The pointer is cleared before the new target is made, so a failed make leaves null and
        // the next call tries again instead of using a deleted object.
        delete d::g_offscreen;
        d::g_offscreen = nullptr;
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        RendererOptions options;
        options.textSteps = false; // each picture stands alone: no text animates in it
        std::string why;
        auto off = Offscreen::make(width, height, options, &why);
        if (!off) return d::fail(error, why);
        d::g_offscreen = off.release();
    }
    Offscreen& off = *d::g_offscreen;
    const auto* ads = dynamic_cast<const engine::SimulatedAds*>(&engine.ads());
    MrecPlacer placer;
    drawFrame(*off.renderer, engine, float(width), float(height), ads, placer);
    // SDL may queue draw commands, so the surface holds the whole picture only after this flush;
    // saving must come after it.
    SDL_RenderFlush(off.sdl);
    return savePngWhole(off.surface, pngFile, error);
}

} // namespace platform
