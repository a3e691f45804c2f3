/*
 * Builds a surface of the asked size, an SDL software renderer that draws into it and a Renderer
 * on top, and takes them down in reverse.
 */
#include "platform/offscreen.hpp"

#include <SDL_image.h>

namespace platform {

std::unique_ptr<Offscreen> Offscreen::make(int w, int h, const RendererOptions& options, std::string* error) {
    auto off = std::make_unique<Offscreen>();
    off->w = w;
    off->h = h;
    off->surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!off->surface) {
        if (error) *error = std::string("cannot make a picture: ") + SDL_GetError();
        return nullptr;
    }
    off->sdl = SDL_CreateSoftwareRenderer(off->surface);
    if (!off->sdl) {
        if (error) *error = std::string("cannot make a software renderer: ") + SDL_GetError();
        // Returning here destroys `off`, whose destructor frees the surface already made.
        return nullptr;
    }
    IMG_Init(IMG_INIT_PNG);
    off->renderer = std::make_unique<Renderer>(off->sdl, options);
    return off;
}

Offscreen::~Offscreen() {
    // The Renderer was built on `sdl`, so it goes first.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
}

} // namespace platform
