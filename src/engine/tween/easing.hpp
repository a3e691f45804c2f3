#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// Easing curves: linear and the Penner families (in, out, in-out).
enum class Ease : uint8_t {
    Linear,
    QuadIn, QuadOut, QuadInOut,
    CubicIn, CubicOut, CubicInOut,
    QuartIn, QuartOut, QuartInOut,
    QuintIn, QuintOut, QuintInOut,
    SineIn, SineOut, SineInOut,
    ExpoIn, ExpoOut, ExpoInOut,
    CircIn, CircOut, CircInOut,
    BackIn, BackOut, BackInOut,       ///< overshoot 1.70158
    ElasticIn, ElasticOut, ElasticInOut,
    BounceIn, BounceOut, BounceInOut,
    Count
};

/// The tween engine's default easing.
inline constexpr Ease kDefaultEase = Ease::QuadOut;

/// Eased progress for t in [0, 1]; exactly 0 at 0 and 1 at 1.
double ease(Ease e, double t);
float easef(Ease e, float t);

/// Names as used in scene data: "linear", "quadOut", "backInOut", ...
std::string_view easeName(Ease e);
std::optional<Ease> easeFromName(std::string_view name);

} // namespace engine
