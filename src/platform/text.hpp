#pragma once
// Text textures through SDL_ttf: DejaVu Sans (regular and bold), rendered
// white at a whole pixel size and tinted when drawn.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/components.hpp"
#include "engine/text_layout.hpp"
#include "platform/fonts.hpp"

namespace platform {

/// A rendered text: white glyphs with coverage in alpha.
struct TextTexture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
};

/// Renders and caches text textures for one SDL_Renderer, keyed by text,
/// pixel size, weight, wrap width and alignment (the colour is applied as a
/// tint when drawing, so a fading or recoloured text reuses its texture).
///
/// One text renders at most `kMaxTextBytes` of its UTF-8 and a texture at
/// most `kMaxSide` pixels (or the renderer's own limit) each way: what runs
/// past is cut at a whole character and ends in an ellipsis. A text that
/// still cannot be rendered is remembered as such and not tried again.
class TextCache {
public:
    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr int kMaxSide = 4096;

    explicit TextCache(SDL_Renderer* renderer, size_t byteBudget = size_t(64) << 20);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// False when the fonts could not be opened (texts are then not drawn).
    bool ready() const { return fonts_.ready(); }
    /// The texture of `text` at `px` pixels (line height), wrapped at
    /// `wrapPx` (0: only at line breaks) by engine::layoutText, its lines
    /// aligned inside the texture; nullptr when it cannot render. The layout
    /// is made once per text, size and width: later calls are cache hits,
    /// and so are later calls for a text that could not be rendered.
    const TextTexture* get(const std::string& text, int px, bool bold, int wrapPx = 0,
                           engine::Text::Align align = engine::Text::Align::Center);
    void beginFrame() { ++frame_; }

    struct Stats {
        size_t rendered = 0; ///< textures made
        size_t failed = 0;   ///< texts that could not be rendered (each once)
        size_t hits = 0;
        size_t bytes = 0;    ///< texture memory and keys held
        size_t entries = 0;
        /// Lookups that had to render: a steady screen makes none.
        size_t misses() const { return rendered + failed; }
    };
    const Stats& stats() const { return stats_; }

    /// `text` cut to at most `maxBytes` bytes, at a whole UTF-8 character,
    /// with an ellipsis in place of what was cut; as it is when it fits.
    static std::string_view cut(std::string_view text, size_t maxBytes, std::string& scratch);

    /// The font files used (regular, bold).
    static const char* regularFontPath() { return Fonts::regularFontPath(); }
    static const char* boldFontPath() { return Fonts::boldFontPath(); }

private:
    SDL_Surface* render(std::string_view text, int px, bool bold, int wrapPx, engine::Text::Align align);
    /// One line of text as a white surface, cut to `maxSide_` pixels wide.
    SDL_Surface* renderLine(TTF_Font* f, std::string_view text);
    void evict();

    struct Entry {
        TextTexture tex; ///< a null texture: the text could not be rendered
        size_t bytes;
        uint64_t lastFrame;
        uint64_t lastUse;
    };
    SDL_Renderer* renderer_;
    size_t budget_;
    Fonts fonts_;
    std::vector<engine::TextLine> lines_; ///< scratch layout, reused between renders
    std::unordered_map<std::string, Entry> entries_;
    std::string key_; ///< scratch key, reused between lookups
    std::string cut_; ///< scratch: a text cut to what renders
    std::string run_; ///< scratch: one line, NUL-terminated for SDL_ttf
    int maxSide_ = kMaxSide;
    uint64_t frame_ = 1;
    uint64_t useStamp_ = 0;
    Stats stats_;
};

} // namespace platform
