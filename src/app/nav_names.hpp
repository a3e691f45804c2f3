#pragma once
#include <optional>
#include <string_view>

#include "engine/nav.hpp"

namespace app {

/// A keyboard key of the protocol's `key NAME`: Up, Down, Left, Right, Tab,
/// ShiftTab, Enter, Return, Space, Escape.
std::optional<engine::NavKey> keyByName(std::string_view name);
/// A game controller button of `pad BUTTON`: A, B, Start, Up, Down, Left,
/// Right (the d-pad). Other buttons do nothing and are not named here.
std::optional<engine::NavKey> padButtonByName(std::string_view name);

inline constexpr const char* kKeyNames = "Up, Down, Left, Right, Tab, ShiftTab, Enter, Return, Space, Escape";
inline constexpr const char* kPadNames = "A, B, Start, Up, Down, Left, Right";

} // namespace app
