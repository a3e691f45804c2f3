#pragma once
// Line breaking for text boxes, independent of any font: the caller measures.
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/components.hpp"

namespace engine {

/// One laid-out line: bytes [begin, end) of the source text and their width.
struct TextLine {
    uint32_t begin = 0;
    uint32_t end = 0;
    float width = 0;
    /// The line ends inside a word that alone is wider than the box.
    bool brokenWord = false;
};

/// The advance width of a run of UTF-8 text (no line breaks in it).
using TextMeasure = std::function<float(std::string_view)>;

/// Breaks `text` into `out` (cleared first): a line at every '\n', and, when
/// `maxWidth` > 0, wherever the next word would run past `maxWidth`. Breaks
/// fall between words (the spaces at a break belong to no line); a word wider
/// than `maxWidth` on its own is cut between characters, at least one
/// character per line. An empty text has no lines; an empty paragraph is an
/// empty line.
void layoutText(std::string_view text, float maxWidth, const TextMeasure& measure, std::vector<TextLine>& out);

/// The horizontal offset of a line of `lineWidth` in a block of `blockWidth`.
float alignedOffset(Text::Align align, float blockWidth, float lineWidth);

/// Fonts' metrics for the checks that need them (texts that fit their boxes).
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    /// A measure for `px`-pixel text of the given weight, in pixels; an empty
    /// function when the font cannot be had.
    virtual TextMeasure measure(int px, bool bold) = 0;
    /// Distance between the tops of two lines, in pixels.
    virtual float lineSkip(int px, bool bold) = 0;
    /// Height of one line, in pixels.
    virtual float lineHeight(int px, bool bold) = 0;
};

} // namespace engine
