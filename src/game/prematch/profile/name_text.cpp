/*
 * Edits UTF-8 text by whole characters under a length limit, leaving out malformed bytes and
 * control characters. Counting, appending and trimming all rest on one strict decoder, so they
 * agree on what a character is.
 */
#include "game/prematch/profile/name_text.hpp"

#include <cstdint>

namespace game::name_text {

namespace detail_name_text {
/// Decodes one UTF-8 character at `i`; returns its length (0: not UTF-8).
size_t decode(std::string_view s, size_t i, uint32_t& cp) {
    const auto b = [&](size_t k) { return uint8_t(s[k]); };
    const uint8_t c = b(i);
    size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    // A stray continuation byte or a character cut off by the end of the text counts as malformed.
    if (len == 0 || i + len > s.size()) return 0;
    cp = len == 1 ? c : len == 2 ? c & 0x1F : len == 3 ? c & 0x0F : c & 0x07;
    for (size_t k = 1; k < len; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i + k) & 0x3F);
    }
    // Smallest code point for each length; it refuses overlong forms such as C0 80, which would
    // decode to 0 in two bytes.
    static constexpr uint32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return len;
}
bool isControl(uint32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || cp == 0x2028 || cp == 0x2029; }
// Lengths are UTF-16 code units: a letter counts 1, an emoji above U+FFFF counts 2.
int unitsOf(uint32_t cp) { return cp >= 0x10000 ? 2 : 1; }
} // namespace detail_name_text

namespace d = detail_name_text;

int units(std::string_view s) {
    int n = 0;
    for (size_t i = 0; i < s.size();) {
        uint32_t cp = 0;
        const size_t len = d::decode(s, i, cp);
        // Skipping one byte finds the next valid character after damage.
        if (len == 0) { ++i; continue; }
        n += d::unitsOf(cp);
        i += len;
    }
    return n;
}

int append(std::string& name, std::string_view typed, int maxUnits) {
    int have = units(name), taken = 0;
    for (size_t i = 0; i < typed.size();) {
        uint32_t cp = 0;
        const size_t len = d::decode(typed, i, cp);
        if (len == 0) { ++i; continue; }
        // A character that does not fit is dropped whole and the loop goes on: at 9 of 10 an emoji
        // is refused, but a letter after it is taken.
        if (!d::isControl(cp) && have + d::unitsOf(cp) <= maxUnits) {
            name.append(typed.substr(i, len));
            have += d::unitsOf(cp);
            ++taken;
        }
        i += len;
    }
    return taken;
}

void backspace(std::string& name) {
    if (name.empty()) return;
    // Steps back over continuation bytes to the lead byte, so a two-byte letter is removed whole.
    size_t i = name.size() - 1;
    while (i > 0 && (uint8_t(name[i]) & 0xC0) == 0x80) --i;
    name.erase(i);
}

std::string trimmed(std::string_view name, int maxUnits) {
    const size_t b = name.find_first_not_of(' ');
    if (b == std::string_view::npos) return {};
    const size_t e = name.find_last_not_of(' ');
    std::string out;
    // Going through append applies the limit and the filters. With a limit of 3, "ab cd" is cut to
    // "ab " and then loses its space.
    append(out, name.substr(b, e - b + 1), maxUnits);
    while (!out.empty() && out.back() == ' ') out.pop_back(); // the cut may end on a space
    return out;
}

} // namespace game::name_text
