/*
 * Wires one engine to a registry, resources and service objects that the fixture itself owns, so a
 * test can step frames and then read what the game stored, logged or asked for. The engine gets
 * plain pointers to those members, so they have to outlive it. GameManager is one instance for the
 * whole process, so it is reset on both sides of the engine's life to keep state from passing
 * between tests.
 */
#pragma once
// The game's real registry and assets with recording services: scenes load
// from assets/scenes, or are built in code for a behaviour on its own.
#include <memory>
#include <string>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/game_manager.hpp"
#include "game/register.hpp"

namespace spinetest {

class SpineFixture {
public:
    static constexpr float kDt = 1.f / 60;

    explicit SpineFixture(uint64_t seed = 1) : resources_(RUNWAY_ASSETS_DIR), random(seed) {
        game::GameManager::Instance().resetForTests();
        game::registerGame(registry_);
        engine_ = std::make_unique<engine::Engine>(
            registry_, resources_, engine::Services{&prefs, &ads, &links, nullptr, &random, &log, &linkSettings});
    }
    ~SpineFixture() {
        // Ends the engine before the manager is reset, so that whatever teardown writes to the
        // manager is wiped too.
        engine_.reset();
        game::GameManager::Instance().resetForTests();
    }

    engine::Engine& e() { return *engine_; }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    void load(const std::string& scene) {
        auto err = e().loadSceneNow(scene);
        if (err) throw std::runtime_error(*err);
    }
    void frames(int n) { for (int i = 0; i < n; ++i) e().frame(kDt); }
    /// Runs frames until at least `seconds` of game time have passed.
    void advance(double seconds) {
        // The 1e-6 absorbs rounding in the summed steps: 60 frames of 1/60 s that add up to a hair
        // under 1 would otherwise cost advance(1) a 61st frame.
        const double end = e().time() + seconds - 1e-6;
        while (e().time() < end) e().frame(kDt);
    }
    engine::Object* find(const std::string& name) { return e().find(name); }
    static std::string spriteName(engine::Object* o) {
        auto* r = o ? o->spriteRenderer() : nullptr;
        return r && r->sprite ? r->sprite->name : "none";
    }

    engine::Registry registry_;
    engine::Resources resources_;
    engine::Prefs prefs;
    engine::RecordingAds ads;
    engine::Log log;
    engine::RecordingLinks links{&log};
    engine::Random random;
    engine::LinkSettings linkSettings;
    std::unique_ptr<engine::Engine> engine_;
};

} // namespace spinetest
