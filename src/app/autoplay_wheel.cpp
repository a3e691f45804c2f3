/*
 * Drives the theme wheel and the title screen a step per call, and tells the caller whether the
 * current scene was one of the two. A new scene name resets the flags and the clock; on the wheel
 * the flags then put the spin before the start, while the title only gets a screenshot.
 */
#include "app/autoplay_keys.hpp"
#include "app/autoplay_wheel.hpp"

#include "engine/engine.hpp"
#include "game/core/game_manager.hpp"
#include "game/prematch/theme_wheel/theme_start.hpp"

namespace app {

namespace detail_autoplay_wheel {

engine::Object* pressable(engine::Engine& e, const char* name) {
    engine::Object* o = e.find(name);
    return o && o->activeInHierarchy() && o->button() && o->button()->enabled && o->button()->interactable ? o : nullptr;
}

} // namespace detail_autoplay_wheel

bool WheelDriver::act(engine::Engine& e, AutoplayRun& run) {
    namespace d = detail_autoplay_wheel;
    if (!e.scene()) return false;
    const std::string& scene = e.scene()->name();
    if (scene != "ThemeSelection" && scene != game::kTitleScene) return false;
    if (scene != scene_) {
        scene_ = scene;
        since_ = e.time();
        spun_ = started_ = shot_ = false;
    }
    if (scene == game::kTitleScene) {
        // Once the bar is half full.
        engine::Object* fill = e.findPath("/Canvas/BarLoading/#0");
        if (!shot_ && fill && fill->activeInHierarchy() && fill->image() && fill->image()->fillAmount >= 0.5f) {
            run.screenshot("title");
            shot_ = true;
        }
        return true;
    }
    // A failed press leaves spun_ false, so the next call tries again; StartBtn is not looked up
    // until a spin has gone through.
    if (!spun_ && e.time() - since_ >= 0.5)
        if (engine::Object* spin = d::pressable(e, "SpinBtn")) spun_ = press(e, spin).empty();
    if (spun_ && !started_) {
        if (engine::Object* start = d::pressable(e, "StartBtn")) {
            // The drawn word, before the start control turns it into a mode.
            const std::string theme = game::GameManager::Instance().ThemeName;
            run.screenshot("wheel");
            started_ = press(e, start).empty();
            // The route is recorded once per visit, and only after the start press succeeded.
            if (started_) run.setRoute("wheel", theme);
        }
    }
    return true;
}

} // namespace app
