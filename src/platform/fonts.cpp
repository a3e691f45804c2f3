/*
 * Reads both font files into memory once and opens faces from those bytes for each pixel size
 * asked for. font() is the way to a face for the metrics too, and it caches what it opens. When
 * the cache is full it closes every face, so a pointer from font() must not be kept across a later
 * call to it.
 */
#include "platform/fonts.hpp"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

namespace detail_fonts {

std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

constexpr size_t kMaxFonts = 48;

} // namespace detail_fonts

const char* Fonts::regularFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
const char* Fonts::boldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

Fonts::Fonts() {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "runway: SDL_ttf: %s\n", TTF_GetError());
        return;
    }
    ttfInit_ = true;
    fontData_[0] = detail_fonts::readAll(regularFontPath());
    fontData_[1] = detail_fonts::readAll(boldFontPath());
    // Bold falls back to the regular bytes, so only a missing regular file leaves the fonts not
    // ready.
    if (fontData_[1].empty()) fontData_[1] = fontData_[0];
    ready_ = !fontData_[0].empty();
    if (!ready_) std::fprintf(stderr, "runway: font %s missing (install fonts-dejavu-core)\n", regularFontPath());
}

Fonts::~Fonts() {
    // Faces must be closed before TTF_Quit and while fontData_ still exists.
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

TTF_Font* Fonts::font(int px, bool bold) {
    if (!ready_ || px < 1) return nullptr;
    // 24 px gives 48 for regular and 49 for bold.
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= detail_fonts::kMaxFonts) { // rarely: many sizes in one session
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    const std::string& data = fontData_[bold ? 1 : 0];
    // The bytes are not copied: an open face keeps reading from fontData_, which must stay
    // unchanged.
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    // The 1 hands rw to SDL_ttf, which frees it even when opening fails.
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

float Fonts::width(TTF_Font* f, std::string_view text) {
    if (!f || text.empty()) return 0;
    scratch_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, scratch_.c_str(), &w, &h) != 0) return 0;
    return float(w);
}

// The returned function holds this, so it must not be called after the Fonts object is gone.
engine::TextMeasure Fonts::measure(int px, bool bold) {
    if (!font(px, bold)) return {};
    // The face is looked up per call: opening another size may close this one.
    return [this, px, bold](std::string_view s) { return width(font(px, bold), s); };
}

float Fonts::lineSkip(int px, bool bold) {
    TTF_Font* f = font(px, bold);
    return f ? float(TTF_FontLineSkip(f)) : 0.f;
}

float Fonts::lineHeight(int px, bool bold) {
    TTF_Font* f = font(px, bold);
    return f ? float(TTF_FontHeight(f)) : 0.f;
}

} // namespace platform
