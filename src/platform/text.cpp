#include "platform/text.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace platform {

namespace detail_text {

std::string readAll(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

constexpr size_t kMaxFonts = 48;

} // namespace detail_text

const char* TextCache::regularFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"; }
const char* TextCache::boldFontPath() { return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"; }

TextCache::TextCache(SDL_Renderer* renderer, size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "runway: SDL_ttf: %s\n", TTF_GetError());
        return;
    }
    ttfInit_ = true;
    fontData_[0] = detail_text::readAll(regularFontPath());
    fontData_[1] = detail_text::readAll(boldFontPath());
    if (fontData_[1].empty()) fontData_[1] = fontData_[0];
    ready_ = !fontData_[0].empty();
    if (!ready_) std::fprintf(stderr, "runway: font %s missing (install fonts-dejavu-core)\n", regularFontPath());
}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.tex.texture);
    for (auto& [k, f] : fonts_) TTF_CloseFont(f);
    if (ttfInit_) TTF_Quit();
}

TTF_Font* TextCache::font(int px, bool bold) {
    const int key = px * 2 + (bold ? 1 : 0);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (fonts_.size() >= detail_text::kMaxFonts) { // rarely: many sizes in one session
        for (auto& [k, f] : fonts_) TTF_CloseFont(f);
        fonts_.clear();
    }
    const std::string& data = fontData_[bold ? 1 : 0];
    SDL_RWops* rw = SDL_RWFromConstMem(data.data(), int(data.size()));
    TTF_Font* f = rw ? TTF_OpenFontRW(rw, 1, px) : nullptr;
    if (!f) return nullptr;
    TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
    fonts_[key] = f;
    return f;
}

void TextCache::evict() {
    while (stats_.bytes > budget_) {
        auto victim = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastFrame != frame_ && (victim == entries_.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        if (victim == entries_.end()) return;
        SDL_DestroyTexture(victim->second.tex.texture);
        stats_.bytes -= victim->second.bytes;
        entries_.erase(victim);
        --stats_.entries;
    }
}

const TextTexture* TextCache::get(const std::string& text, int px, bool bold, int wrapPx, engine::Text::Align align) {
    if (!ready_ || text.empty() || px < 1) return nullptr;
    key_.clear();
    key_ += std::to_string(px);
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrapPx);
    key_ += char('0' + int(align));
    key_ += '|';
    key_ += text;
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastFrame = frame_;
        it->second.lastUse = ++useStamp_;
        ++stats_.hits;
        return &it->second.tex;
    }
    TTF_Font* f = font(px, bold);
    if (!f) return nullptr;
    TTF_SetFontWrappedAlign(f, align == engine::Text::Align::Left    ? TTF_WRAPPED_ALIGN_LEFT
                               : align == engine::Text::Align::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                     : TTF_WRAPPED_ALIGN_CENTER);
    SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(f, text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(std::max(0, wrapPx)));
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    Entry e{{t, s->w, s->h}, size_t(s->w) * size_t(s->h) * 4, frame_, ++useStamp_};
    SDL_FreeSurface(s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    auto [it, inserted] = entries_.emplace(key_, e);
    (void)inserted;
    ++stats_.rendered;
    ++stats_.entries;
    stats_.bytes += e.bytes;
    evict();
    return &it->second.tex;
}

} // namespace platform
