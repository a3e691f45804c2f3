#pragma once
#include "engine/sequence.hpp"

namespace engine { class Engine; class Object; }

namespace game {

enum class ScrollAxis { Horizontal, Vertical };

/// Slides the normalised position of a scroll view along one axis from
/// `start` to `end` in `duration` seconds, after a lead-in of 0.5 s: once per
/// frame t grows by the frame's time over `duration` and the position becomes
/// start + clamp(t, 0, 1) × (end − start); the frame in which t reaches 1 sets
/// exactly `end` and ends it. A missing scroll view moves nothing.
engine::Sequence autoScroll(engine::Engine& e, engine::Object* scroll, ScrollAxis axis, float start, float end,
                            float duration);

} // namespace game
