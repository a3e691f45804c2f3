#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// A text that is a whole decimal number ("150", "-20") within 32 bits;
/// nothing for anything else (empty, spaces, other characters, too large).
std::optional<int32_t> parseInteger(std::string_view text);

/// An amount of gems as a text shows it (a price, a chest's or a task's
/// reward): a whole decimal number within 32 bits. Anything else, a negative
/// number too, is 0: a negative amount would turn a payment round.
int parseAmount(std::string_view text);

/// The most characters a gem counter's badge shows ("999999" fills it).
inline constexpr size_t kGemCountChars = 6;
/// A gem balance as its counter shows it: in decimal digits while they fit
/// the badge, else shortened to thousands, millions or billions ("1.2M",
/// "-2.1B"), cut down rather than rounded up so it never shows more than is
/// held. Every 32-bit balance fits in `kGemCountChars`.
std::string gemCountText(int32_t balance);

} // namespace game
