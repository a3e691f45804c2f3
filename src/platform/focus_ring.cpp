/*
 * Draws a glowing outline by stamping one soft round texture many times along a rounded rectangle.
 * draw() sizes the outline in the control's local units, walks it at equal arc steps, takes each
 * point through the control's transform and the letterbox to output pixels, and submits all the
 * stamps in one call. dot() builds the texture on first use and keeps it until the destructor, so
 * the renderer must outlive the ring.
 */
#include "platform/focus_ring.hpp"

#include <algorithm>
#include <cmath>

#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "platform/renderer.hpp"

namespace platform {

namespace detail_focus_ring {

constexpr int kDot = 32; ///< the soft dot's texture size
constexpr float kPi = 3.14159265f;

/// A point on the outline of a rounded rectangle of half size (hx, hy) and
/// corner radius r, at arc length t from the middle of its right side.
struct Outline {
    float hx, hy, r;
    float perimeter() const {
        return 4 * (hx - r) + 4 * (hy - r) + 2 * kPi * r;
    }
    // Subtracts each segment it passes, so t ends as the distance into the one it lands in. The
    // right side appears twice because t = 0 is its middle. With hx 3, hy 2, r 1 and t 2, the
    // first segment takes 1 and the rest is 1 along the first corner: an angle of 1 radian round
    // (2, 1), about (2.54, 1.84).
    engine::Vec3 at(float t) const {
        const float sy = 2 * (hy - r), sx = 2 * (hx - r), arc = kPi / 2 * r;
        // Right side (upper half), then corners and sides anticlockwise.
        const float segs[] = {sy / 2, arc, sx, arc, sy, arc, sx, arc, sy / 2};
        int i = 0;
        // Stops at the last segment, so a t rounded slightly past the perimeter still gives a
        // point there.
        while (i < 8 && t > segs[i]) { t -= segs[i]; ++i; }
        auto corner = [&](float cx, float cy, float a0) {
            const float a = a0 + (r > 0 ? t / r : 0);
            return engine::Vec3{cx + r * std::cos(a), cy + r * std::sin(a), 0};
        };
        switch (i) {
        case 0: return {hx, t, 0};
        case 1: return corner(hx - r, hy - r, 0);
        case 2: return {hx - r - t, hy, 0};
        case 3: return corner(-hx + r, hy - r, kPi / 2);
        case 4: return {-hx, hy - r - t, 0};
        case 5: return corner(-hx + r, -hy + r, kPi);
        case 6: return {-hx + r + t, -hy, 0};
        case 7: return corner(hx - r, -hy + r, 1.5f * kPi);
        default: return {hx, -hy + r + t, 0};
        }
    }
};

} // namespace detail_focus_ring

FocusRing::~FocusRing() {
    if (dot_) SDL_DestroyTexture(dot_);
}

SDL_Texture* FocusRing::dot() {
    if (dot_) return dot_;
    using detail_focus_ring::kDot;
    // RGBA32 means the byte order R, G, B, A on either endianness, which the byte writes below
    // rely on.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kDot, kDot, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    auto* px = static_cast<Uint8*>(s->pixels);
    for (int y = 0; y < kDot; ++y)
        for (int x = 0; x < kDot; ++x) {
            // Pixel centres mapped to -1..1: x = 0 gives about -0.97 and x = 31 about 0.97.
            const float dx = (float(x) + 0.5f) / kDot * 2 - 1, dy = (float(y) + 0.5f) / kDot * 2 - 1;
            const float f = std::max(0.f, 1 - std::sqrt(dx * dx + dy * dy));
            // Rows are pitch bytes apart, which may be more than 4 * kDot.
            Uint8* p = px + y * s->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            // Squaring softens the edge: halfway out f is 0.5 and alpha 64.
            p[3] = Uint8(std::lround(255 * f * f));
        }
    dot_ = SDL_CreateTextureFromSurface(r_, s);
    SDL_FreeSurface(s);
    if (dot_) SDL_SetTextureBlendMode(dot_, SDL_BLENDMODE_BLEND);
    return dot_;
}

void FocusRing::draw(const engine::Engine& engine, const Letterbox& box, const engine::Affine& m, engine::Vec2 lo,
                     engine::Vec2 hi) {
    const engine::Vec2 size{std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)};
    const engine::Vec3 mid{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, 0};
    const float k = box.pixelsPerUnit();
    const float ppx = std::fabs(m.scaleX()) * k, ppy = std::fabs(m.scaleY()) * k; // output px per local unit
    // Also keeps the divisions by ppx and ppy below away from zero.
    if (size.x <= 0 || size.y <= 0 || ppx < 1e-6f || ppy < 1e-6f) return;
    SDL_Texture* tex = dot();
    if (!tex) return;

    // The outline runs a few pixels outside the control.
    const float gap = std::max(2.f, 0.006f * box.h);
    // The gap is in pixels, so each axis divides by its own scale to stay equally wide on screen.
    const float hx = size.x / 2 + gap / ppx, hy = size.y / 2 + gap / ppy;
    const float wpx = hx * ppx, hpx = hy * ppy, aspect = wpx / hpx;
    float radiusPx = std::min(wpx, hpx);
    if (aspect > 0.8f && aspect < 1.25f) radiusPx = std::min(wpx, hpx);            // round
    else if (aspect > 2.2f || aspect < 1 / 2.2f) radiusPx = std::min(wpx, hpx);    // a capsule
    else radiusPx = 0.3f * std::min(wpx, hpx);                                     // a card
    // Dividing by the larger scale keeps r within both half sizes; the min on the next line takes
    // care of rounding.
    const float r = radiusPx / std::max(ppx, ppy);
    const detail_focus_ring::Outline outline{hx, hy, std::min({r, hx, hy})};

    const float breathe = 0.85f + 0.15f * float(std::sin(engine.time() * 4.0));
    const float spacingPx = std::max(1.f, 0.0016f * box.h);
    const float perimeterPx = outline.perimeter() * std::max(ppx, ppy);
    // With box.h 1000 the spacing is 1.6 px, so an 800 px outline gets 500 dots.
    const int n = std::clamp(int(perimeterPx / spacingPx), 12, 4000);
    vertices_.clear();
    indices_.clear();
    struct Pass {
        float diameter;
        SDL_Color color;
    };
    // A wide soft gold glow, then a bright cream core.
    const Pass passes[] = {
        {std::max(14.f, 0.028f * box.h), {242, 193, 78, Uint8(110 * breathe)}},
        {std::max(6.f, 0.009f * box.h), {255, 249, 232, Uint8(150 * breathe)}},
    };
    // Triangles draw in index order, so the whole glow lies under the core.
    for (const Pass& p : passes)
        for (int i = 0; i < n; ++i) {
            // i / n stays below 1, so the starting point is not stamped twice.
            const engine::Vec3 l = outline.at(outline.perimeter() * float(i) / float(n));
            // Only the centre is transformed; the dots keep their pixel size however the control
            // is scaled or turned.
            const engine::Vec2 c = box.fromWorld(m.apply({l.x + mid.x, l.y + mid.y, 0}));
            const float h = p.diameter / 2;
            const int base = int(vertices_.size());
            const SDL_FPoint corners[4] = {{c.x - h, c.y - h}, {c.x + h, c.y - h}, {c.x + h, c.y + h}, {c.x - h, c.y + h}};
            const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (int j = 0; j < 4; ++j) vertices_.push_back({corners[j], p.color, uv[j]});
            for (int j : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + j);
        }
    SDL_RenderGeometry(r_, tex, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
}

} // namespace platform
