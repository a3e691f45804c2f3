// Contact-sheet rasteriser for the game's SVG art, using SDL2_image (nanosvg),
// the same rasteriser the game uses.
//
// Usage: sheet OUT.png COLS CELL_W CELL_H < cells.txt
// Each input line is one cell: layers separated by spaces, drawn in order.
//   path.svg                 drawn at its natural size
//   path.svg@DX,DY           shifted by DX,DY px (screen px, y down)
//   path.svg#X,Y,W,H         only this crop of the sprite, fitted to the cell
//   path.svg@DX,DY*S         rasterised at S times its natural size, then shifted
// A line "bg RRGGBB" sets the cell background for the following cells.
// Every cell is scaled uniformly to fit: the first layer's size sets the frame.
#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>
#include <iostream>

struct Layer { std::string path; int dx = 0, dy = 0; double scale = 1.0; bool crop = false; SDL_Rect cr{}; };

int main(int argc, char** argv) {
    if (argc < 5) { std::fprintf(stderr, "usage: sheet OUT COLS CW CH < cells\n"); return 2; }
    int cols = std::atoi(argv[2]), cw = std::atoi(argv[3]), ch = std::atoi(argv[4]);
    std::vector<std::vector<Layer>> cells;
    std::vector<Uint32> bgs;
    Uint32 bg = 0xE8E0E8;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.empty()) continue;
        if (line.rfind("bg ", 0) == 0) { bg = std::stoul(line.substr(3), nullptr, 16); continue; }
        std::istringstream is(line);
        std::string tok;
        std::vector<Layer> ls;
        while (is >> tok) {
            Layer l;
            auto at = tok.find('@'), hs = tok.find('#'), st = tok.find('*');
            l.path = tok.substr(0, std::min({at, hs, st}));
            if (st != std::string::npos) l.scale = std::atof(tok.c_str() + st + 1);
            if (at != std::string::npos) std::sscanf(tok.c_str() + at + 1, "%d,%d", &l.dx, &l.dy);
            if (hs != std::string::npos) { l.crop = true; std::sscanf(tok.c_str() + hs + 1, "%d,%d,%d,%d", &l.cr.x, &l.cr.y, &l.cr.w, &l.cr.h); }
            ls.push_back(l);
        }
        cells.push_back(ls);
        bgs.push_back(bg);
    }
    int rows = (int(cells.size()) + cols - 1) / cols;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 90, 90, 90, 255));
    int bad = 0;
    for (size_t i = 0; i < cells.size(); ++i) {
        int cx = int(i % cols) * cw, cy = int(i / cols) * ch;
        Uint32 b = bgs[i];
        SDL_Rect cell{cx + 1, cy + 1, cw - 2, ch - 2};
        SDL_FillRect(out, &cell, SDL_MapRGBA(out->format, b >> 16, (b >> 8) & 255, b & 255, 255));
        // Composite at natural size first, then scale the whole cell down.
        SDL_Surface* first = nullptr;
        SDL_Surface* comp = nullptr;
        SDL_Rect frame{};
        for (auto& l : cells[i]) {
            SDL_Surface* s = IMG_Load(l.path.c_str());
            if (s && l.scale != 1.0) {
                const int w = std::max(1, int(s->w * l.scale + 0.5)), h = std::max(1, int(s->h * l.scale + 0.5));
                SDL_FreeSurface(s);
                SDL_RWops* rw = SDL_RWFromFile(l.path.c_str(), "rb");
                s = rw ? IMG_LoadSizedSVG_RW(rw, w, h) : nullptr;
                if (rw) SDL_RWclose(rw);
            }
            if (!s) { std::fprintf(stderr, "load failed: %s: %s\n", l.path.c_str(), IMG_GetError()); ++bad; continue; }
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(s);
            if (!comp) {
                frame = l.crop ? l.cr : SDL_Rect{0, 0, c->w, c->h};
                comp = SDL_CreateRGBSurfaceWithFormat(0, frame.w, frame.h, 32, SDL_PIXELFORMAT_RGBA32);
                SDL_FillRect(comp, nullptr, SDL_MapRGBA(comp->format, b >> 16, (b >> 8) & 255, b & 255, 255));
                first = c;
            }
            SDL_SetSurfaceBlendMode(c, SDL_BLENDMODE_BLEND);
            SDL_Rect dst{l.dx - frame.x, l.dy - frame.y, c->w, c->h};
            SDL_BlitSurface(c, nullptr, comp, &dst);
            SDL_FreeSurface(c);
        }
        (void)first;
        if (!comp) continue;
        double sc = std::min(double(cw - 4) / comp->w, double(ch - 4) / comp->h);
        if (sc > 1.0) sc = 1.0;
        SDL_Rect dst{cx + (cw - int(comp->w * sc)) / 2, cy + (ch - int(comp->h * sc)) / 2, int(comp->w * sc), int(comp->h * sc)};
        SDL_SetSurfaceBlendMode(comp, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(comp, nullptr, out, &dst);
        SDL_FreeSurface(comp);
    }
    if (IMG_SavePNG(out, argv[1]) != 0) { std::fprintf(stderr, "save failed\n"); return 1; }
    std::printf("%s: %zu cells, %d load failures\n", argv[1], cells.size(), bad);
    return bad ? 1 : 0;
}
