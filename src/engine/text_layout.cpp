#include "engine/text_layout.hpp"

namespace engine {

namespace detail_text_layout {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

/// Byte index after the character that starts at `i`.
size_t nextChar(std::string_view s, size_t i) {
    ++i;
    while (i < s.size() && isContinuation(s[i])) ++i;
    return i;
}

struct Breaker {
    std::string_view text;
    float maxWidth;
    const TextMeasure& measure;
    std::vector<TextLine>& out;

    float width(size_t b, size_t e) const { return e > b ? measure(text.substr(b, e - b)) : 0.f; }
    void emit(size_t b, size_t e, float w, bool broken) {
        out.push_back(TextLine{uint32_t(b), uint32_t(e), w, broken});
    }

    /// Lays out text[b, e), which holds no '\n'.
    void paragraph(size_t b, size_t e) {
        if (maxWidth <= 0) {
            emit(b, e, width(b, e), false);
            return;
        }
        const size_t first = out.size();
        size_t lineBegin = b, lineEnd = b; // the line so far: up to the end of its last word
        float lineWidth = 0;
        bool hasWord = false;
        size_t i = b;
        while (i < e) {
            if (text[i] == ' ') {
                ++i;
                continue;
            }
            size_t wordEnd = i;
            while (wordEnd < e && text[wordEnd] != ' ') ++wordEnd;
            // Measured from the line's start: the first line keeps the paragraph's leading spaces.
            const float w = width(lineBegin, wordEnd);
            if (w <= maxWidth) {
                lineEnd = wordEnd;
                lineWidth = w;
                hasWord = true;
                i = wordEnd;
                continue;
            }
            if (hasWord) { // the word starts the next line
                emit(lineBegin, lineEnd, lineWidth, false);
                lineBegin = i;
                hasWord = false;
                continue;
            }
            // One word, alone wider than the box: cut it where it must be.
            size_t cut = nextChar(text, i);
            float cutWidth = width(lineBegin, cut);
            while (cut < wordEnd) {
                const size_t n = nextChar(text, cut);
                const float nw = width(lineBegin, n);
                if (nw > maxWidth) break;
                cut = n;
                cutWidth = nw;
            }
            if (cut >= wordEnd) { // only its first character, which alone is too wide
                lineEnd = wordEnd;
                lineWidth = cutWidth;
                hasWord = true;
                i = wordEnd;
                continue;
            }
            emit(lineBegin, cut, cutWidth, true);
            lineBegin = i = cut;
        }
        if (hasWord) emit(lineBegin, lineEnd, lineWidth, false);
        else if (out.size() == first) emit(b, b, 0, false); // a paragraph of spaces only
    }
};

} // namespace detail_text_layout

void layoutText(std::string_view text, float maxWidth, const TextMeasure& measure, std::vector<TextLine>& out) {
    out.clear();
    if (text.empty()) return;
    detail_text_layout::Breaker br{text, maxWidth, measure, out};
    size_t b = 0;
    for (;;) {
        const size_t nl = text.find('\n', b);
        const size_t e = nl == std::string_view::npos ? text.size() : nl;
        br.paragraph(b, e);
        if (nl == std::string_view::npos) break;
        b = nl + 1;
    }
}

float alignedOffset(Text::Align align, float blockWidth, float lineWidth) {
    if (align == Text::Align::Left) return 0;
    if (align == Text::Align::Right) return blockWidth - lineWidth;
    return (blockWidth - lineWidth) / 2;
}

} // namespace engine
