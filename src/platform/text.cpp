/*
 * Turns strings into white textures and keeps them in a map, so a repeated request costs a lookup.
 * `get` shortens the text, builds a key and, on a miss, has `render` lay it out; single lines go
 * straight through `renderLine`, several are merged into one block surface. The result is uploaded
 * and stored, then `evict` brings the total back towards the byte budget. A returned pointer holds
 * while the frame counter stands still, because entries used in the current frame are not evicted.
 */
#include "platform/text.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace platform {

namespace detail_text {

/// Raises `dst`'s coverage to `src`'s where `src` (placed at x, y) covers more;
/// both are white ARGB8888 with coverage in alpha.
void mergeCoverage(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
    // Taking the larger alpha, not overwriting, keeps both lines' ink where their boxes overlap:
    // 0x40 laid over 0x90 leaves 0x90. Rows and columns outside `dst` are skipped.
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

constexpr std::string_view kEllipsis = "\xE2\x80\xA6"; // U+2026

/// The byte length of the first `chars` UTF-8 characters of `s` (continuation
/// bytes belong to the character before them).
size_t bytesOfChars(std::string_view s, int chars) {
    // A character is counted at its lead byte, and the loop stops at the lead byte after the last
    // one wanted. For "aéb" and 2 characters it stops at index 3, past both bytes of é. With fewer
    // characters than asked, the whole size comes back.
    size_t i = 0;
    for (int n = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) continue;
        if (n++ == chars) break;
    }
    return i;
}

/// The white ARGB8888 form of a rendered surface (frees the one given).
SDL_Surface* argb(SDL_Surface* s) {
    // Null passes through, so a failed render needs no check before this call. If the conversion
    // fails the source is freed all the same and null is returned.
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

} // namespace detail_text

// One limit serves both directions, so the smaller of the renderer's maximum width and height
// wins. A reported 0 sets no limit and leaves the default.
TextCache::TextCache(SDL_Renderer* renderer, size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {
    SDL_RendererInfo info{};
    if (renderer_ && SDL_GetRendererInfo(renderer_, &info) == 0) {
        if (info.max_texture_width > 0) maxSide_ = std::min(maxSide_, info.max_texture_width);
        if (info.max_texture_height > 0) maxSide_ = std::min(maxSide_, info.max_texture_height);
    }
}

// Textures belong to their renderer, so the cache must be destroyed before it.
TextCache::~TextCache() {
    for (auto& [k, e] : entries_)
        if (e.tex.texture) SDL_DestroyTexture(e.tex.texture);
}

std::string_view TextCache::cut(std::string_view text, size_t maxBytes, std::string& scratch) {
    if (text.size() <= maxBytes) return text;
    const size_t room = maxBytes > detail_text::kEllipsis.size() ? maxBytes - detail_text::kEllipsis.size() : 0;
    // `text[end]` is the first byte dropped; while it is a continuation byte the cut moves back.
    // With a limit of 1024, room is 1021; a three-byte character at 1019 to 1021 moves the cut to
    // 1019, giving 1022 bytes with the ellipsis.
    size_t end = room;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end; // not inside a character
    scratch.assign(text.substr(0, end));
    scratch += detail_text::kEllipsis;
    return scratch;
}

// Drops the least recently used entry until the budget is met. It gives up when what remains was
// used this frame, so the total can stay over budget until a later frame.
void TextCache::evict() {
    while (stats_.bytes > budget_) {
        auto victim = entries_.end();
        for (auto it = entries_.begin(); it != entries_.end(); ++it)
            if (it->second.lastFrame != frame_ && (victim == entries_.end() || it->second.lastUse < victim->second.lastUse))
                victim = it;
        if (victim == entries_.end()) return;
        if (victim->second.tex.texture) SDL_DestroyTexture(victim->second.tex.texture);
        stats_.bytes -= victim->second.bytes;
        entries_.erase(victim);
        --stats_.entries;
    }
}

SDL_Surface* TextCache::renderLine(TTF_Font* f, std::string_view text) {
    const SDL_Color white{255, 255, 255, 255};
    run_.assign(text);
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, run_.c_str(), &w, &h) == 0 && w > maxSide_) {
        // Too wide for a texture: as many characters as fit, then an ellipsis.
        int ew = 0, extent = 0, count = 0;
        TTF_SizeUTF8(f, std::string(detail_text::kEllipsis).c_str(), &ew, &h);
        // `count` is in characters, not bytes, hence the conversion before the resize. The
        // ellipsis width is set aside first.
        if (TTF_MeasureUTF8(f, run_.c_str(), std::max(0, maxSide_ - ew), &extent, &count) != 0) return nullptr;
        run_.resize(detail_text::bytesOfChars(run_, count));
        run_ += detail_text::kEllipsis;
    }
    return detail_text::argb(TTF_RenderUTF8_Blended(f, run_.c_str(), white));
}

SDL_Surface* TextCache::render(std::string_view text, int px, bool bold, int wrapPx, engine::Text::Align align) {
    TTF_Font* f = fonts_.font(px, bold);
    if (!f) return nullptr;
    // One line and no box: nothing to lay out.
    if (wrapPx <= 0 && text.find('\n') == std::string_view::npos) return renderLine(f, text);
    engine::layoutText(text, float(std::min(std::max(0, wrapPx), maxSide_)),
                       [this, f](std::string_view s) { return fonts_.width(f, s); }, lines_);
    if (lines_.empty()) return nullptr;
    if (lines_.size() == 1 && lines_[0].begin == 0 && lines_[0].end == text.size()) return renderLine(f, text);

    const int skip = std::max(1, TTF_FontLineSkip(f));
    const int lineH = TTF_FontHeight(f);
    // No taller than a texture may be: the lines below are left out, the
    // last one shown ending in an ellipsis.
    const size_t fit = lineH > maxSide_ ? 1 : size_t((maxSide_ - lineH) / skip) + 1;
    const bool cutLines = lines_.size() > fit;
    if (cutLines) lines_.resize(fit);
    float blockWidth = 0;
    for (const auto& l : lines_) blockWidth = std::max(blockWidth, l.width);
    const int w = std::min(maxSide_, std::max(1, int(std::ceil(blockWidth))));
    const int h = int(lines_.size() - 1) * skip + lineH;
    SDL_Surface* block = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!block) return nullptr;
    // Transparent but white, so linear filtering does not darken the glyph edges.
    SDL_FillRect(block, nullptr, 0x00FFFFFFu);
    std::string line;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const engine::TextLine& l = lines_[i];
        line.assign(text.substr(l.begin, l.end - l.begin));
        if (cutLines && i + 1 == lines_.size()) line += detail_text::kEllipsis;
        // An empty line still takes its height, as the row comes from `i`.
        if (line.empty()) continue;
        SDL_Surface* s = renderLine(f, line);
        if (!s) continue;
        const int x = int(std::lround(engine::alignedOffset(align, float(w), float(s->w))));
        detail_text::mergeCoverage(block, s, x, int(i) * skip);
        SDL_FreeSurface(s);
    }
    return block;
}

const TextTexture* TextCache::get(const std::string& fullText, int px, bool bold, int wrapPx, engine::Text::Align align) {
    if (!ready() || fullText.empty() || px < 1) return nullptr;
    // `text` may point into `cut_`, which must stay unchanged until the render is done.
    const std::string_view text = cut(fullText, kMaxTextBytes, cut_);
    key_.clear();
    key_ += std::to_string(px);
    key_ += bold ? 'b' : 'r';
    key_ += std::to_string(wrapPx);
    key_ += char('0' + int(align));
    key_ += '|';
    // The text goes last, so a '|' inside it cannot be confused with the separator.
    key_ += text;
    if (auto it = entries_.find(key_); it != entries_.end()) {
        it->second.lastFrame = frame_;
        it->second.lastUse = ++useStamp_;
        ++stats_.hits;
        return it->second.tex.texture ? &it->second.tex : nullptr;
    }
    SDL_Surface* s = render(text, px, bold, wrapPx, align);
    SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer_, s) : nullptr;
    // Bytes count four per pixel plus the key: 200 by 30 is 24000 plus the key's length. A failed
    // text counts its key alone. The size is read here, before the surface is freed.
    Entry e{{t, t ? s->w : 0, t ? s->h : 0}, key_.size() + (t ? size_t(s->w) * size_t(s->h) * 4 : 0), frame_, ++useStamp_};
    if (s) SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
        ++stats_.rendered;
    } else {
        // Remembered, so that it costs a lookup from now on, not a render a frame.
        ++stats_.failed;
        std::fprintf(stderr, "runway: cannot render a text of %zu bytes at %d px: %s\n", fullText.size(), px,
                     SDL_GetError());
    }
    auto [it, inserted] = entries_.emplace(key_, e);
    (void)inserted;
    ++stats_.entries;
    stats_.bytes += e.bytes;
    // The new entry carries the current frame, so it survives this call and `it` stays valid.
    evict();
    return it->second.tex.texture ? &it->second.tex : nullptr;
}

} // namespace platform
