// Rasterises the desktop icon's SVG into one PNG size with SDL2_image, the
// rasteriser the game draws its own art with. Run by the build:
//   icon_png SVG PNG SIZE
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: icon_png SVG PNG SIZE\n");
        return 2;
    }
    const int size = std::atoi(argv[3]);
    if (size < 1 || size > 4096) {
        std::fprintf(stderr, "icon_png: wrong size \"%s\"\n", argv[3]);
        return 2;
    }
    SDL_RWops* rw = SDL_RWFromFile(argv[1], "rb");
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        std::fprintf(stderr, "icon_png: cannot read %s: %s\n", argv[1], SDL_GetError());
        return 1;
    }
    const bool ok = surface->w == size && surface->h == size && IMG_SavePNG(surface, argv[2]) == 0;
    if (!ok) std::fprintf(stderr, "icon_png: cannot write %s (%dx%d): %s\n", argv[2], surface->w, surface->h, SDL_GetError());
    SDL_FreeSurface(surface);
    return ok ? 0 : 1;
}
