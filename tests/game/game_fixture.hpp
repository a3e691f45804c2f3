#pragma once
// The test harness of the game's behaviours: a registry, resources and the
// recording services wired to one engine, with frame stepping and lookups.
// The road fixture (SpineFixture, below) loads the shipped scenes with every
// behaviour; the styling fixture (styling/stage_fixture.hpp) builds its scene
// in code around one controller.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/registry.hpp"
#include "engine/services/ads.hpp"
#include "engine/services/links.hpp"
#include "engine/services/log.hpp"
#include "engine/services/random.hpp"
#include "engine/store/prefs.hpp"
#include "game/core/game_manager.hpp"
#include "game/register.hpp"

namespace gametest {

/// How a fixture is made: where its assets are, what it registers, its seed
/// and frame step.
struct FixtureSetup {
    std::filesystem::path assets;
    void (*registerTypes)(engine::Registry&) = nullptr;
    uint64_t seed = 1;
    float dt = 1.f / 60;
};

class GameFixture {
public:
    explicit GameFixture(const FixtureSetup& setup)
        : resources_(setup.assets), random(setup.seed), dt_(setup.dt) {
        game::GameManager::Instance().resetForTests();
        if (setup.registerTypes) setup.registerTypes(registry_);
        engine_ = std::make_unique<engine::Engine>(
            registry_, resources_, engine::Services{&prefs, &ads, &links, nullptr, &random, &log, &linkSettings});
    }
    ~GameFixture() {
        engine_.reset();
        game::GameManager::Instance().resetForTests();
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    engine::Engine& e() { return *engine_; }
    game::GameManager& gm() { return game::GameManager::Instance(); }
    engine::Object* find(const std::string& name) { return e().find(name); }

    /// Loads a scene file now; throws with the loader's message when it cannot.
    void load(const std::string& scene) {
        auto err = e().loadSceneNow(scene);
        if (err) throw std::runtime_error(*err);
    }
    void frames(int n) { for (int i = 0; i < n; ++i) e().frame(dt_); }
    /// Runs frames until at least `seconds` of game time have passed.
    void advance(double seconds) {
        const double end = e().time() + seconds - 1e-6;
        while (e().time() < end) e().frame(dt_);
    }

    engine::Registry registry_;
    engine::Resources resources_;
    engine::Prefs prefs; // in memory
    engine::RecordingAds ads;
    engine::Log log;
    engine::RecordingLinks links{&log};
    engine::Random random;
    engine::LinkSettings linkSettings;
    std::unique_ptr<engine::Engine> engine_;

private:
    float dt_;
};

} // namespace gametest

namespace spinetest {

/// The game's real registry and assets: scenes load from assets/scenes, or are
/// built in code for a behaviour on its own.
class SpineFixture : public gametest::GameFixture {
public:
    static constexpr float kDt = 1.f / 60;

    explicit SpineFixture(uint64_t seed = 1)
        : GameFixture({RUNWAY_ASSETS_DIR, &game::registerGame, seed, kDt}) {}

    /// The sprite on an object's renderer, "none" when unset.
    static std::string spriteName(engine::Object* o) {
        auto* r = o ? o->spriteRenderer() : nullptr;
        return r && r->sprite ? r->sprite->name : "none";
    }
};

} // namespace spinetest
