#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math.hpp"
#include "engine/resources.hpp"

namespace game {

class MakeupDressup_Script;

/// "Mode1" to "Mode3" share one scene and its views; "Mode4" and "Mode5" have a scene each.
enum class Family : uint8_t { First, Second };

/// A framing of the player's model: local position and (s, s, 0) scale.
struct View {
    engine::Vec3 pos;
    float scale;
};

/// Half-open range of `HairSprite` indices.
struct HairRange {
    int lo, hi;
};

/// Everything the styling stage and its judging do differently per mode.
struct Mode {
    std::string_view name;  ///< the `ThemeName` it stands for; empty in the fallback row
    std::string_view scene; ///< the scene that serves it: its route (core/scenes.hpp)
    Family family;
    /// The dress list (nullptr: the mode has none, no dress can be worn).
    std::vector<engine::Sprite> MakeupDressup_Script::*dressList;
    /// The background set at start (nullptr: the scene's own stays).
    engine::Sprite MakeupDressup_Script::*background;
    /// The player's starting hair (none: the scene's own stays).
    std::optional<HairRange> hair;
    /// Where the mode's dress panel and dress scroll view are: 0 `mainselection`
    /// and `mainselectionscroll` element 0, 1 or 2 that child of the dress
    /// container (of the parent of scroll element 0); none: no dress scroll.
    std::optional<size_t> dressSlot;
    bool showsDressPanel;                    ///< scales its dress panel to (1, 1, 0) at start
    std::optional<engine::Vec3> dressAt;     ///< local position of a worn dress (none: left as it is)
    bool rivalWearsDress;                    ///< the rival is given a dress at start
    View styling;
    View face;
    View preview;
    float winnerScale;      ///< the player's scale when she wins the contest
    float rivalWinnerScale; ///< the rival's scale when she wins
};

/// The five modes, "Mode1" to "Mode5".
std::span<const Mode> modes();

/// The row of `ThemeName` (exact match); an unknown name gets the fallback row:
/// second-family views, no dress list, background, hair, dress scroll or rival dress.
const Mode& modeNamed(std::string_view themeName);

/// The row of "Mode<n>", n in 1..5.
const Mode& modeNumber(int n);

} // namespace game
