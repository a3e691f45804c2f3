#pragma once
// Draws the engine's draw list with an SDL_Renderer: sprites, images, texts,
// particles, clip rects, then the advert overlays.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/drawlist.hpp"
#include "engine/engine.hpp"
#include "platform/sprites.hpp"
#include "platform/text.hpp"

namespace engine {
class SimulatedAds;
}

namespace platform {

struct AdLayout;

/// The 9:16 picture inside an output of any size, centred, as large as fits.
/// The camera is 20 world units tall with world (0, 0) at the picture's centre;
/// the interface canvas is 1080 × 1920 reference pixels, origin centre, y up.
class FocusRing;

struct Letterbox {
    float x = 0, y = 0, w = 0, h = 0; ///< the picture in output pixels (y down)

    static Letterbox fit(float outW, float outH);
    /// Output pixels per world unit.
    float pixelsPerUnit() const { return h / engine::Engine::kWorldHeight; }
    /// An output pixel position to canvas pixels.
    engine::Vec2 toCanvas(float px, float py) const;
    /// Canvas pixels to an output pixel position.
    engine::Vec2 fromCanvas(engine::Vec2 canvas) const;
    /// A world position to an output pixel position.
    engine::Vec2 fromWorld(engine::Vec3 world) const;
    bool contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

/// The output rectangle that a drawn item covered (its bounding box, clipped
/// to what showed of it).
struct DrawnRect {
    const engine::Object* object;
    SDL_FRect rect;
};

struct RendererOptions {
    SDL_Color letterbox{52, 36, 62, 255};    ///< the bars around the picture: a deep plum
    SDL_Color background{250, 238, 243, 255}; ///< the picture behind the scene: a pale blush
    size_t spriteBytes = size_t(256) << 20;  ///< texture memory cap for sprites
    size_t textBytes = size_t(64) << 20;     ///< texture memory cap for texts
    /// Texts whose size animates are drawn from a few size steps (scaled)
    /// instead of being rendered again at every size; off, every text is
    /// rendered at its exact size (pictures taken one at a time).
    bool textSteps = true;
};

/// Draws frames for one SDL_Renderer (a window's, or a software one on a surface).
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer, RendererOptions options = {});
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Clears the output and draws the engine's scenes (current, then the
    /// persistent one) into the picture. The caller draws any advert over it
    /// (`drawAds`) and presents.
    void draw(engine::Engine& engine, const Letterbox& box);
    /// Draws a draw list into the picture (no clearing).
    void drawItems(const std::vector<engine::DrawItem>& items, const Letterbox& box);
    /// Draws the simulated adverts that are showing, where `layout` puts them.
    void drawAds(const engine::SimulatedAds& ads, const AdLayout& layout);

    /// While on, each draw keeps the output rectangles of every item it draws,
    /// what it drew and its whole quad (`drawnRects`), so that the adverts can
    /// find where the game has nothing.
    void recordDrawn(bool on) { recordDrawn_ = on; }
    /// The rectangles of the last draw (empty unless recording).
    const std::vector<DrawnRect>& drawnRects() const { return drawnRects_; }

    /// Items drawn by the last `draw`/`drawItems`.
    size_t itemsDrawn() const { return drawn_; }
    SpriteCache& sprites() { return sprites_; }
    TextCache& texts() { return texts_; }
    SDL_Renderer* sdl() const { return r_; }
    const RendererOptions& options() const { return opts_; }

    // Output-pixel helpers (the advert overlays use them).
    void fillRect(const SDL_FRect& rect, SDL_Color c);
    /// A filled circle, anti-aliased.
    void fillCircle(float cx, float cy, float radius, SDL_Color c);
    /// Text of `px` pixels centred on (cx, cy).
    void drawText(const std::string& text, float cx, float cy, float px, SDL_Color c, bool bold = false);

private:
    struct Quad {
        float x0, y0, x1, y1; ///< local rectangle (y up)
    };
    /// The part of a region's quad that a trimmed texture covers (v runs down).
    static Quad covered(Quad q, const SpriteTexture& t, bool flipX);
    void drawSprite(const engine::DrawItem& it, const Letterbox& box);
    void drawImage(const engine::DrawItem& it, const Letterbox& box);
    void drawText(const engine::DrawItem& it, const Letterbox& box);
    /// The pixel size to render an object's text at, `exactPx` on screen.
    int textPixels(const engine::Object* o, int exactPx);
    /// The size step at or above `px`: about an eighth apart.
    static int textStep(int px);
    void drawParticles(const engine::DrawItem& it, const Letterbox& box);
    /// Maps a local quad through `m` to the picture and draws `src` of `tex`
    /// (or a flat colour when `tex` is null).
    void drawQuad(SDL_Texture* tex, SDL_Rect src, const engine::Affine& m, Quad q, SDL_Color c, bool flipX,
                  const Letterbox& box, bool opaque = false);
    /// The white disc at a diameter (particles, round buttons), made once per size.
    SDL_Texture* disc(int diameter);
    void setClip(const SDL_Rect* rect);
    /// Keeps the bounding box of a quad's output corners (clipped) in drawnRects_.
    void record(engine::Vec2 a, engine::Vec2 b, engine::Vec2 c, engine::Vec2 d);
    void recordQuad(const engine::DrawItem& it, const Letterbox& box);

    SDL_Renderer* r_;
    RendererOptions opts_;
    SpriteCache sprites_;
    TextCache texts_;
    std::unordered_map<int, SDL_Texture*> discs_; ///< white anti-aliased discs by diameter
    std::vector<engine::DrawItem> items_;
    std::unique_ptr<FocusRing> focusRing_;
    const engine::Object* ringTarget_ = nullptr; ///< the focused control, while its ring shows
    bool ringFound_ = false;                     ///< its visual was drawn: ringM_ and ringQ_ hold it
    engine::Affine ringM_;
    Quad ringQ_{0, 0, 0, 0};
    /// The on-screen text size of each object lately drawn, and for how many
    /// frames it has held.
    struct TextSize {
        int px;
        uint64_t frame;
        int steady;
    };
    static constexpr int kSteadyTextFrames = 6;
    std::unordered_map<const engine::Object*, TextSize> textSizes_;
    uint64_t frame_ = 0;
    size_t drawn_ = 0;
    bool recordDrawn_ = false;
    const engine::Object* drawing_ = nullptr; ///< the item being drawn (for drawnRects_)
    std::vector<DrawnRect> drawnRects_;
    double rewardedTotal_ = 0; ///< length of the rewarded video showing (for its progress bar)
    bool clipOn_ = false;
    SDL_Rect clip_{0, 0, 0, 0};
};

} // namespace platform
