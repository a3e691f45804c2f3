/*
 * Feeds the input line by line to the script parser and checks properties that must hold for any
 * text. protocolLine requires that a line with an error has no words, that numbers and quoted
 * words survive a round trip, and that echoed text passes oneLineOfText. The first broken property
 * is returned as the finding.
 */
#include "fuzz_targets.hpp"

#include <cmath>
#include <limits>

#include "app/protocol.hpp"

namespace fuzz {

namespace detail_fuzz_protocol {
/// Whether `s` is well-formed UTF-8 without control characters: what an
/// error line may hold.
bool oneLineOfText(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x20 || c == 0x7f) return false;
        if (c < 0x80) { ++i; continue; }
        // A stray continuation byte (0x80 to 0xbf) lands in the two-byte case here and is refused
        // by the next line.
        const size_t n = c >= 0xf0 ? 4 : c >= 0xe0 ? 3 : 2;
        if (c < 0xc2 || c > 0xf4 || i + n > s.size()) return false;
        // Keeps the payload bits of the lead byte: for 0xc3 0xa9, n is 2, the mask 0x1f leaves 3,
        // and the loop makes 3 << 6 | 0x29 = 0xe9.
        uint32_t cp = c & (0x7f >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto t = static_cast<unsigned char>(s[i + k]);
            if ((t & 0xc0) != 0x80) return false;
            cp = cp << 6 | (t & 0x3f);
        }
        // The smallest code point for each length, so overlong forms fail: 0xe0 0x80 0x80 decodes
        // to 0, below 0x800.
        const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[n] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) return false;
        i += n;
    }
    return true;
}
} // namespace detail_fuzz_protocol

std::string protocolLine(std::string_view input) {
    size_t start = 0;
    // With <= an empty input, or the end after a final newline, is still parsed as an empty line.
    while (start <= input.size()) {
        size_t end = input.find('\n', start);
        if (end == std::string_view::npos) end = input.size();
        const std::string_view line = input.substr(start, end - start);
        start = end + 1;

        const app::ParsedLine parsed = app::parseLine(line);
        if (!parsed.error.empty() && !parsed.words.empty()) return "an error line kept its words";
        for (const std::string& w : parsed.words) {
            (void)app::parseNumber(w);
            (void)app::parseInt(w);
            (void)app::parseUnsigned(w);
            (void)app::parseBool(w);
            // Values print as the floats the game holds: beyond float range they print as inf.
            if (const auto n = app::parseNumber(w); n && std::abs(*n) <= std::numeric_limits<float>::max()) {
                const auto back = app::parseNumber(app::formatNumber(*n));
                if (!back) return "formatNumber(" + w + ") does not read back";
            }
            // Quoted words read back as themselves, one word each.
            for (const std::string& q : {app::quote(w), app::quoteIfNeeded(w)}) {
                // The leading x takes the first place, so exactly two words must come back even
                // when w is empty or holds spaces.
                const app::ParsedLine again = app::parseLine("x " + q);
                if (!again.error.empty() || again.words.size() != 2 || again.words[1] != w)
                    return "quoting does not read back: " + app::echo(w);
            }
            if (!detail_fuzz_protocol::oneLineOfText(app::echo(w)) || !detail_fuzz_protocol::oneLineOfText(app::echoWord(w)))
                return "an echo is not one line of UTF-8 text: " + app::echo(w);
        }
        const std::string reason = app::safeReason(line);
        if (!detail_fuzz_protocol::oneLineOfText(reason)) return "safeReason is not one line of UTF-8 text";
        if (end == input.size()) break;
    }
    return {};
}

} // namespace fuzz

#ifdef RUNWAY_LIBFUZZER
RUNWAY_FUZZ_ENTRY(fuzz::protocolLine)
#endif
