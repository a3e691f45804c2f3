#include "platform/ads_overlay.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace platform {

namespace detail_ads {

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

void frame(Renderer& r, const SDL_FRect& f, float t, SDL_Color c) {
    r.fillRect({f.x, f.y, f.w, t}, c);
    r.fillRect({f.x, f.y + f.h - t, f.w, t}, c);
    r.fillRect({f.x, f.y, t, f.h}, c);
    r.fillRect({f.x + f.w - t, f.y, t, f.h}, c);
}

} // namespace detail_ads

AdLayout AdLayout::of(const Letterbox& box) {
    const float u = box.w / engine::Engine::kCanvasWidth;
    AdLayout l{};
    l.banner = {box.x, box.y, box.w, 150 * u};
    const float mw = 900 * u, mh = 750 * u;
    l.mrec = {box.x + (box.w - mw) / 2, box.y + box.h - mh - 40 * u, mw, mh};
    l.full = {box.x, box.y, box.w, box.h};
    l.closeRadius = 54 * u;
    l.closeX = box.x + box.w - 96 * u;
    l.closeY = box.y + 96 * u;
    return l;
}

bool AdLayout::onClose(float px, float py) const {
    // a little more forgiving than the drawn circle
    return std::hypot(px - closeX, py - closeY) <= closeRadius * 1.4f;
}

bool AdInput::down(engine::SimulatedAds& ads, const Letterbox& box, float px, float py) {
    const AdLayout l = AdLayout::of(box);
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

bool AdInput::up(engine::SimulatedAds& ads, const Letterbox& box, float px, float py) {
    if (!captured_) return false;
    captured_ = false;
    if (onClose_ && ads.blocksInput() && AdLayout::of(box).onClose(px, py)) ads.close();
    onClose_ = false;
    return true;
}

void Renderer::drawAds(const engine::SimulatedAds& ads, const Letterbox& box) {
    namespace d = detail_ads;
    const AdLayout l = AdLayout::of(box);
    const float u = box.w / engine::Engine::kCanvasWidth;
    setClip(nullptr);
    if (ads.bannerVisible()) {
        const SDL_FRect& b = l.banner;
        fillRect(b, d::kPaper);
        fillRect({b.x, b.y + b.h - 4 * u, b.w, 4 * u}, d::kLine);
        d::badge(*this, b.x + 24 * u, b.y + (b.h - 56 * u) / 2, u);
        drawText("Banner advert", b.x + b.w / 2 + 80 * u, b.y + b.h / 2, 44 * u, d::kMuted);
    }
    if (ads.mrecVisible()) {
        const SDL_FRect& m = l.mrec;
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
        rewardedTotal_ = 0;
        return;
    }
    fillRect(l.full, d::kNight);
    const float cw = 860 * u, ch = 1180 * u;
    const SDL_FRect card{box.x + (box.w - cw) / 2, box.y + (box.h - ch) / 2, cw, ch};
    fillRect(card, d::kCard);
    const float cx = card.x + card.w / 2;
    d::badge(*this, card.x + 36 * u, card.y + 36 * u, u);
    drawText("Advert", cx, card.y + 260 * u, 120 * u, d::kWhite, true);
    if (ov == engine::AdOverlay::rewarded) {
        const double left = ads.rewardedRemaining();
        if (left > rewardedTotal_) rewardedTotal_ = left; // a new video: its full length
        drawText("Rewarded video", cx, card.y + 400 * u, 56 * u, d::kWhite);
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
    if (ads.closable()) {
        fillCircle(l.closeX, l.closeY, l.closeRadius, d::kWhite);
        drawText("\xE2\x9C\x95", l.closeX, l.closeY, l.closeRadius * 1.1f, d::kInk, true); // ✕
    }
}

} // namespace platform
