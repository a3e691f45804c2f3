/*
 * Turns a frame's draw list into SDL render calls inside a centred picture with bars around it. A
 * frame starts the sprite and text caches' frames, paints bars and background, walks the items in
 * list order and ends with the focus ring. The item drawers work out a local rectangle, a texture
 * and a colour, then hand them to drawQuad, which maps the rectangle through the item's matrix and
 * the letterbox to output pixels. The clip, the item being drawn and the ring's quad are kept as
 * members between these steps, so the ring target has to be set before the items are drawn.
 */
#include "platform/renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/object.hpp"
#include "engine/scene.hpp"
#include "engine/services/ads.hpp"
#include "platform/focus_ring.hpp"

namespace platform {

namespace detail_renderer {

/// Clips a convex polygon (at most 8 vertices after clipping a quad) to an
/// axis-aligned rectangle, interpolating texture coordinates; returns the count.
int clipToRect(SDL_Vertex* poly, int n, float x0, float y0, float x1, float y1) {
    // Cuts the polygon against one side: corners inside are kept, and an edge that crosses the
    // bound gains a new vertex at the crossing. A convex polygon grows by at most one vertex per
    // cut, so a quad ends with at most 4 + 4 = 8.
    auto clipEdge = [](SDL_Vertex* in, int count, SDL_Vertex* out, int axis, float bound, bool keepBelow) {
        int m = 0;
        auto coord = [axis](const SDL_Vertex& v) { return axis == 0 ? v.position.x : v.position.y; };
        auto inside = [&](const SDL_Vertex& v) { return keepBelow ? coord(v) <= bound : coord(v) >= bound; };
        for (int i = 0; i < count; ++i) {
            const SDL_Vertex& a = in[i];
            const SDL_Vertex& b = in[(i + 1) % count];
            const bool ia = inside(a), ib = inside(b);
            if (ia) out[m++] = a;
            if (ia != ib) {
                // One end is inside and the other is not, so the two coordinates differ and the
                // division cannot be by zero. With the bound at 0, a at -10 and b at 30, t is 10 /
                // 40 = 0.25, and the texture coordinates move by the same quarter.
                const float t = (bound - coord(a)) / (coord(b) - coord(a));
                SDL_Vertex v = a;
                v.position.x = a.position.x + (b.position.x - a.position.x) * t;
                v.position.y = a.position.y + (b.position.y - a.position.y) * t;
                v.tex_coord.x = a.tex_coord.x + (b.tex_coord.x - a.tex_coord.x) * t;
                v.tex_coord.y = a.tex_coord.y + (b.tex_coord.y - a.tex_coord.y) * t;
                out[m++] = v;
            }
        }
        return m;
    };
    // The passes alternate between poly and tmp, so poly must have room for 8 vertices too,
    // whatever n is. Four passes, an even number, leave the result in the caller's array.
    SDL_Vertex tmp[8];
    n = clipEdge(poly, n, tmp, 0, x0, false);
    n = clipEdge(tmp, n, poly, 0, x1, true);
    n = clipEdge(poly, n, tmp, 1, y0, false);
    n = clipEdge(tmp, n, poly, 1, y1, true);
    return n;
}


Uint8 byte(float v) { return Uint8(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

SDL_Color toSdl(const engine::Color& c, float alpha) { return {byte(c.r), byte(c.g), byte(c.b), byte(c.a * alpha)}; }

SDL_Texture* makeDisc(SDL_Renderer* r, int n) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, n, n, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    const float c = (n - 1) / 2.f, radius = n / 2.f - 0.5f;
    for (int y = 0; y < n; ++y) {
        // The pitch is in bytes and may exceed 4 * n, so the row address is worked out on a byte
        // pointer before the cast.
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < n; ++x) {
            const float d = std::hypot(x - c, y - c);
            const Uint32 a = Uint32(std::lround(std::clamp(radius - d + 0.5f, 0.f, 1.f) * 255));
            row[x] = (a << 24) | 0x00ffffffu;
        }
    }
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

/// A flat texture's colour under a tint: what blitting it would give.
SDL_Color tinted(SDL_Color tint, SDL_Color flat) {
    // Adding 127 before dividing rounds to nearest, and 255 stays neutral: 255 times b gives b
    // back exactly.
    auto mul = [](Uint8 a, Uint8 b) { return Uint8((unsigned(a) * b + 127) / 255); };
    return {mul(tint.r, flat.r), mul(tint.g, flat.g), mul(tint.b, flat.b), mul(tint.a, flat.a)};
}

// Rounds outwards, so a box with fractional edges is covered in full: x = 10.4 and w = 100 give
// columns 10 to 111, a width of 101. The bars, the background and the item clips share this
// rectangle and therefore meet without a gap.
SDL_Rect pictureRect(const Letterbox& box) {
    const int x0 = int(std::floor(box.x)), y0 = int(std::floor(box.y));
    const int x1 = int(std::ceil(box.x + box.w)), y1 = int(std::ceil(box.y + box.h));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace detail_renderer

// ---------------------------------------------------------------- letterbox

Letterbox Letterbox::fit(float outW, float outH) {
    const float aspect = engine::Engine::kWorldWidth / engine::Engine::kWorldHeight; // 9:16
    Letterbox b;
    // An output without area gives the all-zero box, which toCanvas checks for before it divides.
    if (outW <= 0 || outH <= 0) return b;
    // Whole pixels, so the picture's edges are crisp and the bars meet it exactly.
    outW = std::round(outW);
    outH = std::round(outH);
    // An output wider than 9:16 is limited by its height, otherwise by its width. For 1920 × 1080
    // the height is 1080 and the width 607.5, rounded to 608, which puts x at 656.
    if (outW / outH > aspect) { b.h = outH; b.w = std::min(outW, std::round(outH * aspect)); }
    else { b.w = outW; b.h = std::min(outH, std::round(outW / aspect)); }
    // Flooring keeps the origin on a whole pixel; when the space left is odd, the extra pixel goes
    // to the right or bottom bar.
    b.x = std::floor((outW - b.w) / 2);
    b.y = std::floor((outH - b.h) / 2);
    return b;
}

// Output y runs down and canvas y runs up, hence the minus sign. With the picture at x = 656 and
// 608 wide, pixel 656 gives -0.5 of the canvas width and pixel 960 gives 0. Positions in the bars
// are not clamped and come out beyond the canvas edges.
engine::Vec2 Letterbox::toCanvas(float px, float py) const {
    if (w <= 0 || h <= 0) return {0, 0};
    return {(px - x - w / 2) / w * engine::Engine::kCanvasWidth, -(py - y - h / 2) / h * engine::Engine::kCanvasHeight};
}

engine::Vec2 Letterbox::fromCanvas(engine::Vec2 c) const {
    return {x + w / 2 + c.x / engine::Engine::kCanvasWidth * w, y + h / 2 - c.y / engine::Engine::kCanvasHeight * h};
}

// One scale, taken from the picture's height, serves both axes, so shapes keep their proportions
// even where the width was rounded.
engine::Vec2 Letterbox::fromWorld(engine::Vec3 p) const {
    const float k = pixelsPerUnit();
    return {x + w / 2 + p.x * k, y + h / 2 - p.y * k};
}

// ---------------------------------------------------------------- renderer

Renderer::Renderer(SDL_Renderer* renderer, RendererOptions options)
    : r_(renderer), opts_(options), sprites_(renderer, options.spriteBytes), texts_(renderer, options.textBytes) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

// The discs are owned here but the SDL_Renderer is not. It has to outlive this object, because
// destroying an SDL renderer also frees its textures.
Renderer::~Renderer() {
    for (auto& [d, t] : discs_) SDL_DestroyTexture(t);
}

// The returned texture stays owned by the map and is valid until a later call empties it, so
// callers use it at once and do not store it. Diameters above 512 share the 512 disc, and a disc
// that could not be made is not remembered, so the next call tries again.
SDL_Texture* Renderer::disc(int diameter) {
    diameter = std::clamp(diameter, 2, 512);
    if (auto it = discs_.find(diameter); it != discs_.end()) return it->second;
    if (discs_.size() > 64) { // many sizes: keep the memory bounded
        for (auto& [d, t] : discs_) SDL_DestroyTexture(t);
        discs_.clear();
    }
    SDL_Texture* t = detail_renderer::makeDisc(r_, diameter);
    if (t) discs_[diameter] = t;
    return t;
}

// Remembers the clip last set, to skip SDL calls when consecutive items share one and to let
// record() cut its boxes to it. Clip changes made on the SDL renderer directly would leave clipOn_
// and clip_ out of step, so changes here go through this method.
void Renderer::setClip(const SDL_Rect* rect) {
    if (!rect) {
        if (clipOn_) SDL_RenderSetClipRect(r_, nullptr);
        clipOn_ = false;
        return;
    }
    if (clipOn_ && rect->x == clip_.x && rect->y == clip_.y && rect->w == clip_.w && rect->h == clip_.h) return;
    SDL_RenderSetClipRect(r_, rect);
    clip_ = *rect;
    clipOn_ = true;
}

void Renderer::fillRect(const SDL_FRect& rect, SDL_Color c) {
    SDL_SetRenderDrawBlendMode(r_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(r_, &rect);
}

void Renderer::fillCircle(float cx, float cy, float radius, SDL_Color c) {
    if (radius <= 0) return;
    // The diameter is rounded to a whole number and the target placed on whole pixels, so a disc
    // up to 512 is copied without scaling: a radius of 10.3 uses the 21 pixel disc.
    const int d = std::max(2, int(std::lround(2 * radius)));
    SDL_Texture* t = disc(d);
    if (!t) return;
    // Colour and alpha mods stay on the texture, which is shared by other draws of the same
    // diameter, so they are set before every copy.
    SDL_SetTextureColorMod(t, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t, c.a);
    const SDL_FRect dst{std::round(cx - d / 2.f), std::round(cy - d / 2.f), float(d), float(d)};
    SDL_RenderCopyF(r_, t, nullptr, &dst);
}

void Renderer::drawText(const std::string& text, float cx, float cy, float px, SDL_Color c, bool bold) {
    const TextTexture* t = texts_.get(text, std::max(1, int(std::lround(px))), bold);
    if (!t) return;
    SDL_SetTextureColorMod(t->texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(t->texture, c.a);
    const SDL_FRect dst{std::round(cx - t->w / 2.f), std::round(cy - t->h / 2.f), float(t->w), float(t->h)};
    SDL_RenderCopyF(r_, t->texture, nullptr, &dst);
}

// u and v are fractions of the untrimmed region, and a flip mirrors the u range as well. For a
// quad from x = -1 to 1 with u from 0.25 to 0.5, the result spans -0.5 to 0; flipped, u becomes
// 0.5 to 0.75 and it spans 0 to 0.5.
Renderer::Quad Renderer::covered(Quad q, const SpriteTexture& t, bool flipX) {
    float u0 = t.u0, u1 = t.u1;
    if (flipX) { u0 = 1 - t.u1; u1 = 1 - t.u0; }
    const float w = q.x1 - q.x0, h = q.y1 - q.y0;
    return {q.x0 + w * u0, q.y1 - h * t.v1, q.x0 + w * u1, q.y1 - h * t.v0};
}

void Renderer::drawQuad(SDL_Texture* tex, SDL_Rect src, const engine::Affine& m, Quad q, SDL_Color c, bool flipX,
                        const Letterbox& box, bool opaque) {
    // A fully transparent quad leaves here, before the ring, the count and the recording, so it
    // has no effect on any of them.
    if (c.a == 0) return;
    // The first quad of the focused object wins; later ones, such as further particles, leave the
    // ring where it is. The matrix and local quad are kept rather than screen corners, since the
    // ring is drawn after the items with the same mapping.
    if (drawing_ && drawing_ == ringTarget_ && !ringFound_) { // the ring goes round what shows of it
        ringFound_ = true;
        ringM_ = m;
        ringQ_ = q;
    }
    auto at = [&](float lx, float ly) { return box.fromWorld(m.apply({lx, ly, 0})); };
    const engine::Vec2 tl = at(q.x0, q.y1), tr = at(q.x1, q.y1), br = at(q.x1, q.y0), bl = at(q.x0, q.y0);
    // The cross product of two edges is the area in square pixels. Writing the test as a negated
    // comparison also turns away NaN from a broken matrix.
    const float area = std::fabs((tr.x - tl.x) * (bl.y - tl.y) - (tr.y - tl.y) * (bl.x - tl.x));
    if (!(area > 1e-3f)) return; // zero scale, or nothing of it on screen
    ++drawn_;
    if (recordDrawn_) record(tl, tr, br, bl);
    // Upright quads land here, and so do mirrored ones and half turns. A quarter turn does not,
    // because its top edge runs vertically on screen.
    const bool axisAligned = std::fabs(tl.y - tr.y) < 0.01f && std::fabs(tl.x - bl.x) < 0.01f;
    if (axisAligned) {
        SDL_FRect dst{std::min(tl.x, br.x), std::min(tl.y, br.y), std::fabs(br.x - tl.x), std::fabs(br.y - tl.y)};
        // For example, a target 99.4 wide at x = 10.5 with a 100 pixel source moves to 10.2,
        // rounds to 10 and is drawn 100 wide, so its centre stays within about half a pixel.
        if (tex && std::fabs(dst.w - float(src.w)) <= 1.01f && std::fabs(dst.h - float(src.h)) <= 1.01f) {
            // Within a pixel of the texture's size: draw it 1:1 on whole pixels,
            // which is sharper and a plain blit rather than a stretch.
            dst.x = std::round(dst.x + (dst.w - float(src.w)) / 2);
            dst.y = std::round(dst.y + (dst.h - float(src.h)) / 2);
            dst.w = float(src.w);
            dst.h = float(src.h);
        }
        if (!tex) {
            fillRect(dst, c);
            return;
        }
        int flip = SDL_FLIP_NONE;
        // The matrix can mirror the quad and so can flipX; the comparison makes two mirrors cancel
        // out. Local top-left landing right of bottom-right is what shows a mirror in the matrix.
        if ((tl.x > br.x) != flipX) flip |= SDL_FLIP_HORIZONTAL;
        if (tl.y > br.y) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        // An opaque texture drawn fully opaque is copied, not blended.
        SDL_SetTextureBlendMode(tex, opaque && c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        if (flip == SDL_FLIP_NONE) SDL_RenderCopyF(r_, tex, &src, &dst);
        else SDL_RenderCopyExF(r_, tex, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
        return;
    }
    // Rotated without skew: a rotated copy. SDL's software renderer crashes on
    // some large textured triangles, so geometry is kept for skewed quads.
    const float ex = tr.x - tl.x, ey = tr.y - tl.y, fx = bl.x - tl.x, fy = bl.y - tl.y;
    const float w = std::hypot(ex, ey), h = std::hypot(fx, fy);
    // The dot product of the two edges is zero at a right angle; scaling the limit by w * h makes
    // the test depend on the angle and not on the size. Flat colours without a texture go on to
    // the geometry path, as there is nothing for SDL to copy.
    if (tex && std::fabs(ex * fx + ey * fy) <= 1e-3f * w * h) {
        const float angle = std::atan2(ey, ex) * 180.f / 3.14159265f;
        // Which way "down" points relative to "right" tells a mirror image.
        const bool mirrored = ex * fy - ey * fx < 0;
        // SDL turns the target about its centre when no pivot is given, so the unrotated rectangle
        // is placed around the midpoint of the diagonal.
        const SDL_FRect dst{(tl.x + br.x) / 2 - w / 2, (tl.y + br.y) / 2 - h / 2, w, h};
        int flip = SDL_FLIP_NONE;
        if (flipX) flip |= SDL_FLIP_HORIZONTAL;
        // The angle already follows the top edge, so a mirror is left as an up-down flip. A scale
        // of (-1, 1) turned by 30 degrees, say, becomes a half turn more plus this flip, which
        // together mirror left to right.
        if (mirrored) flip |= SDL_FLIP_VERTICAL;
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND); // edges are blended
        SDL_RenderCopyExF(r_, tex, &src, &dst, angle, nullptr, SDL_RendererFlip(flip));
        return;
    }
    // Skewed: two textured triangles carry the full affine map.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    if (tex) {
        int tw = 1, th = 1;
        // Geometry takes texture coordinates as fractions of the whole texture, while src may be
        // just a part of it, so its edges are divided by the full size.
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        u0 = float(src.x) / tw; v0 = float(src.y) / th;
        u1 = float(src.x + src.w) / tw; v1 = float(src.y + src.h) / th;
        if (flipX) std::swap(u0, u1);
    }
    // Clip the quad to the output first: SDL's software renderer crashes on
    // triangles that reach far outside it (a big sprite rotated off screen).
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(r_, &ow, &oh);
    SDL_Vertex poly[8] = {
        {{tl.x, tl.y}, c, {u0, v0}}, {{tr.x, tr.y}, c, {u1, v0}}, {{br.x, br.y}, c, {u1, v1}}, {{bl.x, bl.y}, c, {u0, v1}}};
    const int n = detail_renderer::clipToRect(poly, 4, 0.f, 0.f, float(ow), float(oh));
    if (n < 3) return;
    // Eight vertices make at most 6 triangles, or 18 indices. The clipped polygon is still convex,
    // so a fan from vertex 0 fills it: 5 vertices give (0,1,2), (0,2,3) and (0,3,4).
    int indices[18];
    for (int i = 1; i + 1 < n; ++i) {
        indices[3 * (i - 1)] = 0;
        indices[3 * (i - 1) + 1] = i;
        indices[3 * (i - 1) + 2] = i + 1;
    }
    if (tex) SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND); // edges are blended
    else SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r_, tex, poly, n, indices, 3 * (n - 2));
}

void Renderer::record(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d) {
    float x0 = std::min({a.x, b.x, c.x, d.x}), x1 = std::max({a.x, b.x, c.x, d.x});
    float y0 = std::min({a.y, b.y, c.y, d.y}), y1 = std::max({a.y, b.y, c.y, d.y});
    if (clipOn_) {
        x0 = std::max(x0, float(clip_.x));
        y0 = std::max(y0, float(clip_.y));
        x1 = std::min(x1, float(clip_.x + clip_.w));
        y1 = std::min(y1, float(clip_.y + clip_.h));
    }
    // Boxes the clip leaves empty are dropped. The object pointer is borrowed, so an entry's
    // object may be used only while it is alive.
    if (x1 > x0 && y1 > y0) drawnRects_.push_back({drawing_, SDL_FRect{x0, y0, x1 - x0, y1 - y0}});
}

// Uses the item's full size, where drawQuad records the trimmed part, so transparent margins count
// as well.
void Renderer::recordQuad(const engine::DrawItem& it, const Letterbox& box) {
    auto at = [&](float lx, float ly) { return box.fromWorld(it.world.apply({lx, ly, 0})); };
    const float hx = it.size.x / 2, hy = it.size.y / 2;
    record(at(-hx, hy), at(hx, hy), at(hx, -hy), at(-hx, -hy));
}

void Renderer::drawSprite(const engine::DrawItem& it, const Letterbox& box) {
    const auto* sr = it.object->spriteRenderer();
    if (!sr || !sr->sprite) return;
    const Quad q{-it.size.x / 2, -it.size.y / 2, it.size.x / 2, it.size.y / 2};
    const float k = box.pixelsPerUnit();
    const SDL_Color c = detail_renderer::toSdl(sr->color, it.alpha);
    // The size asked for is the one on screen in output pixels; a negative size is made positive,
    // as the mirroring is left to the quad's corners.
    auto t = sprites_.get(sr->art ? sr->art : sr->sprite, nullptr, std::fabs(it.size.x) * it.world.scaleX() * k,
                          std::fabs(it.size.y) * it.world.scaleY() * k);
    if (!t) { // unreadable art shows as a flat patch of its colour
        drawQuad(nullptr, SDL_Rect{}, it.world, q, c, false, box);
        return;
    }
    // A one-colour sprite is filled as a rectangle. The flip still matters for where the trimmed
    // part lies, but a plain colour has no pixels to mirror, so drawQuad gets false.
    if (t->flat) drawQuad(nullptr, SDL_Rect{}, it.world, covered(q, *t, sr->flipX), detail_renderer::tinted(c, t->color), false, box);
    else if (t->texture) drawQuad(t->texture, t->src, it.world, covered(q, *t, sr->flipX), c, sr->flipX, box, t->opaque);
}

void Renderer::drawImage(const engine::DrawItem& it, const Letterbox& box) {
    const auto* im = it.object->image();
    if (!im || !im->sprite) return;
    const float fill = std::clamp(im->fillAmount, 0.f, 1.f);
    if (fill <= 0) return;
    float rw = float(std::max(1, im->sprite->width)), rh = float(std::max(1, im->sprite->height));
    if (im->hasCrop && im->crop[2] > 0 && im->crop[3] > 0) { rw = im->crop[2]; rh = im->crop[3]; }
    float qw = it.size.x, qh = it.size.y;
    // A square region in a 4 × 2 rect has ratio 1 against 2, so the width shrinks to 2 and the
    // height stays; a rect narrower than the region shrinks in height instead.
    if (im->preserveAspect && qw > 0 && qh > 0) { // fit the region inside the rect
        if (qw / qh > rw / rh) qw = qh * rw / rh;
        else qh = qw * rh / rw;
    }
    const Quad q{-qw / 2, -qh / 2, qw / 2, qh / 2};
    const float k = box.pixelsPerUnit();
    const SDL_Color c = detail_renderer::toSdl(im->color, it.alpha);
    // The size ignores the fill amount, so a bar that is filling asks for the same texture size
    // from frame to frame.
    auto t = sprites_.get(im->sprite, im->hasCrop ? im->crop : nullptr, qw * it.world.scaleX() * k,
                          qh * it.world.scaleY() * k);
    if (!t) {
        drawQuad(nullptr, SDL_Rect{}, it.world, Quad{q.x0, q.y0, q.x0 + (q.x1 - q.x0) * fill, q.y1}, c, false, box);
        return;
    }
    if (!t->texture) return;
    Quad part = covered(q, *t, false);
    SDL_Rect src = t->src;
    // Fill is measured on the untrimmed quad. With u from 0.1 to 0.9 and fill 0.5, half of the
    // trimmed texture is kept and the right edge lies at the middle of the quad. A fill at or
    // beyond u1 would cut just empty margin, and one at or below u0 shows nothing.
    if (fill < t->u1) { // horizontal fill from the left: the right part is cut away
        if (fill <= t->u0) return;
        const float keep = (fill - t->u0) / (t->u1 - t->u0);
        part.x1 = q.x0 + (q.x1 - q.x0) * fill;
        src.w = std::max(1, int(std::lround(src.w * keep)));
    }
    if (t->flat) drawQuad(nullptr, SDL_Rect{}, it.world, part, detail_renderer::tinted(c, t->color), false, box);
    else drawQuad(t->texture, src, it.world, part, c, false, box, t->opaque);
}

// The step is an eighth of the largest power of two not above px: 100 gives 64, a step of 8 and
// the result 104. Below 16 the step is 1 and the size is returned as it is.
int Renderer::textStep(int px) {
    int top = 1;
    while (top * 2 <= px) top *= 2;
    const int step = std::max(1, top / 8);
    return (px + step - 1) / step * step;
}

int Renderer::textPixels(const engine::Object* o, int exactPx) {
    if (!opts_.textSteps) return exactPx;
    // A text seen for the first time starts as steady, so it is sharp at once and does not pass
    // through a stepped size.
    auto [it, fresh] = textSizes_.try_emplace(o, TextSize{exactPx, frame_, kSteadyTextFrames});
    TextSize& seen = it->second;
    if (!fresh && seen.frame != frame_) {
        // Only a change between consecutive frames counts as motion. After a change in frame 10
        // the counter reaches 6 in frame 16, if the size holds, and the exact size returns then.
        // An object drawn more than once in a frame is counted once.
        const bool lastFrame = seen.frame + 1 == frame_;
        if (lastFrame && seen.px != exactPx) seen.steady = 0;          // its size moves
        else if (seen.steady < kSteadyTextFrames) ++seen.steady;
        seen.px = exactPx;
        seen.frame = frame_;
    }
    // While its size moves, a text is drawn from the texture of a size step
    // above, scaled: a few textures serve the whole animation. Once it holds
    // still, it gets its exact size again.
    return seen.steady < kSteadyTextFrames ? std::min(512, textStep(exactPx)) : exactPx;
}

void Renderer::drawText(const engine::DrawItem& it, const Letterbox& box) {
    const auto* tx = it.object->text();
    if (!tx || tx->text.empty() || tx->fontSize <= 0) return;
    const float scale = it.world.scaleY();
    const float pxExact = tx->fontSize * scale * box.pixelsPerUnit();
    if (!(pxExact >= 1.f)) return;
    // Text above 512 pixels is rendered at 512 and stretched by the quad, which bounds the size of
    // a glyph texture.
    const int px = textPixels(it.object, std::min(512, int(std::lround(pxExact))));
    // Dividing by the size really rendered makes up for stepping and the cap: a text due at 100
    // pixels but rendered at 104 is drawn at 100 / 104 of its texture's size, so it covers the
    // same area either way.
    const float k = tx->fontSize / float(px); // local units per texture pixel
    // A text with a box wraps at the box's width, in the texture's pixels.
    const int wrapPx = it.object->get<engine::RectTransform>() && it.size.x > 0 ? std::max(1, int(it.size.x / k)) : 0;
    const TextTexture* t = texts_.get(tx->text, px, tx->bold, wrapPx, tx->align);
    if (!t) return;
    const float w = t->w * k, h = t->h * k;
    float x0 = -w / 2;
    // Left-aligned text starts at the box's left edge, or at the object's origin when it has no
    // width; right alignment mirrors this.
    if (tx->align == engine::Text::Align::Left) x0 = it.size.x > 0 ? -it.size.x / 2 : 0;
    else if (tx->align == engine::Text::Align::Right) x0 = (it.size.x > 0 ? it.size.x / 2 : 0) - w;
    drawQuad(t->texture, SDL_Rect{0, 0, t->w, t->h}, it.world, Quad{x0, -h / 2, x0 + w, h / 2},
             detail_renderer::toSdl(tx->color, it.alpha), false, box);
}

void Renderer::drawParticles(const engine::DrawItem& it, const Letterbox& box) {
    const auto* ps = it.object->particles();
    if (!ps || ps->particles.empty() || ps->size <= 0) return;
    const float k = box.pixelsPerUnit();
    float w = ps->size, h = ps->size;
    std::optional<SpriteTexture> t;
    if (ps->sprite && ps->sprite->width > 0 && ps->sprite->height > 0) {
        h = w * float(ps->sprite->height) / float(ps->sprite->width);
        // Particle positions are taken as world positions and the object's own matrix is not
        // applied, so the size is scaled by pixels per unit alone.
        t = sprites_.get(ps->sprite, nullptr, w * k, h * k);
    }
    if (t && !t->texture) return; // a fully transparent sprite
    const int d = std::max(2, int(std::lround(w * k)));
    SDL_Texture* tex = t ? t->texture : disc(d);
    if (!tex) return;
    SDL_Rect src = t ? t->src : SDL_Rect{0, 0, d, d};
    const Quad whole{-w / 2, -h / 2, w / 2, h / 2};
    const Quad part = t ? covered(whole, *t, false) : whole;
    for (const auto& p : ps->particles) {
        // fade out over the last 40 % of a particle's life
        const float life = p.life > 0 ? std::clamp(p.age / p.life, 0.f, 1.f) : 1.f;
        const float u = std::clamp((life - 0.6f) / 0.4f, 0.f, 1.f);
        // A smoothstep from 1 to 0: at 80 % of its life u is 0.5 and the fade 0.5. A particle with
        // no lifetime counts as finished, gets alpha 0 and is skipped by drawQuad.
        const float fade = 1 - u * u * (3 - 2 * u);
        engine::Affine m;
        m.tx = p.pos.x;
        m.ty = p.pos.y;
        drawQuad(tex, src, m, part, detail_renderer::toSdl(ps->color, it.alpha * fade), false, box);
    }
}

void Renderer::drawItems(const std::vector<engine::DrawItem>& items, const Letterbox& box) {
    drawn_ = 0;
    drawnRects_.clear();
    const SDL_Rect picture = detail_renderer::pictureRect(box);
    for (const auto& it : items) {
        if (it.alpha <= 0.f) continue;
        if (it.hasClip) {
            // The clip is a world rectangle stored as left, bottom, right, top with y up, so
            // indices 0 and 3 make the top-left corner on screen.
            const engine::Vec2 a = box.fromWorld({it.clip[0], it.clip[3], 0}); // top-left
            const engine::Vec2 b = box.fromWorld({it.clip[2], it.clip[1], 0}); // bottom-right
            const int x0 = std::max(picture.x, int(std::floor(a.x))), y0 = std::max(picture.y, int(std::floor(a.y)));
            const int x1 = std::min(picture.x + picture.w, int(std::ceil(b.x)));
            const int y1 = std::min(picture.y + picture.h, int(std::ceil(b.y)));
            // An empty overlap has to skip the item here, before setClip and the recording, so
            // nothing is drawn or recorded for it.
            if (x1 <= x0 || y1 <= y0) continue;
            const SDL_Rect r{x0, y0, x1 - x0, y1 - y0};
            setClip(&r);
        } else {
            setClip(&picture);
        }
        drawing_ = it.object;
        switch (it.kind) {
        case engine::DrawItem::Kind::Sprite: drawSprite(it, box); break;
        case engine::DrawItem::Kind::Image: drawImage(it, box); break;
        case engine::DrawItem::Kind::Text: drawText(it, box); break;
        case engine::DrawItem::Kind::Particles: drawParticles(it, box); break;
        }
        // The item's whole quad too: where the pointer finds it, drawn or not.
        if (recordDrawn_ && it.kind != engine::DrawItem::Kind::Particles && it.size.x != 0 && it.size.y != 0)
            recordQuad(it, box);
    }
    setClip(nullptr);
}

void Renderer::draw(engine::Engine& engine, const Letterbox& box) {
    sprites_.beginFrame();
    texts_.beginFrame();
    ++frame_;
    // Entries not refreshed in the last two frames are dropped every 64th frame, which bounds the
    // map. Its keys may point to objects that are gone; they are compared and hashed, not
    // dereferenced.
    if (frame_ % 64 == 0) // objects not drawn lately: their sizes are history
        std::erase_if(textSizes_, [&](const auto& e) { return e.second.frame + 2 < frame_; });
    // The bars lie outside the picture, so a clip left from earlier would cut them off.
    setClip(nullptr);
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(r_, &outW, &outH);
    const SDL_Rect pic = detail_renderer::pictureRect(box);
    SDL_Color bars = opts_.letterbox;
    bars.a = 255;
    // The bars around the picture, then the picture's own background.
    if (pic.x > 0) fillRect(SDL_FRect{0, 0, float(pic.x), float(outH)}, bars);
    if (pic.x + pic.w < outW) fillRect(SDL_FRect{float(pic.x + pic.w), 0, float(outW - pic.x - pic.w), float(outH)}, bars);
    if (pic.y > 0) fillRect(SDL_FRect{0, 0, float(outW), float(pic.y)}, bars);
    if (pic.y + pic.h < outH) fillRect(SDL_FRect{0, float(pic.y + pic.h), float(outW), float(outH - pic.y - pic.h)}, bars);
    SDL_Color bg = opts_.background;
    bg.a = 255;
    fillRect(SDL_FRect{float(pic.x), float(pic.y), float(pic.w), float(pic.h)}, bg);
    buildDrawList({engine.scene(), &engine.persistentScene()}, items_);
    // Set after the list is built and before it is drawn, because drawQuad compares each item with
    // this target to catch its quad.
    ringTarget_ = engine.focusShownOn();
    ringFound_ = false;
    drawItems(items_, box);
    if (ringTarget_) {
        if (!focusRing_) focusRing_ = std::make_unique<FocusRing>(r_);
        // drawItems leaves the clip off, so it is set again to keep the ring out of the bars.
        setClip(&pic);
        if (ringFound_) {
            focusRing_->draw(engine, box, ringM_, {ringQ_.x0, ringQ_.y0}, {ringQ_.x1, ringQ_.y1});
        } else { // a control without a visual of its own: its rectangle
            const engine::Vec2 s = engine::visualSize(*ringTarget_);
            focusRing_->draw(engine, box, ringTarget_->worldMatrix(), {-s.x / 2, -s.y / 2}, {s.x / 2, s.y / 2});
        }
        setClip(nullptr);
        // Cleared along with drawing_, so that a later drawItems call on its own does not match
        // against an object that may have been destroyed.
        ringTarget_ = nullptr;
    }
    drawing_ = nullptr;
}

} // namespace platform
