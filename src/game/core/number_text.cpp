#include "game/core/number_text.hpp"

#include <charconv>

namespace game {

std::optional<int32_t> parseInteger(std::string_view text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace game
