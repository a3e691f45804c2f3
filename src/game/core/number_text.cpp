/*
 * Converts between whole numbers and the short texts that show them. parseAmount builds on
 * parseInteger and turns its failures into 0.
 */
#include "game/core/number_text.hpp"

#include <charconv>

namespace game {

std::optional<int32_t> parseInteger(std::string_view text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end test is what rejects
    // "12a". A leading space or plus sign fails too.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string gemCountText(int32_t balance) {
    std::string plain = std::to_string(balance);
    if (plain.size() <= kGemCountChars) return plain;
    const bool negative = balance < 0;
    // Widened before the sign is turned, because the lowest 32-bit value has no positive 32-bit
    // counterpart.
    const int64_t magnitude = negative ? -int64_t(balance) : int64_t(balance);
    struct Unit { int64_t size; char suffix; };
    static constexpr Unit kUnits[] = {{1000000000, 'B'}, {1000000, 'M'}, {1000, 'K'}};
    for (const Unit& u : kUnits) {
        if (magnitude < u.size) continue;
        const int64_t whole = magnitude / u.size;
        std::string text = (negative ? "-" : "") + std::to_string(whole);
        // One decimal while the number is a single digit: 1.2M, not 1M.
        if (whole < 10) {
            // For 1290000 the remainder 290000 gives 290000 * 10 / 1000000 = 2, hence "1.2M".
            const int64_t tenth = magnitude % u.size * 10 / u.size;
            if (tenth > 0) text += "." + std::to_string(tenth);
        }
        return text + u.suffix;
    }
    return plain; // unreachable: seven characters need at least 100000
}

int parseAmount(std::string_view text) {
    const auto value = parseInteger(text);
    return value && *value >= 0 ? *value : 0;
}

} // namespace game
