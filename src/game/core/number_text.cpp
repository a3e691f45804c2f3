#include "game/core/number_text.hpp"

#include <charconv>

namespace game {

std::optional<int32_t> parseInteger(std::string_view text) {
    int32_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int parseAmount(std::string_view text) {
    const auto value = parseInteger(text);
    return value && *value >= 0 ? *value : 0;
}

} // namespace game
