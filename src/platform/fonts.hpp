#pragma once
// The game's two faces (DejaVu Sans regular and bold) through SDL_ttf, opened
// per pixel size on demand; also the metrics the scene check measures with.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/text_layout.hpp"

typedef struct _TTF_Font TTF_Font;

namespace platform {

class Fonts : public engine::TextMetrics {
public:
    Fonts();
    ~Fonts() override;
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    /// False when the fonts could not be opened (texts are then not drawn).
    bool ready() const { return ready_; }
    /// The face at `px` pixels, or nullptr.
    TTF_Font* font(int px, bool bold);
    /// Width in pixels of `text` (no line breaks) in `f`; 0 when it cannot measure.
    float width(TTF_Font* f, std::string_view text);

    engine::TextMeasure measure(int px, bool bold) override;
    float lineSkip(int px, bool bold) override;
    float lineHeight(int px, bool bold) override;

    static const char* regularFontPath();
    static const char* boldFontPath();

private:
    bool ttfInit_ = false;
    bool ready_ = false;
    std::string fontData_[2];
    std::unordered_map<int, TTF_Font*> fonts_; ///< key: px * 2 + bold
    std::string scratch_;                     ///< a measured run, NUL-terminated for SDL_ttf
};

} // namespace platform
