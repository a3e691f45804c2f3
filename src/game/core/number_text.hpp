#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// A text that is a whole decimal number ("150", "-20") within 32 bits;
/// nothing for anything else (empty, spaces, other characters, too large).
std::optional<int32_t> parseInteger(std::string_view text);

} // namespace game
