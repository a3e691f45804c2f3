/*
 * Lets the autoplay player work the game through the navigation keys. press activates a control,
 * by a plain click unless key mode is on. For dragging, pickUp grabs an object, steerToward is
 * called again as it moves, and putDown lets go. press and pickUp return the reason for a failure,
 * and an empty string means success.
 */
#include "app/autoplay_keys.hpp"

#include <cmath>

#include "engine/engine.hpp"

namespace app {

namespace detail_autoplay_keys {
bool keysOnly = false;
} // namespace detail_autoplay_keys

bool autoplayKeys() { return detail_autoplay_keys::keysOnly; }
void setAutoplayKeys(bool on) { detail_autoplay_keys::keysOnly = on; }

void tapKey(engine::Engine& e, int navKey) {
    const auto k = engine::NavKey(navKey);
    e.navPress(k);
    e.navRelease(k);
}

namespace detail_autoplay_keys {

/// Tab until the focus is on `o`; the reason when it cannot get there.
std::string focusOn(engine::Engine& e, engine::Object* o) {
    using engine::NavKey;
    if (!o) return "no object";
    if (e.textFocus()) tapKey(e, int(NavKey::Enter)); // ends the typing
    if (!e.canFocus(o)) return "the keys cannot reach it";
    if (!e.focusShown()) tapKey(e, int(NavKey::Tab)); // the first key shows the focus
    // Tab goes round every control once.
    const size_t round = e.focusCandidates().size() + 1;
    // The bound ends the loop when the focus never lands on o: with 5 candidates it gives up after
    // 6 tabs.
    for (size_t i = 0; i < round && e.focus() != o; ++i) tapKey(e, int(NavKey::Tab));
    if (e.focus() != o) return "the focus does not reach it";
    return {};
}

} // namespace detail_autoplay_keys

std::string press(engine::Engine& e, engine::Object* o) {
    if (!autoplayKeys()) return e.click(o);
    using engine::NavKey;
    if (std::string why = detail_autoplay_keys::focusOn(e, o); !why.empty()) return why;
    engine::Button* b = o->button();
    if (!b || !b->enabled || !b->interactable) return "not pressable";
    tapKey(e, int(NavKey::Enter));
    return {};
}

std::string pickUp(engine::Engine& e, engine::Object* o) {
    if (std::string why = detail_autoplay_keys::focusOn(e, o); !why.empty()) return why;
    tapKey(e, int(engine::NavKey::Enter));
    return e.grabbed() == o ? std::string() : "not picked up";
}

void putDown(engine::Engine& e) {
    using engine::NavKey;
    // Lets go of arrows that steerToward may have left held. Enter follows only while something is
    // grabbed, as pickUp uses the same key to grab.
    for (NavKey k : {NavKey::Up, NavKey::Down, NavKey::Left, NavKey::Right}) e.navRelease(k);
    if (e.grabbed()) tapKey(e, int(NavKey::Enter));
}

bool steerToward(engine::Engine& e, engine::Vec2 from, engine::Vec2 to, float near) {
    using engine::NavKey;
    const float dx = to.x - from.x, dy = to.y - from.y;
    auto hold = [&](NavKey k, bool on) {
        if (on) e.navPress(k);
        else e.navRelease(k);
    };
    // near must not be negative, or opposite keys could be held together. From (100, 50) to (130,
    // 48) with near 5, dx is 30 and dy is -2, so Right alone is held and the result is false.
    // Within near on both axes all four are released.
    hold(NavKey::Right, dx > near);
    hold(NavKey::Left, dx < -near);
    hold(NavKey::Up, dy > near);
    hold(NavKey::Down, dy < -near);
    return std::fabs(dx) <= near && std::fabs(dy) <= near;
}

} // namespace app
