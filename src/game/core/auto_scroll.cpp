/*
 * Slides a scroll position over elapsed frame time as a coroutine, writing the position first and
 * then finishing or yielding to the next frame.
 */
#include "game/core/auto_scroll.hpp"

#include <algorithm>

#include "engine/engine.hpp"

namespace game {

engine::Sequence autoScroll(engine::Engine& e, engine::Object* scroll, ScrollAxis axis, float start, float end,
                            float duration) {
    co_await engine::wait(0.5);
    float t = 0;
    for (;;) {
        // A duration of 0 or less adds a whole 1, so the first pass writes `end` and finishes
        // without a division by zero.
        t += duration > 0 ? e.deltaTime() / duration : 1.f;
        const float value = t >= 1 ? end : start + std::clamp(t, 0.f, 1.f) * (end - start);
        // Looked up each frame: the scroll view may be gone by now.
        if (engine::ScrollView* sv = scroll ? scroll->scrollView() : nullptr)
            (axis == ScrollAxis::Horizontal ? sv->horizontal : sv->vertical) = value;
        if (t >= 1) co_return;
        co_await engine::nextFrame();
    }
}

} // namespace game
