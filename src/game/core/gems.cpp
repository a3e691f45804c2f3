/*
 * Keeps the gem balance in the preference store and mirrors it on the counters. No copy is held
 * here: add and spend read the store each time, and spend goes through add, so both share the same
 * clamping. Refreshing covers the current and the persistent scene, while the shake covers the
 * current one only.
 */
#include "game/core/gems.hpp"

#include <cassert>
#include <limits>
#include <string>

#include "engine/engine.hpp"
#include "engine/scene.hpp"
#include "engine/store/prefs.hpp"
#include "engine/tween/tweens.hpp"
#include "game/core/keys.hpp"
#include "game/core/number_text.hpp"

namespace game {

namespace detail_gems {
constexpr std::string_view kCounterName = "GemsBar";

void showOn(engine::Scene* scene, const std::string& text) {
    const auto* counters = scene ? scene->named(kCounterName) : nullptr;
    if (!counters) return;
    for (engine::Object* o : *counters) engine::setText(o->child(1), text);
}
} // namespace detail_gems

int32_t Gems::saturatedSum(int32_t a, int32_t b) {
    // The sum is taken in 64 bits so it cannot overflow before the test: 2147483000 + 1000 gives
    // 2147484000, which is cut to 2147483647.
    const int64_t sum = int64_t(a) + b;
    if (sum > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (sum < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return int32_t(sum);
}

int32_t Gems::balance() const { return e_.prefs().getInt(keys::GemsTotal); }

int32_t Gems::add(int32_t amount, Counters counters) {
    const int32_t next = saturatedSum(balance(), amount);
    e_.prefs().setInt(keys::GemsTotal, next);
    if (counters == Counters::Refresh) showOnCounters();
    return next;
}

std::optional<int32_t> Gems::spend(int32_t price) {
    assert(price >= 0);
    if (balance() < price) return std::nullopt;
    // With a balance of 500 and a price of 200 this stores 300 and refreshes the counters.
    // Negating a price of 0 or more cannot overflow.
    return add(-price);
}

void Gems::showOnCounters() const {
    const std::string text = gemCountText(balance());
    detail_gems::showOn(e_.scene(), text);
    detail_gems::showOn(&e_.persistentScene(), text);
}

void Gems::shakeCounters() const {
    const auto* counters = e_.scene() ? e_.scene()->named(detail_gems::kCounterName) : nullptr;
    if (!counters) return;
    // Keep this even, since Yoyo turns back on every second swing. Each swing lasts 0.36 / 6 =
    // 0.06 s.
    constexpr int kSwings = 6; // there and back three times: it ends level
    for (engine::Object* o : *counters) {
        // A counter still shaking (or moving) goes on as it is: a second tween
        // of its rotation would start from mid-swing and end askew.
        if (o->destroyed() || e_.tweens().isTweening(o)) continue;
        // The tween reads its start value when it begins, so levelling the counter first makes 0
        // the angle that the return swings come back to.
        o->setLocalEuler({0, 0, 0});
        e_.tweens()
            .to(o, engine::TweenProp::LocalRotation, engine::Vec3{0, 0, kShakeDegrees}, kShakeSeconds / kSwings)
            .ease(engine::Ease::SineInOut)
            .loops(kSwings, engine::LoopType::Yoyo);
    }
}

} // namespace game
