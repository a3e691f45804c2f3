/*
 * Turns the key and pad words of a script command into engine navigation keys by scanning two
 * small constant tables. Names match exactly, case included, and a name outside the table gives
 * nullopt.
 */
#include "app/nav_names.hpp"

#include <utility>

namespace app {

std::optional<engine::NavKey> keyByName(std::string_view name) {
    using engine::NavKey;
    // Several names may share one key: Enter, Return and Space all give NavKey::Enter, so a caller
    // cannot tell them apart afterwards.
    static constexpr std::pair<std::string_view, NavKey> keys[] = {
        {"Up", NavKey::Up},       {"Down", NavKey::Down},     {"Left", NavKey::Left},   {"Right", NavKey::Right},
        {"Tab", NavKey::Tab},     {"ShiftTab", NavKey::BackTab}, {"Enter", NavKey::Enter}, {"Return", NavKey::Enter},
        {"Space", NavKey::Enter}, {"Escape", NavKey::Back},
    };
    for (const auto& [n, k] : keys)
        if (n == name) return k;
    return std::nullopt;
}

std::optional<engine::NavKey> padButtonByName(std::string_view name) {
    using engine::NavKey;
    static constexpr std::pair<std::string_view, NavKey> buttons[] = {
        {"A", NavKey::Enter}, {"B", NavKey::Back},    {"Start", NavKey::Start}, {"Up", NavKey::Up},
        {"Down", NavKey::Down}, {"Left", NavKey::Left}, {"Right", NavKey::Right},
    };
    for (const auto& [n, k] : buttons)
        if (n == name) return k;
    return std::nullopt;
}

} // namespace app
