#include "platform/text.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace detail_text {

/// Raises `dst`'s coverage to `src`'s where `src` (placed at x, y) covers more;
/// both are white ARGB8888 with coverage in alpha.
void mergeCoverage(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    for (int r = 0; r < src->h; ++r) {
        const int dy = y + r;
        if (dy < 0 || dy >= dst->h) continue;
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + r * src->pitch);
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
        for (int c = 0; c < src->w; ++c) {
            const int dx = x + c;
            if (dx < 0 || dx >= dst->w) continue;
            const Uint32 a = s[c] >> 24;
            if (a > (d[dx] >> 24)) d[dx] = (a << 24) | 0x00FFFFFFu;
        }
    }
}

} // namespace detail_text

TextCache::TextCache(SDL_Renderer* renderer, size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {}

TextCache::~TextCache() {
    for (auto& [k, e] : entries_) SDL_DestroyTexture(e.tex.texture);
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

SDL_Surface* TextCache::render(const std::string& text, int px, bool bold, int wrapPx, engine::Text::Align align) {
    TTF_Font* f = fonts_.font(px, bold);
    if (!f) return nullptr;
    const SDL_Color white{255, 255, 255, 255};
    // One line and no box: nothing to lay out.
    if (wrapPx <= 0 && text.find('\n') == std::string::npos) return TTF_RenderUTF8_Blended(f, text.c_str(), white);
    engine::layoutText(text, float(std::max(0, wrapPx)), [this, f](std::string_view s) { return fonts_.width(f, s); },
                       lines_);
    if (lines_.empty()) return nullptr;
    if (lines_.size() == 1 && lines_[0].begin == 0 && lines_[0].end == text.size())
        return TTF_RenderUTF8_Blended(f, text.c_str(), white);

    float blockWidth = 0;
    for (const auto& l : lines_) blockWidth = std::max(blockWidth, l.width);
    const int skip = TTF_FontLineSkip(f);
    const int w = std::max(1, int(std::ceil(blockWidth)));
    const int h = int(lines_.size() - 1) * skip + TTF_FontHeight(f);
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    std::string run;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const engine::TextLine& l = lines_[i];
        if (l.end <= l.begin) continue;
        run.assign(text, l.begin, l.end - l.begin);
        SDL_Surface* s = TTF_RenderUTF8_Blended(f, run.c_str(), white);
        if (s && s->format->format != SDL_PIXELFORMAT_ARGB8888) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            s = c;
        }
        if (!s) continue;
        const int x = int(std::lround(engine::alignedOffset(align, float(w), float(s->w))));
        detail_text::mergeCoverage(block, s, x, int(i) * skip);
        SDL_FreeSurface(s);
    }
    return block;
}

const TextTexture* TextCache::get(const std::string& text, int px, bool bold, int wrapPx, engine::Text::Align align) {
    if (!ready() || text.empty() || px < 1) return nullptr;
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
    SDL_Surface* s = render(text, px, bold, wrapPx, align);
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
