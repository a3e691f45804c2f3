#include "platform/sprites.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace platform {

namespace detail_sprites {

bool readFile(const std::filesystem::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return !out.empty();
}

struct Attr {
    std::string name, value;
};

/// The attributes of the root <svg> tag, and where the tag lies in the text.
struct RootTag {
    size_t begin = std::string::npos, end = 0; // [begin, end) is "<svg ... >" without the closing '>'
    bool selfClosing = false;
    std::vector<Attr> attrs;
    const std::string* get(std::string_view n) const {
        for (auto& a : attrs) if (a.name == n) return &a.value;
        return nullptr;
    }
};

RootTag parseRoot(const std::string& s) {
    RootTag t;
    size_t p = s.find("<svg");
    if (p == std::string::npos) return t;
    size_t i = p + 4;
    auto ws = [&](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (i < s.size()) {
        while (i < s.size() && ws(s[i])) ++i;
        if (i >= s.size()) return t;
        if (s[i] == '>' || (s[i] == '/' && i + 1 < s.size() && s[i + 1] == '>')) {
            t.begin = p;
            t.end = i;
            t.selfClosing = s[i] == '/';
            return t;
        }
        size_t n0 = i;
        while (i < s.size() && !ws(s[i]) && s[i] != '=' && s[i] != '>') ++i;
        Attr a{s.substr(n0, i - n0), {}};
        while (i < s.size() && ws(s[i])) ++i;
        if (i < s.size() && s[i] == '=') {
            ++i;
            while (i < s.size() && ws(s[i])) ++i;
            if (i < s.size() && (s[i] == '"' || s[i] == '\'')) {
                const char q = s[i++];
                const size_t v0 = i;
                while (i < s.size() && s[i] != q) ++i;
                a.value = s.substr(v0, i - v0);
                ++i;
            }
        }
        if (a.name.empty()) ++i; // stray character: step over it
        else t.attrs.push_back(std::move(a));
    }
    return t;
}

std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

bool plainNumber(std::string_view v) {
    if (v.empty()) return false;
    size_t i = (v[0] == '-' || v[0] == '+') ? 1 : 0;
    bool digit = false;
    for (; i < v.size(); ++i) {
        if (v[i] >= '0' && v[i] <= '9') digit = true;
        else if (v[i] != '.') return false;
    }
    return digit;
}

} // namespace detail_sprites

void SpriteCache::fixGradientUnits(std::string& svg) {
    static const char* const kTags[] = {"<linearGradient", "<radialGradient"};
    static const char* const kCoords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    for (const char* tagName : kTags) {
        for (size_t p = svg.find(tagName); p != std::string::npos; p = svg.find(tagName, p + 1)) {
            const size_t end = svg.find('>', p);
            if (end == std::string::npos) return;
            std::string tag = svg.substr(p, end - p);
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            bool changed = false;
            for (const char* name : kCoords) {
                const std::string key = std::string(" ") + name + "=";
                const size_t a = tag.find(key);
                if (a == std::string::npos) continue;
                const size_t q = a + key.size();
                if (q >= tag.size() || (tag[q] != '"' && tag[q] != '\'')) continue;
                const size_t close = tag.find(tag[q], q + 1);
                if (close == std::string::npos) continue;
                const std::string value = tag.substr(q + 1, close - q - 1);
                if (!detail_sprites::plainNumber(value)) continue;
                tag.replace(q + 1, value.size(), detail_sprites::num(std::stod(value) * 100) + "%");
                changed = true;
            }
            if (changed) svg.replace(p, end - p, tag);
        }
    }
}

std::string SpriteCache::cropSvg(const std::string& svg, const float crop[4], int w, int h) {
    namespace d = detail_sprites;
    const d::RootTag root = d::parseRoot(svg);
    if (root.begin == std::string::npos || w <= 0 || h <= 0) return svg;
    // The view box maps the natural size; crop boxes are in natural pixels.
    double vx = 0, vy = 0, vw = w, vh = h;
    if (const std::string* vb = root.get("viewBox")) {
        std::string t = *vb;
        std::replace(t.begin(), t.end(), ',', ' ');
        std::istringstream in(t);
        double a, b, c, e;
        if (in >> a >> b >> c >> e && c > 0 && e > 0) { vx = a; vy = b; vw = c; vh = e; }
    }
    const double kx = vw / w, ky = vh / h;
    std::string tag = "<svg";
    for (auto& a : root.attrs) {
        if (a.name == "width" || a.name == "height" || a.name == "viewBox" || a.name == "preserveAspectRatio") continue;
        tag += " " + a.name + "=\"" + a.value + "\"";
    }
    tag += " width=\"" + d::num(crop[2]) + "\" height=\"" + d::num(crop[3]) + "\" viewBox=\"" +
           d::num(vx + crop[0] * kx) + " " + d::num(vy + crop[1] * ky) + " " + d::num(crop[2] * kx) + " " +
           d::num(crop[3] * ky) + "\" preserveAspectRatio=\"none\"";
    return svg.substr(0, root.begin) + tag + svg.substr(root.end);
}

int SpriteCache::sizeStep(float px) {
    const int p = std::max(1, int(std::ceil(px - 1e-3f)));
    int step = 8;
    if (p > 256) {
        int bits = 0;
        while ((1 << (bits + 1)) <= p) ++bits;
        step = 1 << (bits - 4);
    }
    return std::max(8, (p + step - 1) / step * step);
}

SpriteCache::SpriteCache(SDL_Renderer* renderer, size_t byteBudget) : renderer_(renderer), budget_(byteBudget) {}

SpriteCache::~SpriteCache() { clear(); }

void SpriteCache::clear() {
    for (auto& [path, f] : files_) {
        for (auto& v : f.variants) SDL_DestroyTexture(v.texture);
        f.variants.clear();
    }
    stats_.bytes = 0;
    stats_.entries = 0;
}

SDL_Texture* SpriteCache::makeTexture(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

void SpriteCache::touch(Variant& v) {
    v.lastFrame = frame_;
    v.lastUse = ++useStamp_;
}

void SpriteCache::evict() {
    while (stats_.bytes > budget_) {
        File* bestFile = nullptr;
        size_t best = 0;
        uint64_t oldest = UINT64_MAX;
        for (auto& [path, f] : files_)
            for (size_t i = 0; i < f.variants.size(); ++i) {
                const Variant& v = f.variants[i];
                if (v.lastFrame != frame_ && v.lastUse < oldest) { oldest = v.lastUse; bestFile = &f; best = i; }
            }
        if (!bestFile) return; // everything left is in use this frame
        Variant& v = bestFile->variants[best];
        SDL_DestroyTexture(v.texture);
        stats_.bytes -= v.bytes;
        --stats_.entries;
        ++stats_.evicted;
        bestFile->variants.erase(bestFile->variants.begin() + long(best));
    }
}

namespace detail_sprites {

/// The bounding box of the pixels that are not fully transparent (w = 0 when
/// none), and whether every pixel inside it is fully opaque.
SDL_Rect opaqueBounds(SDL_Surface* s, bool& solid) {
    solid = false;
    if (!s->format->Amask || s->format->BytesPerPixel != 4) {
        solid = !s->format->Amask;
        return {0, 0, s->w, s->h};
    }
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const Uint32 mask = s->format->Amask;
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        int first = -1, last = -1;
        for (int x = 0; x < s->w; ++x)
            if (row[x] & mask) { first = x; break; }
        if (first < 0) continue;
        for (int x = s->w - 1; x >= first; --x)
            if (row[x] & mask) { last = x; break; }
        x0 = std::min(x0, first);
        x1 = std::max(x1, last);
        if (y0 == s->h) y0 = y;
        y1 = y;
    }
    if (x1 < 0) {
        if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
        return {0, 0, 0, 0};
    }
    solid = true;
    for (int y = y0; y <= y1 && solid; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = x0; x <= x1; ++x)
            if ((row[x] & mask) != mask) { solid = false; break; }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

/// Whether every pixel of `r` (known fully opaque) has one colour; sets `c` to it.
bool uniformColor(SDL_Surface* s, const SDL_Rect& r, SDL_Color& c) {
    if (r.w <= 0 || r.h <= 0 || s->format->BytesPerPixel != 4) return false;
    if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
    const auto* first = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + r.y * s->pitch) + r.x;
    const Uint32 p = *first;
    bool same = true;
    for (int y = r.y; y < r.y + r.h && same; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = r.x; x < r.x + r.w; ++x)
            if (row[x] != p) { same = false; break; }
    }
    if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
    if (same) SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return same;
}

} // namespace detail_sprites

SpriteCache::Variant* SpriteCache::rasterise(engine::Sprite sprite, File& f, const int box[4], const float* crop, int width,
                                             bool exact) {
    const std::string& path = sprite->file;
    const int natW = std::max(1, sprite->width), natH = std::max(1, sprite->height);
    SDL_Surface* surf = nullptr;
    if (f.svg) {
        const std::string text = crop ? cropSvg(f.bytes, crop, natW, natH) : std::string();
        const std::string& svg = crop ? text : f.bytes;
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        surf = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
        if (rw) SDL_RWclose(rw);
    } else {
        surf = IMG_Load(path.c_str());
    }
    if (!surf) {
        f.failed = true;
        ++stats_.failures;
        std::fprintf(stderr, "runway: cannot rasterise sprite %s: %s\n", path.c_str(), SDL_GetError());
        return nullptr;
    }
    Variant v{};
    std::copy(box, box + 4, v.crop);
    v.width = width;
    v.exact = exact;
    v.u0 = v.v0 = 0;
    v.u1 = v.v1 = 1;
    SDL_Surface* keep = surf;
    if (f.svg) {
        // Trim the transparent border: wearables are drawn on the model's
        // whole canvas, most of it empty.
        bool solid = false;
        const SDL_Rect r = detail_sprites::opaqueBounds(surf, solid);
        v.opaque = solid;
        v.flat = solid && detail_sprites::uniformColor(surf, r, v.color);
        if (r.w == 0) {
            keep = nullptr;
        } else if (r.w < surf->w || r.h < surf->h) {
            keep = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, surf->format->format);
            if (keep) {
                SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(surf, &r, keep, nullptr);
            } else {
                keep = surf;
            }
        }
        if (keep && keep != surf) {
            v.u0 = float(r.x) / surf->w;
            v.v0 = float(r.y) / surf->h;
            v.u1 = float(r.x + r.w) / surf->w;
            v.v1 = float(r.y + r.h) / surf->h;
        }
    }
    if (keep) {
        v.texture = makeTexture(keep);
        if (!v.texture) {
            if (keep != surf) SDL_FreeSurface(keep);
            SDL_FreeSurface(surf);
            f.failed = true;
            ++stats_.failures;
            std::fprintf(stderr, "runway: cannot make a texture of %s: %s\n", path.c_str(), SDL_GetError());
            return nullptr;
        }
        v.src = SDL_Rect{0, 0, keep->w, keep->h};
        v.bytes = size_t(keep->w) * size_t(keep->h) * 4;
        if (keep != surf) SDL_FreeSurface(keep);
    }
    SDL_FreeSurface(surf);
    touch(v);
    f.variants.push_back(v);
    ++stats_.rasterised;
    ++stats_.entries;
    stats_.bytes += v.bytes;
    evict();
    for (auto& x : f.variants) // evict() never drops a texture of this frame
        if (x.width == width && x.exact == exact && std::equal(x.crop, x.crop + 4, box)) return &x;
    return nullptr;
}

SpriteCache::File* SpriteCache::fileFor(engine::Sprite sprite) {
    const std::string& path = sprite->file;
    auto fit = files_.find(std::string_view(path));
    if (fit == files_.end()) fit = files_.emplace(path, File{}).first;
    File& f = fit->second;
    if (f.failed) return nullptr;
    if (!f.read) {
        f.read = true;
        f.svg = std::filesystem::path(sprite->file).extension() == ".svg";
        if (f.svg && !detail_sprites::readFile(sprite->file, f.bytes)) {
            f.failed = true;
            ++stats_.failures;
            std::fprintf(stderr, "runway: cannot read sprite %s\n", path.c_str());
            return nullptr;
        }
        if (f.svg) fixGradientUnits(f.bytes);
    }
    return &f;
}

SpriteTexture SpriteCache::textureOf(const Variant& v, const File& f, const int box[4], int natW, int natH) {
    SpriteTexture out{v.texture, v.src, v.u0, v.v0, v.u1, v.v1, v.opaque, v.flat, v.color};
    if (!f.svg) {
        // A PNG keeps its natural size; the crop box selects a part of it.
        const float kx = float(v.src.w) / natW, ky = float(v.src.h) / natH;
        out.src = SDL_Rect{int(std::lround(box[0] * kx)), int(std::lround(box[1] * ky)),
                           int(std::lround(box[2] * kx)), int(std::lround(box[3] * ky))};
    }
    return out;
}

bool SpriteCache::steadyAt(File& f, const int box[4], int exactW) {
    std::erase_if(f.seen, [&](const File::Seen& s) { return s.lastFrame + 2 < frame_; });
    File::Seen* seen = nullptr;
    for (auto& s : f.seen)
        if (s.width == exactW && std::equal(s.crop, s.crop + 4, box)) { seen = &s; break; }
    if (!seen) {
        f.seen.push_back(File::Seen{{box[0], box[1], box[2], box[3]}, exactW, frame_, 1});
        return false;
    }
    if (seen->lastFrame != frame_) {
        seen->frames = seen->lastFrame + 1 == frame_ ? seen->frames + 1 : 1;
        seen->lastFrame = frame_;
    }
    if (seen->frames < kSteadyFrames) return false;
    std::erase_if(f.seen, [&](const File::Seen& s) { return &s == seen; });
    return true;
}

std::optional<SpriteTexture> SpriteCache::get(engine::Sprite sprite, const float* crop, float screenW, float screenH) {
    if (!sprite || sprite->file.empty()) return std::nullopt;
    File* file = fileFor(sprite);
    if (!file) return std::nullopt;
    File& f = *file;
    const int natW = std::max(1, sprite->width), natH = std::max(1, sprite->height);
    int box[4] = {0, 0, natW, natH};
    const bool cropped = crop && crop[2] > 0 && crop[3] > 0;
    if (cropped) for (int i = 0; i < 4; ++i) box[i] = int(std::lround(crop[i]));
    const float* cropArg = cropped ? crop : nullptr;
    auto result = [&](const Variant& v) { return textureOf(v, f, box, natW, natH); };
    auto hit = [&](Variant& v) {
        touch(v);
        ++stats_.hits;
        return result(v);
    };
    auto sameBox = [&](const int* c) { return std::equal(c, c + 4, box); };

    if (!f.svg) {
        if (!f.variants.empty()) return hit(f.variants.front());
        Variant* v = rasterise(sprite, f, box, nullptr, 0, false);
        if (!v) return std::nullopt;
        return result(*v);
    }

    // Rasterise the region at the larger of its two on-screen scales.
    constexpr int kMaxSide = 4096;
    const double scale = std::max({double(screenW) / box[2], double(screenH) / box[3], 1e-4});
    const double limit = std::min(double(kMaxSide), kMaxSide * double(box[2]) / box[3]);
    const int exactW = std::max(1, int(std::min(limit, std::round(box[2] * scale))));
    int stepW = sizeStep(float(box[2] * scale));
    if (stepW > limit) stepW = std::max(8, int(std::floor(limit)));

    for (auto& v : f.variants)
        if (v.exact && (v.width == exactW || v.width == exactW + 1) && sameBox(v.crop)) return hit(v);
    Variant* step = nullptr;
    for (auto& v : f.variants)
        if (!v.exact && v.width == stepW && sameBox(v.crop)) { step = &v; break; }
    if (!step) {
        step = rasterise(sprite, f, box, cropArg, stepW, false);
        if (!step) return std::nullopt;
        return result(*step);
    }
    const SpriteTexture stepTexture = hit(*step);
    // A region that stays at one size gets a texture of exactly that size.
    if (exactW == stepW || !steadyAt(f, box, exactW)) return stepTexture;
    Variant* exact = rasterise(sprite, f, box, cropArg, exactW, true);
    return exact ? result(*exact) : stepTexture;
}

} // namespace platform
