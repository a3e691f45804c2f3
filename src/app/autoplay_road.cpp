#include "app/autoplay_keys.hpp"
#include "app/autoplay_road.hpp"

#include "game/core/gems.hpp"

#include "engine/engine.hpp"
#include "engine/services/random.hpp"
#include "game/styling/modes.hpp"

namespace app {

namespace detail_autoplay_road {

engine::Object* visibleButton(engine::Engine& e, const char* name) {
    engine::Object* o = e.find(name);
    return o && o->activeInHierarchy() && o->button() && o->button()->enabled && o->button()->interactable ? o : nullptr;
}

/// The player's own draw (splitmix64): the game's random source stays the game's.
int pick(uint64_t& state, int n) {
    uint64_t z = (state += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return int((z ^ (z >> 31)) % uint64_t(n));
}

class RoadPlayer final : public Player {
public:
    std::string name() const override { return "road"; }
    void act(engine::Engine& e, AutoplayRun& run) override {
        if (RoadDriver::inStylingStage(e) && !told_) {
            run.note("reached the styling stage of " + road_.mode() + "; this player stops here");
            told_ = true;
        }
        road_.act(e, run);
    }

private:
    RoadDriver road_;
    bool told_ = false;
};

} // namespace detail_autoplay_road

bool isStylingScene(std::string_view name) {
    for (const game::Mode& m : game::modes())
        if (m.scene == name) return true;
    return false;
}

bool RoadDriver::inStylingStage(const engine::Engine& e) { return e.scene() && isStylingScene(e.scene()->name()); }

bool RoadDriver::act(engine::Engine& e, AutoplayRun& run) {
    namespace d = detail_autoplay_road;
    if (!e.scene()) return false;
    const std::string& scene = e.scene()->name();
    if (scene != scene_) {
        scene_ = scene;
        since_ = e.time();
        done_ = false;
    }
    // The first start's gift comes before anything else on the menu.
    if (scene == "MainMenu")
        if (engine::Object* collect = d::visibleButton(e, "Collect")) {
            const int before = game::Gems(e).balance();
            if (press(e, collect).empty()) run.welcomeGift(game::Gems(e).balance() - before);
            return true;
        }
    if (profile_.act(e, run)) return true;
    if (scene == "Splash" || scene == "Loading") return true;
    if (wheel_.act(e, run)) return true;
    if (scene == "MainMenu") {
        // Press Play once the entrance has brought it in.
        engine::Object* play = d::visibleButton(e, "Play");
        if (!done_ && play && play->localScale().x >= 1) {
            done_ = press(e, play).empty();
            if (done_) run.screenshot("menu");
        }
        return true;
    }
    if (scene == "Selection") {
        // Let the scroll hint run, then press a mode at random.
        if (!done_ && e.time() - since_ >= 2.0) {
            if (rng_ == 0) rng_ = e.random().next() | 1;
            if (WheelDriver::takesSurprise(run)) {
                if (engine::Object* b = d::visibleButton(e, "Surprise"); b && press(e, b).empty()) done_ = true;
                return true;
            }
            const std::string mode = "Mode" + std::to_string(1 + d::pick(rng_, 5));
            if (engine::Object* b = d::visibleButton(e, mode.c_str()); b && press(e, b).empty()) {
                done_ = true;
                mode_ = mode;
                // Every visit shows the same list at the same point of its hint scroll: one picture.
                if (!shotModes_) run.screenshot("modes");
                shotModes_ = true;
            }
        }
        return true;
    }
    if (scene == "SelectionScreen") {
        // The start control, once it has slid into view; it plays the intro, which hands over.
        engine::Object* start = d::visibleButton(e, "StartGame");
        if (!done_ && start && start->localPosition().y >= -9.3f) {
            run.screenshot("versus");
            done_ = press(e, start).empty();
        }
        return true;
    }
    return false;
}

std::unique_ptr<Player> makeRoadPlayer() { return std::make_unique<detail_autoplay_road::RoadPlayer>(); }

} // namespace app
