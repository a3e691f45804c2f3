#pragma once
// Sprite textures: SVGs rasterised at their size on screen, PNGs loaded as
// they are, cached per size step with a cap on texture memory.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/resources.hpp"
#include "engine/strings.hpp"
#include "platform/raster_pool.hpp"

namespace platform {

/// A drawable sprite region: the texture and the part of it that shows the region.
struct SpriteTexture {
    SDL_Texture* texture = nullptr; ///< null when the region is fully transparent
    SDL_Rect src{0, 0, 0, 0};
    /// The part of the region the texture covers, as fractions from its
    /// top-left corner: transparent borders are trimmed away when rasterising.
    float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    /// Every pixel fully opaque: may be copied without blending.
    bool opaque = false;
    /// Every pixel the same opaque colour (`color`): drawn as a filled
    /// rectangle, far cheaper than stretching a texture in software.
    bool flat = false;
    SDL_Color color{255, 255, 255, 255};
};

/// Rasterises and caches sprite textures for one SDL_Renderer.
///
/// An SVG is rasterised for the region that shows (the whole sprite, or a
/// crop box) at the on-screen width rounded up to a size step, so an
/// animated scale reuses a few textures instead of rasterising every frame.
/// A region that keeps its size on screen for a few frames is rasterised
/// once more at exactly that size, so it is drawn pixel for pixel. Fully
/// transparent borders are trimmed off each texture. Textures unused for a
/// while are dropped when the memory cap is reached (never one used in the
/// current frame).
///
/// With workers (`startWorkers`, the window), a frame never waits for a
/// rasteriser once a region has any texture: a size it lacks is drawn from
/// the nearest texture it has, scaled, while a worker makes the right one;
/// `warm` has regions made before they are first drawn. Without (pictures
/// taken one at a time), every texture is made when first needed.
class SpriteCache {
public:
    /// A rasterised region: the trimmed surface (null when fully
    /// transparent) and what is known of its pixels.
    struct Raster {
        bool ok = false;
        SDL_Surface* surface = nullptr;
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        bool opaque = false, flat = false;
        SDL_Color color{255, 255, 255, 255};
        std::string error;
    };
    /// Rasterises the SVG text (or its crop box of a sprite of natural size
    /// `natW` × `natH`) at `width` pixels and trims it; safe on any thread.
    static Raster rasteriseSvg(const std::string& svg, const float* crop, int natW, int natH, int width);

    /// What `get` makes for a region shown `screenW` × `screenH` pixels large:
    /// the box (sprite pixels), the size-step width and the exact width.
    struct Plan {
        int box[4];
        bool cropped;
        int stepW;
        int exactW;
    };
    static Plan plan(int natW, int natH, const float* crop, float screenW, float screenH);

    explicit SpriteCache(SDL_Renderer* renderer, size_t byteBudget = size_t(256) << 20);
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The texture of `sprite` (or of its `crop` box, sprite pixels x, y, w, h)
    /// for a region shown `screenW` × `screenH` pixels large; nullopt when the
    /// file cannot be read or rasterised.
    std::optional<SpriteTexture> get(engine::Sprite sprite, const float* crop, float screenW, float screenH);

    /// Starts a frame: textures used from now on are kept this frame; the
    /// workers' finished regions become textures (a few milliseconds' worth
    /// a frame at most).
    void beginFrame();
    /// Starts `threads` workers (0: as many as the machine spares).
    void startWorkers(int threads = 0);
    bool hasWorkers() const { return pool_ != nullptr; }
    /// The worker job that makes the size-step texture `get` would want for
    /// an SVG region shown at that size (nullopt for other files); made on
    /// any thread, given to the workers by `post`ed tasks.
    static std::optional<RasterJob> warmJob(engine::Sprite sprite, const float* crop, float screenW, float screenH);
    /// Runs `task` on a worker (no-op without workers).
    void post(std::function<void(RasterPool&)> task);
    /// Regions queued for the workers or made and not yet textures.
    size_t warming() const;
    /// Drops every texture (the files stay read).
    void clear();

    struct Stats {
        size_t rasterised = 0; ///< textures made (SVG rasterisations and PNG loads)
        size_t hits = 0;
        size_t evicted = 0;
        size_t bytes = 0;      ///< texture memory in use
        size_t entries = 0;
        size_t failures = 0;   ///< files that could not be turned into a texture
        size_t madeByWorkers = 0; ///< of `rasterised`, made off the frame loop
        size_t standIns = 0;  ///< draws from a texture of another size while the right one is made
    };
    const Stats& stats() const { return stats_; }
    size_t byteBudget() const { return budget_; }
    void setByteBudget(size_t bytes) { budget_ = bytes; }

    /// The rasterisation width for a width on screen: rounded up to 8 px up to
    /// 256 px, then to about a 16th of the size (16 px, 32 px, ...).
    static int sizeStep(float px);
    /// The SVG text with its root's size and view box set to show only the
    /// crop box (sprite pixels) of a sprite of natural size `w` × `h`.
    static std::string cropSvg(const std::string& svg, const float crop[4], int w, int h);

    /// Gradient coordinates given as bare fractions of the shape's bounding
    /// box (x2="1") written as percentages (x2="100%"), which SDL_image's
    /// rasteriser reads as the SVG standard means them.
    static void fixGradientUnits(std::string& svg);

private:
    struct Variant {
        int crop[4];
        int width;  ///< rasterised width (0 for a PNG at natural size)
        bool exact; ///< rasterised at a size seen steadily on screen (not a size step)
        SDL_Texture* texture;
        SDL_Rect src;
        float u0, v0, u1, v1;
        bool opaque;
        bool flat;
        SDL_Color color;
        size_t bytes;
        uint64_t lastFrame;
        uint64_t lastUse; ///< use stamp: the smallest is the least recently used
    };
    struct File {
        bool read = false;
        bool svg = false;
        bool failed = false; ///< unreadable: not tried again
        std::string bytes;
        std::vector<Variant> variants;
        /// Exact on-screen widths recently drawn from a size-step texture.
        struct Seen {
            int crop[4];
            int width;
            uint64_t lastFrame;
            int frames; ///< consecutive frames at this width
        };
        std::vector<Seen> seen;
    };
    /// Frames a region must keep its exact size before it gets its own texture.
    static constexpr int kSteadyFrames = 6;
    /// The sprite's file entry, read on first use; null when it cannot be read.
    File* fileFor(engine::Sprite sprite);
    static SpriteTexture textureOf(const Variant& v, const File& f, const int box[4], int natW, int natH);
    /// Notes that the region was drawn `exactW` wide this frame; true once it
    /// has been for kSteadyFrames frames in a row.
    bool steadyAt(File& f, const int box[4], int exactW);
    Variant* rasterise(engine::Sprite sprite, File& f, const int box[4], const float* crop, int width, bool exact);
    Variant* addVariant(const std::string& path, File& f, const int box[4], int width, bool exact, Raster& raster);
    /// Asks the workers for a region unless it is asked for already.
    void request(engine::Sprite sprite, const Plan& p, const float* crop, int width, bool exact);
    /// Turns finished worker regions into textures.
    void adoptFinished();
    File* fileForPath(const std::string& path);
    void touch(Variant& v);
    void evict();
    SDL_Texture* makeTexture(SDL_Surface* s);

    SDL_Renderer* renderer_;
    size_t budget_;
    uint64_t frame_ = 1;
    Stats stats_;
    uint64_t useStamp_ = 0;
    std::unordered_map<std::string, File, engine::StringHash, std::equal_to<>> files_;
    std::unique_ptr<RasterPool> pool_;
    std::vector<RasterDone> finished_; ///< taken from the workers, not yet textures
};

} // namespace platform
