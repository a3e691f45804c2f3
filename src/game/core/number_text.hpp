#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// A text that is a whole decimal number ("150", "-20") within 32 bits;
/// nothing for anything else (empty, spaces, other characters, too large).
std::optional<int32_t> parseInteger(std::string_view text);

/// An amount of gems as a text shows it (a price, a chest's or a task's
/// reward): a whole decimal number within 32 bits. Anything else, a negative
/// number too, is 0: a negative amount would turn a payment round.
int parseAmount(std::string_view text);

} // namespace game
