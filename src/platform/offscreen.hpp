#pragma once
// A software renderer drawing into a surface of one size, with the game's own
// Renderer on top: what headless screenshots and the look camera draw into.
#include <memory>
#include <string>

#include <SDL.h>

#include "platform/renderer.hpp"

namespace platform {

struct Offscreen {
    /// A w × h picture and its renderer; nullptr, with the reason in `error`,
    /// when either cannot be made.
    static std::unique_ptr<Offscreen> make(int w, int h, const RendererOptions& options, std::string* error);
    ~Offscreen();

    int w = 0, h = 0;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<Renderer> renderer;
};

} // namespace platform
