#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// What a key or a game controller's button asks of the focus: the window
/// maps the keyboard (arrows, Tab, Enter, Space, Escape) and the pad (d-pad,
/// left stick, A, B, Start) onto these; the headless protocol names them.
enum class NavKey : uint8_t { Up, Down, Left, Right, Tab, BackTab, Enter, Back, Start };

/// The direction keys as a unit step (y up); {0, 0} for the others.
struct NavStep { int x = 0, y = 0; };
inline NavStep navStep(NavKey k) {
    switch (k) {
    case NavKey::Up: return {0, 1};
    case NavKey::Down: return {0, -1};
    case NavKey::Left: return {-1, 0};
    case NavKey::Right: return {1, 0};
    default: return {};
    }
}
inline bool isDirection(NavKey k) { return k <= NavKey::Right; }

} // namespace engine
