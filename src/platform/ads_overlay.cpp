/*
 * Lays out, draws and handles input for simulated adverts around the game picture. For each frame
 * drawFrame computes an AdLayout, draws the game into its picture box, lets MrecPlacer find a free
 * spot for the medium rectangle, then draws the adverts on top and returns the layout. AdInput
 * needs that same layout so that presses are tested against the boxes that were drawn. Sizes are
 * given in canvas pixels and multiplied by u, the output pixels per canvas pixel.
 */
#include "platform/ads_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/drawlist.hpp"
#include "engine/object.hpp"

namespace platform {

namespace detail_ads {

// The left and top edges belong to the box, the right and bottom edges do not, so an empty box
// contains no point.
bool inside(const SDL_FRect& r, float x, float y) { return x >= r.x && y >= r.y && x < r.x + r.w && y < r.y + r.h; }

constexpr SDL_Color kBadge{255, 196, 41, 255};
constexpr SDL_Color kInk{38, 30, 48, 255};
constexpr SDL_Color kPaper{250, 250, 252, 255};
constexpr SDL_Color kLine{206, 202, 214, 255};
constexpr SDL_Color kMuted{120, 112, 132, 255};
constexpr SDL_Color kNight{24, 20, 36, 244};
constexpr SDL_Color kCard{63, 50, 96, 255};
constexpr SDL_Color kWhite{255, 255, 255, 255};
constexpr SDL_Color kAccent{255, 120, 170, 255};

/// The yellow "Advert" tag with its top-left corner at (x, y); u = output px per canvas px.
void badge(Renderer& r, float x, float y, float u) {
    const float w = 170 * u, h = 56 * u;
    r.fillRect({x, y, w, h}, kBadge);
    r.drawText("Advert", x + w / 2, y + h / 2, 34 * u, kInk, true);
}

// The four strips lie inside the rectangle, so a frame does not enlarge the advert's box.
void frame(Renderer& r, const SDL_FRect& f, float t, SDL_Color c) {
    r.fillRect({f.x, f.y, f.w, t}, c);
    r.fillRect({f.x, f.y + f.h - t, f.w, t}, c);
    r.fillRect({f.x, f.y, t, f.h}, c);
    r.fillRect({f.x + f.w - t, f.y, t, f.h}, c);
}

constexpr float kBannerW = 1080, kBannerH = 150; ///< the banner at full size, canvas px
constexpr float kMrecW = 900, kMrecH = 750;      ///< the medium rectangle at full size, canvas px
constexpr float kBesideMin = 600; ///< the narrowest an advert may be beside the picture, canvas px

// Written as a negation so that a NaN size also counts as empty.
bool empty(const SDL_FRect& r) { return !(r.w > 0 && r.h > 0); }

// Boxes closer than the gap count as overlapping, while a distance of exactly the gap does not:
// with a gap of 8, a box ending at x = 100 is clear of one starting at 108.
bool overlaps(const SDL_FRect& a, const SDL_FRect& b, float gap) {
    return a.x < b.x + b.w + gap && b.x < a.x + a.w + gap && a.y < b.y + b.h + gap && b.y < a.y + a.h + gap;
}

bool sameBox(const Letterbox& a, const Letterbox& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

/// Whether an object shows a text, itself or through a child.
bool labelled(const engine::Object* o) {
    if (!o) return false;
    if (o->text()) return true;
    // Looks one level down only; a text deeper in the tree does not count.
    for (const engine::Object* c : o->children())
        if (c->text()) return true;
    return false;
}

/// Whether an advert must leave a drawn rectangle visible: it belongs to
/// something that takes the pointer, to the interface canvas (except a layer
/// spanning the picture: a backdrop, a shade), or, in the world, to a group
/// that shows a text (a counter: its backing, icon and figure).
bool mustShow(const DrawnRect& d, const Letterbox& picture) {
    bool canvas = false;
    for (const engine::Object* o = d.object; o; o = o->parent()) {
        // A control anywhere up the parent chain decides at once, so even a layer spanning the
        // picture is kept visible if it takes the pointer.
        if (engine::takesPointer(*o)) return true;
        if (o->get<engine::Canvas>()) canvas = true;
    }
    // Checking the parent as well brings in siblings: a counter's icon has no text of its own, but
    // the figure beside it does.
    if (!canvas) return labelled(d.object) || labelled(d.object ? d.object->parent() : nullptr);
    // In a 1080 x 1920 picture the limits are 972 and 960, so a 1000 x 1000 layer may be covered
    // while a 1080 x 900 panel may not.
    return !(d.rect.w >= 0.9f * picture.w && d.rect.h >= 0.5f * picture.h);
}

} // namespace detail_ads

AdLayout AdLayout::of(float outW, float outH, bool adverts) {
    namespace d = detail_ads;
    AdLayout l;
    outW = std::round(std::max(0.f, outW));
    outH = std::round(std::max(0.f, outH));
    l.screen = Letterbox::fit(outW, outH);
    l.picture = l.screen;
    l.full = {0, 0, outW, outH};
    // Taken from the full-size box, not the reduced picture, so the close button stays put when
    // the banner strip takes height from the game.
    const float u = l.screen.w / engine::Engine::kCanvasWidth;
    l.closeRadius = 54 * u;
    l.closeX = l.screen.x + l.screen.w - 96 * u;
    l.closeY = l.screen.y + 96 * u;
    if (!adverts || l.screen.w <= 0) return l;
    const float side = (outW - l.screen.w) / 2; // room on each side of the full-height picture
    const float gap = 24 * u;
    // With a gap of 24 on both sides, this needs at least 648 canvas px beside the picture.
    if (side - 2 * gap >= d::kBesideMin * u) {
        // Beside the picture: the banner at the top on the left, the medium
        // rectangle in the middle on the right.
        l.beside = true;
        // Capped by the room available, and the height follows the width: with 1000 canvas px at
        // the side the banner is 952 wide and about 132 high.
        const float bw = std::min(d::kBannerW * u, side - 2 * gap);
        l.banner = {l.screen.x - gap - bw, l.screen.y + gap, bw, bw * d::kBannerH / d::kBannerW};
        const float mw = std::min(d::kMrecW * u, side - 2 * gap), mh = mw * d::kMrecH / d::kMrecW;
        l.mrec = {l.screen.x + l.screen.w + gap, l.screen.y + (l.screen.h - mh) / 2, mw, mh};
        return l;
    }
    // A strip above the picture, which gives up its height for it.
    const float bh = std::round(l.screen.w * d::kBannerH / d::kBannerW);
    Letterbox p = Letterbox::fit(outW, outH - bh);
    // Banner and picture are centred as one block, so the picture starts directly below the strip
    // with no space between them.
    const float top = std::floor((outH - bh - p.h) / 2);
    p.y = top + bh;
    l.picture = p;
    l.banner = {l.screen.x, top, l.screen.w, bh};
    return l;
}

// Converts the layout to another pixel scale, one factor per axis. The close radius takes the
// smaller factor because a circle has only one: with 0.5 and 0.6 it is halved.
AdLayout AdLayout::scaled(float kx, float ky) const {
    auto box = [&](Letterbox b) { return Letterbox{b.x * kx, b.y * ky, b.w * kx, b.h * ky}; };
    auto rect = [&](SDL_FRect r) { return SDL_FRect{r.x * kx, r.y * ky, r.w * kx, r.h * ky}; };
    AdLayout l = *this;
    l.picture = box(picture);
    l.screen = box(screen);
    l.full = rect(full);
    l.banner = rect(banner);
    l.mrec = rect(mrec);
    l.closeX = closeX * kx;
    l.closeY = closeY * ky;
    l.closeRadius = closeRadius * std::min(kx, ky);
    return l;
}

bool AdLayout::onClose(float px, float py) const {
    // a little more forgiving than the drawn circle
    return std::hypot(px - closeX, py - closeY) <= closeRadius * 1.4f;
}

// Finds a spot in the picture where the medium rectangle covers nothing the player must see. It
// needs the rectangles drawn in this same frame. If no spot is free, the box stays empty, and an
// empty box is neither drawn nor pressed.
void MrecPlacer::place(AdLayout& layout, const engine::SimulatedAds& ads, const std::vector<DrawnRect>& drawn) {
    namespace d = detail_ads;
    // The beside layout has already placed the rectangle outside the picture.
    if (layout.beside) return;
    layout.mrec = {};
    if (!ads.mrecVisible()) {
        // Forgetting the spot makes the next showing search from the start.
        kept_ = {};
        return;
    }
    const Letterbox& p = layout.picture;
    const float u = p.w / engine::Engine::kCanvasWidth;
    shown_.clear();
    for (const DrawnRect& r : drawn)
        if (d::mustShow(r, p)) shown_.push_back(r.rect);
    const float gap = 8 * u;
    auto isFree = [&](const SDL_FRect& r) {
        for (const SDL_FRect& k : shown_)
            if (d::overlaps(r, k, gap)) return false;
        return true;
    };
    // The last spot is kept while it is still free and the picture box is unchanged, so the advert
    // does not jump about as the game's objects move.
    if (!d::empty(kept_) && d::sameBox(keptFor_, p) && isFree(kept_)) {
        layout.mrec = kept_;
        return;
    }
    kept_ = {};
    // Larger sizes are tried first over the whole height, so a full-size spot high up beats a
    // smaller one lower down. At 0.85 the box is 765 x 637.5 canvas px.
    for (const float size : {1.f, 0.85f, 0.7f}) {
        const float w = d::kMrecW * u * size, h = d::kMrecH * u * size;
        const float x = p.x + (p.w - w) / 2;
        // Searches from the bottom up in steps of 10 canvas px, keeping 40 clear of the lower and
        // upper edges. The first free position wins.
        for (float y = p.y + p.h - h - 40 * u; y >= p.y + 40 * u; y -= 10 * u) {
            const SDL_FRect r{x, y, w, h};
            if (!isFree(r)) continue;
            kept_ = layout.mrec = r;
            keptFor_ = p;
            return;
        }
    }
}

AdLayout drawFrame(Renderer& renderer, engine::Engine& engine, float outW, float outH, const engine::SimulatedAds* ads,
                   MrecPlacer& placer) {
    AdLayout l = AdLayout::of(outW, outH, ads && ads->enabled());
    // Recording has to be switched before the draw, since place reads the list that the draw
    // fills. It is asked for only when a spot must be searched.
    renderer.recordDrawn(ads && ads->mrecVisible() && !l.beside);
    renderer.draw(engine, l.picture);
    if (!ads) return l;
    placer.place(l, *ads, renderer.drawnRects());
    // Drawn last so that the adverts lie over the game.
    renderer.drawAds(*ads, l);
    return l;
}

// Returns true when the press belongs to an advert and must not reach the game. A full-screen
// advert takes every press wherever it lands; otherwise only presses on the visible banner or
// medium rectangle are taken.
bool AdInput::down(engine::SimulatedAds& ads, const AdLayout& l, float px, float py) {
    captured_ = false;
    onClose_ = false;
    if (ads.blocksInput()) {
        captured_ = true;
        onClose_ = ads.closable() && l.onClose(px, py);
    } else if ((ads.bannerVisible() && detail_ads::inside(l.banner, px, py)) ||
               (ads.mrecVisible() && detail_ads::inside(l.mrec, px, py))) {
        captured_ = true;
    }
    return captured_;
}

// The release follows its press: if the press was taken, the release is too, even when the pointer
// has left the advert, so the game never sees half a tap.
bool AdInput::up(engine::SimulatedAds& ads, const AdLayout& l, float px, float py) {
    if (!captured_) return false;
    captured_ = false;
    // Closing needs both press and release on the button. The advert is checked again because it
    // may have ended between the two.
    if (onClose_ && ads.blocksInput() && l.onClose(px, py)) ads.close();
    onClose_ = false;
    return true;
}

void Renderer::drawAds(const engine::SimulatedAds& ads, const AdLayout& l) {
    namespace d = detail_ads;
    // Lifts any clip still set from drawing the game, which could otherwise cut off adverts
    // outside the picture.
    setClip(nullptr);
    if (ads.bannerVisible() && !d::empty(l.banner)) {
        const SDL_FRect& b = l.banner;
        // Scaled by the banner's own width, so a narrowed banner shrinks its text and badge along
        // with it.
        const float u = b.w / d::kBannerW;
        fillRect(b, d::kPaper);
        if (l.beside) d::frame(*this, b, 4 * u, d::kLine);
        else fillRect({b.x, b.y + b.h - 4 * u, b.w, 4 * u}, d::kLine);
        d::badge(*this, b.x + 24 * u, b.y + (b.h - 56 * u) / 2, u);
        drawText("Banner advert", b.x + b.w / 2 + 80 * u, b.y + b.h / 2, 44 * u, d::kMuted);
    }
    if (ads.mrecVisible() && !d::empty(l.mrec)) {
        const SDL_FRect& m = l.mrec;
        const float u = m.w / d::kMrecW;
        fillRect(m, d::kPaper);
        d::frame(*this, m, 4 * u, d::kLine);
        const SDL_FRect art{m.x + 40 * u, m.y + 120 * u, m.w - 80 * u, m.h - 160 * u};
        fillRect(art, SDL_Color{236, 228, 246, 255});
        fillCircle(art.x + art.w / 2, art.y + art.h * 0.42f, 110 * u, SDL_Color{205, 190, 232, 255});
        d::badge(*this, m.x + 40 * u, m.y + 36 * u, u);
        drawText("Medium rectangle", art.x + art.w / 2, art.y + art.h * 0.78f, 50 * u, d::kInk, true);
    }
    const engine::AdOverlay ov = ads.overlay();
    if (ov == engine::AdOverlay::none) {
        // Without this reset, a 15-second video after a 30-second one would start with its bar
        // half full.
        rewardedTotal_ = 0;
        return;
    }
    fillRect(l.full, d::kNight);
    // The card is centred on the full-size box, not on the picture, which may be smaller and
    // shifted down by the banner.
    const Letterbox& box = l.screen;
    const float u = box.w / engine::Engine::kCanvasWidth;
    const float cw = 860 * u, ch = 1180 * u;
    const SDL_FRect card{box.x + (box.w - cw) / 2, box.y + (box.h - ch) / 2, cw, ch};
    fillRect(card, d::kCard);
    const float cx = card.x + card.w / 2;
    d::badge(*this, card.x + 36 * u, card.y + 36 * u, u);
    drawText("Advert", cx, card.y + 260 * u, 120 * u, d::kWhite, true);
    if (ov == engine::AdOverlay::rewarded) {
        const double left = ads.rewardedRemaining();
        // The total is the longest remaining time seen so far. With 30 seconds at first and 12
        // left, the bar below is filled to 1 - 12 / 30 = 0.6.
        if (left > rewardedTotal_) rewardedTotal_ = left; // a new video: its full length
        drawText("Rewarded video", cx, card.y + 400 * u, 56 * u, d::kWhite);
        // Rounds up, so 0.3 seconds left still shows 1 and the reward text waits for the real end.
        // The small subtraction keeps a rounding error just above 5 from showing as 6.
        const int secs = int(std::ceil(left - 1e-6));
        fillCircle(cx, card.y + 660 * u, 150 * u, d::kAccent);
        drawText(std::to_string(std::max(0, secs)), cx, card.y + 660 * u, 150 * u, d::kWhite, true);
        drawText(secs > 0 ? "Reward in " + std::to_string(secs) + " s" : "Reward earned", cx, card.y + 890 * u, 52 * u,
                 d::kWhite);
        const SDL_FRect track{card.x + 80 * u, card.y + 990 * u, card.w - 160 * u, 18 * u};
        fillRect(track, SDL_Color{255, 255, 255, 60});
        const float done = rewardedTotal_ > 0 ? float(1 - left / rewardedTotal_) : 0.f;
        if (done > 0) fillRect({track.x, track.y, track.w * std::min(done, 1.f), track.h}, d::kAccent);
        drawText("Closing now forfeits the reward", cx, card.y + 1090 * u, 38 * u, SDL_Color{220, 210, 235, 255});
    } else {
        drawText(ov == engine::AdOverlay::appOpen ? "App open" : "Interstitial", cx, card.y + 400 * u, 56 * u, d::kWhite);
        fillCircle(cx, card.y + 700 * u, 190 * u, SDL_Color{94, 78, 138, 255});
        fillCircle(cx, card.y + 700 * u, 120 * u, SDL_Color{128, 108, 178, 255});
        drawText("Simulated advert", cx, card.y + 1020 * u, 44 * u, SDL_Color{220, 210, 235, 255});
    }
    // The button appears only while a press on it can close the advert, matching the test in
    // AdInput::down.
    if (ads.closable()) {
        fillCircle(l.closeX, l.closeY, l.closeRadius, d::kWhite);
        drawText("\xE2\x9C\x95", l.closeX, l.closeY, l.closeRadius * 1.1f, d::kInk, true); // ✕
    }
}

} // namespace platform
