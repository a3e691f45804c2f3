/*
 * Turns sprite files into SDL textures near the size they are drawn and keeps them as variants per
 * file under a byte budget. A lookup plans the widths it wants and searches the file's variants;
 * on a miss it rasterises at once or, with workers, draws another size while a job runs. Finished
 * jobs are uploaded at the start of a frame, through the same path as textures made on the spot.
 * The frame counter shields textures in use from eviction and measures how long a size has held,
 * so beginFrame() must run before each frame's lookups.
 */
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

// An empty file counts as a failure too, so fileForPath() marks it failed instead of passing on a
// text with nothing to rasterise.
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
    // The pointer leads into attrs and lasts only as long as this object. The first of two
    // attributes with the same name wins, and null means there is none.
    const std::string* get(std::string_view n) const {
        for (auto& a : attrs) if (a.name == n) return &a.value;
        return nullptr;
    }
};

// Scans name and value pairs up to the tag's end. For <svg width="10"> begin is 0, end is 15 (the
// index of '>') and attrs holds width with 10. Without a root tag, or when the tag never ends,
// begin stays npos, which cropSvg() tests for.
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
                // The value runs to the same kind of quote that opened it, so a '>' or the other
                // quote inside it does not end the tag early.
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

// Four significant digits without trailing zeros: 33.3333 becomes 33.33 and 100 stays 100.
std::string num(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.4g", v);
    return buf;
}

// Accepts a sign, digits and dots only, so values such as 50% or 1e-3 are refused and
// fixGradientUnits() leaves them as written. A lone sign or dot is refused because a digit is
// needed.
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

// Edits the text in place: x2="1" becomes x2="100%" and cx="0.5" becomes cx="50%".
void SpriteCache::fixGradientUnits(std::string& svg) {
    static const char* const kTags[] = {"<linearGradient", "<radialGradient"};
    static const char* const kCoords[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};
    for (const char* tagName : kTags) {
        for (size_t p = svg.find(tagName); p != std::string::npos; p = svg.find(tagName, p + 1)) {
            const size_t end = svg.find('>', p);
            if (end == std::string::npos) return;
            std::string tag = svg.substr(p, end - p);
            // Coordinates in user space are lengths in the drawing, not fractions, so turning them
            // into percentages would move the gradient.
            if (tag.find("userSpaceOnUse") != std::string::npos) continue;
            bool changed = false;
            for (const char* name : kCoords) {
                // The leading space makes the name match whole: without it the search for r= would
                // also hit the end of fr=.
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
            // The tag still starts at p after its length changes, so the outer search can go on
            // from p + 1.
            if (changed) svg.replace(p, end - p, tag);
        }
    }
}

// Only the root tag is rewritten; the drawing itself stays and the new view box hides what lies
// outside. With w = 200, h = 100, a view box of 0 0 400 200 and the crop 50, 10, 100, 40, kx and
// ky are 2, so the result has width 100, height 40 and the view box 100 20 200 80.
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
        // A view box that does not parse, or has no positive size, is ignored, and the natural
        // size set above stands in for it.
        if (in >> a >> b >> c >> e && c > 0 && e > 0) { vx = a; vy = b; vw = c; vh = e; }
    }
    const double kx = vw / w, ky = vh / h;
    std::string tag = "<svg";
    for (auto& a : root.attrs) {
        // These four are written anew below; copying them as well would give the tag duplicate
        // attributes, which XML forbids.
        if (a.name == "width" || a.name == "height" || a.name == "viewBox" || a.name == "preserveAspectRatio") continue;
        tag += " " + a.name + "=\"" + a.value + "\"";
    }
    // With no aspect ratio to preserve, the crop box fills the picture edge to edge, so no margin
    // appears when kx and ky differ.
    tag += " width=\"" + d::num(crop[2]) + "\" height=\"" + d::num(crop[3]) + "\" viewBox=\"" +
           d::num(vx + crop[0] * kx) + " " + d::num(vy + crop[1] * ky) + " " + d::num(crop[2] * kx) + " " +
           d::num(crop[3] * ky) + "\" preserveAspectRatio=\"none\"";
    // root.end points at the closing '>' or '/>', so the rest of the text brings the end of the
    // tag with it.
    return svg.substr(0, root.begin) + tag + svg.substr(root.end);
}

// The small slack keeps float noise from costing a whole step: 64.0005 gives 64, not 72. Above 256
// the step is a 16th of the largest power of two that fits: 300 has step 16 and gives 304, 1000
// has step 32 and gives 1024.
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

// The renderer must outlive the cache, because clear() destroys textures that belong to it.
// Surfaces the workers made that never became textures are still owned by finished_ and are freed
// here.
SpriteCache::~SpriteCache() {
    pool_.reset(); // the workers stop first
    for (auto& d : finished_)
        if (d.surface) SDL_FreeSurface(d.surface);
    clear();
}

// File entries keep their text and their failed mark, so later lookups rasterise again without
// reading the file, and a broken file is not retried. Textures handed out by get() before this are
// invalid afterwards.
void SpriteCache::clear() {
    for (auto& [path, f] : files_) {
        for (auto& v : f.variants) SDL_DestroyTexture(v.texture);
        f.variants.clear();
    }
    stats_.bytes = 0;
    stats_.entries = 0;
}

// The surface stays with the caller. Linear scaling matters because a texture is often drawn at a
// size other than its own.
SDL_Texture* SpriteCache::makeTexture(SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(renderer_, s);
    if (!t) return nullptr;
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// The frame number protects the variant from evict(); the ever-growing stamp orders uses within
// one frame as well.
void SpriteCache::touch(Variant& v) {
    v.lastFrame = frame_;
    v.lastUse = ++useStamp_;
}

// Each round scans all variants for the smallest use stamp outside the current frame. Erasing
// shifts the rest of that file's vector, so Variant pointers held across a call can go stale.
// Memory may stay above the budget when one frame needs more than that.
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
    // The scan below reads 32-bit pixels only. A surface without alpha is solid as a whole; one
    // with alpha in another layout is reported whole and not solid, which costs a trim but draws
    // correctly.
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
        // Each row is searched inwards from both ends, so the pixels between are not read in this
        // pass. Visible pixels in columns 10 to 19 and rows 5 to 6 give the box 10, 5, 10, 2.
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
    // A second pass inside the final box, since the box is not known until all rows are seen. It
    // stops at the first pixel whose alpha is not full.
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
    // An empty box has no first pixel to compare with, so it must be refused before the read
    // below.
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

// Static and free of cache state, so workers can run it beside the frame loop. The caller owns the
// returned surface.
SpriteCache::Raster SpriteCache::rasteriseSvg(const std::string& svgText, const float* crop, int natW, int natH, int width) {
    Raster out;
    const std::string text = crop ? cropSvg(svgText, crop, natW, natH) : std::string();
    const std::string& svg = crop ? text : svgText;
    // The stream reads the string's memory directly, so svg, and text behind it, must live until
    // the stream is closed.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
    // Height 0 lets SDL_image derive the height from the drawing's aspect ratio. The call does not
    // close the stream, hence the close below.
    SDL_Surface* surf = rw ? IMG_LoadSizedSVG_RW(rw, width, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surf) {
        out.error = SDL_GetError();
        return out;
    }
    out.ok = true;
    // Trim the transparent border: wearables are drawn on the model's whole
    // canvas, most of it empty.
    bool solid = false;
    const SDL_Rect r = detail_sprites::opaqueBounds(surf, solid);
    out.opaque = solid;
    out.flat = solid && detail_sprites::uniformColor(surf, r, out.color);
    // The result is still ok, with a null surface: addVariant() stores it as a variant of zero
    // bytes, so an empty region is not rasterised again at each lookup.
    if (r.w == 0) {
        SDL_FreeSurface(surf);
        return out; // fully transparent: nothing to draw
    }
    SDL_Surface* keep = surf;
    if (r.w < surf->w || r.h < surf->h) {
        keep = SDL_CreateRGBSurfaceWithFormat(0, r.w, r.h, 32, surf->format->format);
        if (keep) {
            // Without this the blit would blend into the empty target and alter the colours of
            // half-transparent pixels; now colour and alpha are copied as they are.
            SDL_SetSurfaceBlendMode(surf, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surf, &r, keep, nullptr);
            // The fractions tell where the kept box lay: in a 200 × 400 raster the box 50, 100,
            // 100, 200 gives 0.25, 0.25, 0.75, 0.75.
            out.u0 = float(r.x) / surf->w;
            out.v0 = float(r.y) / surf->h;
            out.u1 = float(r.x + r.w) / surf->w;
            out.v1 = float(r.y + r.h) / surf->h;
            SDL_FreeSurface(surf);
        } else {
            keep = surf;
        }
    }
    out.surface = keep;
    return out;
}

// Takes over raster.surface and frees it whether or not the upload works. The returned pointer
// holds only until f.variants next grows or shrinks.
SpriteCache::Variant* SpriteCache::addVariant(const std::string& path, File& f, const int box[4], int width, bool exact,
                                              Raster& raster) {
    Variant v{};
    std::copy(box, box + 4, v.crop);
    v.width = width;
    v.exact = exact;
    v.u0 = raster.u0;
    v.v0 = raster.v0;
    v.u1 = raster.u1;
    v.v1 = raster.v1;
    v.opaque = raster.opaque;
    v.flat = raster.flat;
    v.color = raster.color;
    if (raster.surface) {
        v.texture = makeTexture(raster.surface);
        v.src = SDL_Rect{0, 0, raster.surface->w, raster.surface->h};
        v.bytes = size_t(raster.surface->w) * size_t(raster.surface->h) * 4;
        SDL_FreeSurface(raster.surface);
        raster.surface = nullptr;
        if (!v.texture) {
            // The mark makes fileForPath() return null from now on, so the message is not repeated
            // every frame.
            f.failed = true;
            ++stats_.failures;
            std::fprintf(stderr, "runway: cannot make a texture of %s: %s\n", path.c_str(), SDL_GetError());
            return nullptr;
        }
    }
    // Must come before evict(), or the new texture could be the one dropped.
    touch(v);
    f.variants.push_back(v);
    ++stats_.rasterised;
    ++stats_.entries;
    stats_.bytes += v.bytes;
    // This may erase older variants of the same file and shift the new one, so it is looked up
    // again below instead of taken from the back.
    evict();
    for (auto& x : f.variants) // evict() never drops a texture of this frame
        if (x.width == width && x.exact == exact && std::equal(x.crop, x.crop + 4, box)) return &x;
    return nullptr;
}

// The crop and width matter for an SVG alone. Another image is loaded whole, untrimmed, and
// textureOf() picks the part to draw.
SpriteCache::Variant* SpriteCache::rasterise(engine::Sprite sprite, File& f, const int box[4], const float* crop, int width,
                                             bool exact) {
    const std::string& path = sprite->file;
    const int natW = std::max(1, sprite->width), natH = std::max(1, sprite->height);
    Raster raster;
    if (f.svg) {
        raster = rasteriseSvg(f.bytes, crop, natW, natH, width);
    } else if (SDL_Surface* png = IMG_Load(path.c_str())) {
        raster.ok = true;
        raster.surface = png;
    } else {
        raster.error = SDL_GetError();
    }
    if (!raster.ok) {
        f.failed = true;
        ++stats_.failures;
        std::fprintf(stderr, "runway: cannot rasterise sprite %s: %s\n", path.c_str(), raster.error.c_str());
        return nullptr;
    }
    return addVariant(path, f, box, width, exact, raster);
}

SpriteCache::File* SpriteCache::fileFor(engine::Sprite sprite) { return fileForPath(sprite->file); }

// The map does not move its entries when it grows, so the returned pointer survives later
// insertions.
SpriteCache::File* SpriteCache::fileForPath(const std::string& path) {
    auto fit = files_.find(std::string_view(path));
    if (fit == files_.end()) fit = files_.emplace(path, File{}).first;
    File& f = fit->second;
    if (f.failed) return nullptr;
    if (!f.read) {
        // Set before the read, so each file is read once at most, whatever the outcome.
        f.read = true;
        f.svg = std::filesystem::path(path).extension() == ".svg";
        if (f.svg && !detail_sprites::readFile(path, f.bytes)) {
            f.failed = true;
            ++stats_.failures;
            std::fprintf(stderr, "runway: cannot read sprite %s\n", path.c_str());
            return nullptr;
        }
        // Done once on the stored text, so all later crops and sizes start from the corrected
        // gradients.
        if (f.svg) fixGradientUnits(f.bytes);
    }
    return &f;
}

SpriteTexture SpriteCache::textureOf(const Variant& v, const File& f, const int box[4], int natW, int natH) {
    SpriteTexture out{v.texture, v.src, v.u0, v.v0, v.u1, v.v1, v.opaque, v.flat, v.color};
    if (!f.svg) {
        // A PNG keeps its natural size; the crop box selects a part of it.
        const float kx = float(v.src.w) / natW, ky = float(v.src.h) / natH;
        // With a natural size of 100 × 50 and a file of 200 × 100 pixels, both factors are 2 and
        // the box 10, 5, 40, 20 selects 20, 10, 80, 40.
        out.src = SDL_Rect{int(std::lround(box[0] * kx)), int(std::lround(box[1] * ky)),
                           int(std::lround(box[2] * kx)), int(std::lround(box[3] * ky))};
    }
    return out;
}

bool SpriteCache::steadyAt(File& f, const int box[4], int exactW) {
    // Forgets sizes no longer drawn, so an animated scale does not pile up entries: one last seen
    // in frame 10 survives frame 12 and goes in frame 13.
    std::erase_if(f.seen, [&](const File::Seen& s) { return s.lastFrame + 2 < frame_; });
    File::Seen* seen = nullptr;
    for (auto& s : f.seen)
        if (s.width == exactW && std::equal(s.crop, s.crop + 4, box)) { seen = &s; break; }
    if (!seen) {
        f.seen.push_back(File::Seen{{box[0], box[1], box[2], box[3]}, exactW, frame_, 1});
        return false;
    }
    if (seen->lastFrame != frame_) {
        // Several draws in one frame count once, and a skipped frame restarts the count at 1. With
        // kSteadyFrames at 6, a region drawn in frames 10 to 15 is steady in frame 15.
        seen->frames = seen->lastFrame + 1 == frame_ ? seen->frames + 1 : 1;
        seen->lastFrame = frame_;
    }
    if (seen->frames < kSteadyFrames) return false;
    // Removing the entry makes true a one-time answer; the next one takes a full run of frames
    // again.
    std::erase_if(f.seen, [&](const File::Seen& s) { return &s == seen; });
    return true;
}

// A 100 × 200 sprite shown at 50 × 120 has scales 0.5 and 0.6; the larger gives exactW 60 and
// stepW 64.
SpriteCache::Plan SpriteCache::plan(int natW, int natH, const float* crop, float screenW, float screenH) {
    Plan p{{0, 0, natW, natH}, crop && crop[2] > 0 && crop[3] > 0, 0, 0};
    // Whole numbers let boxes be compared exactly when a variant is looked up.
    if (p.cropped) for (int i = 0; i < 4; ++i) p.box[i] = int(std::lround(crop[i]));
    // Rasterise the region at the larger of its two on-screen scales.
    constexpr int kMaxSide = 4096;
    const double scale = std::max({double(screenW) / p.box[2], double(screenH) / p.box[3], 1e-4});
    // Caps the width so that the height stays within kMaxSide too: a box of 100 × 400 allows 1024
    // wide, which is 4096 high.
    const double limit = std::min(double(kMaxSide), kMaxSide * double(p.box[2]) / p.box[3]);
    p.exactW = std::max(1, int(std::min(limit, std::round(p.box[2] * scale))));
    p.stepW = sizeStep(float(p.box[2] * scale));
    // Rounding up to a step can pass the limit, so the limit itself is used, but no less than 8.
    if (p.stepW > limit) p.stepW = std::max(8, int(std::floor(limit)));
    return p;
}

std::optional<RasterJob> SpriteCache::warmJob(engine::Sprite sprite, const float* crop, float screenW, float screenH) {
    if (!sprite || sprite->file.empty() || std::filesystem::path(sprite->file).extension() != ".svg") return std::nullopt;
    // Regions of half a pixel or less both ways are skipped. The negated form also turns away
    // sizes that are not numbers.
    if (!(screenW > 0.5f || screenH > 0.5f)) return std::nullopt;
    const int natW = std::max(1, sprite->width), natH = std::max(1, sprite->height);
    // The same plan as in get(), so the box and width match what a later lookup searches for.
    const Plan p = plan(natW, natH, crop, screenW, screenH);
    RasterJob job;
    job.file = sprite->file;
    job.natW = natW;
    job.natH = natH;
    std::copy(p.box, p.box + 4, job.box);
    job.cropped = p.cropped;
    if (p.cropped) std::copy(crop, crop + 4, job.crop);
    job.width = p.stepW;
    return job;
}

void SpriteCache::startWorkers(int threads) {
    // A second call changes nothing, not even the number of threads.
    if (!pool_) pool_ = std::make_unique<RasterPool>(threads > 0 ? threads : RasterPool::defaultThreads());
}

void SpriteCache::post(std::function<void(RasterPool&)> task) {
    if (pool_) pool_->post(std::move(task));
}

size_t SpriteCache::warming() const { return (pool_ ? pool_->outstanding() : 0) + finished_.size(); }

void SpriteCache::beginFrame() {
    // Advanced before adopting, so that textures used only in the last frame can make room for the
    // new ones.
    ++frame_;
    if (pool_) adoptFinished();
}

// Needs pool_, which the callers check, and a non-null crop when p.cropped is set. The job holds
// its own copies and does not refer to the sprite.
void SpriteCache::request(engine::Sprite sprite, const Plan& p, const float* crop, int width, bool exact) {
    RasterJob job;
    job.file = sprite->file;
    job.natW = std::max(1, sprite->width);
    job.natH = std::max(1, sprite->height);
    std::copy(p.box, p.box + 4, job.box);
    job.cropped = p.cropped;
    if (p.cropped) std::copy(crop, crop + 4, job.crop);
    job.width = width;
    job.exact = exact;
    pool_->submit(std::move(job));
}

void SpriteCache::adoptFinished() {
    pool_->take(finished_);
    if (finished_.empty()) return;
    // Uploads are cheap next to rasterising, but many at once still make a
    // long frame: a few milliseconds' worth a frame, the rest the next.
    const Uint64 start = SDL_GetPerformanceCounter();
    // Three thousandths of a second in counter ticks: at 1,000,000 ticks a second, 3000.
    const Uint64 budget = SDL_GetPerformanceFrequency() * 3 / 1000;
    size_t used = 0;
    for (; used < finished_.size(); ++used) {
        // The first region is taken whatever the time, so the queue shrinks every frame.
        if (used > 0 && SDL_GetPerformanceCounter() - start > budget) break;
        RasterDone& d = finished_[used];
        pool_->forget(d.job.key());
        File* f = d.ok ? fileForPath(d.job.file) : nullptr;
        const bool have = f && std::any_of(f->variants.begin(), f->variants.end(), [&](const Variant& v) {
            return v.width == d.job.width && v.exact == d.job.exact && std::equal(v.crop, v.crop + 4, d.job.box);
        });
        if (!f || have) { // unreadable (the frame loop will say so when it needs it), or made meanwhile
            if (d.surface) SDL_FreeSurface(d.surface);
            continue;
        }
        Raster r;
        r.ok = true;
        r.surface = d.surface;
        r.u0 = d.u0;
        r.v0 = d.v0;
        r.u1 = d.u1;
        r.v1 = d.v1;
        r.opaque = d.opaque;
        r.flat = d.flat;
        r.color = d.color;
        if (Variant* v = addVariant(d.job.file, *f, d.job.box, d.job.width, d.job.exact, r)) {
            v->lastFrame = 0; // made ahead: not in use yet, so it may go first
            ++stats_.madeByWorkers;
        }
    }
    // The surfaces of these entries are already freed, so they must leave the list before the
    // destructor frees what remains in it. Regions past the time limit stay for the next frame.
    finished_.erase(finished_.begin(), finished_.begin() + long(used));
}

std::optional<SpriteTexture> SpriteCache::get(engine::Sprite sprite, const float* crop, float screenW, float screenH) {
    if (!sprite || sprite->file.empty()) return std::nullopt;
    File* file = fileFor(sprite);
    if (!file) return std::nullopt;
    File& f = *file;
    const int natW = std::max(1, sprite->width), natH = std::max(1, sprite->height);
    const Plan p = plan(natW, natH, crop, screenW, screenH);
    const int* box = p.box;
    const float* cropArg = p.cropped ? crop : nullptr;
    auto result = [&](const Variant& v) { return textureOf(v, f, box, natW, natH); };
    auto hit = [&](Variant& v) {
        touch(v);
        ++stats_.hits;
        return result(v);
    };
    auto sameBox = [&](const int* c) { return std::equal(c, c + 4, box); };

    if (!f.svg) {
        // Such a file has one variant for all crops and sizes, so neither needs comparing.
        if (!f.variants.empty()) return hit(f.variants.front());
        Variant* v = rasterise(sprite, f, box, nullptr, 0, false);
        if (!v) return std::nullopt;
        return result(*v);
    }

    const int exactW = p.exactW, stepW = p.stepW;
    // A texture one pixel wider also serves, so a width wavering between 99 and 100 keeps using
    // the one made at 100.
    for (auto& v : f.variants)
        if (v.exact && (v.width == exactW || v.width == exactW + 1) && sameBox(v.crop)) return hit(v);
    Variant* step = nullptr;
    for (auto& v : f.variants)
        if (!v.exact && v.width == stepW && sameBox(v.crop)) { step = &v; break; }
    if (!step && pool_) {
        // Drawn from the nearest texture of the region it has (the smallest
        // at least as large, else the largest) while the workers make the
        // size step; one at most twice as large serves as it is.
        Variant* near = nullptr;
        // For a step of 104 and widths 64, 96, 200 and 160 this settles on 160. It is within twice
        // the step, so no job is requested below; 240 would be too large and 96 too small.
        for (auto& v : f.variants) {
            if (!sameBox(v.crop)) continue;
            const bool larger = v.width >= stepW;
            if (!near || (larger && (near->width < stepW || v.width < near->width)) ||
                (!larger && near->width < stepW && v.width > near->width))
                near = &v;
        }
        if (near) {
            if (near->width < stepW || near->width > 2 * stepW) request(sprite, p, cropArg, stepW, false);
            if (exactW != stepW && steadyAt(f, box, exactW)) request(sprite, p, cropArg, exactW, true);
            ++stats_.standIns;
            return hit(*near);
        }
    }
    if (!step) {
        // Nothing of this region can be shown yet, so it is made here even when there are workers.
        step = rasterise(sprite, f, box, cropArg, stepW, false);
        if (!step) return std::nullopt;
        return result(*step);
    }
    // Copied out by value now, because rasterise() below may move the variants and leave step
    // dangling. The hit also marks the texture as used this frame, so evict() spares it.
    const SpriteTexture stepTexture = hit(*step);
    // A region that stays at one size gets a texture of exactly that size.
    if (exactW == stepW || !steadyAt(f, box, exactW)) return stepTexture;
    if (pool_) {
        request(sprite, p, cropArg, exactW, true);
        return stepTexture;
    }
    Variant* exact = rasterise(sprite, f, box, cropArg, exactW, true);
    // If the exact texture cannot be made, the size step drawn so far still serves this frame.
    return exact ? result(*exact) : stepTexture;
}

} // namespace platform
