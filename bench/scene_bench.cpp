// Loading each shipped scene: the first load of a file (read, parse, build
// and compile it into a template, prefabs read once per loader) and the
// loads after it (the template instantiated). Only the build is timed; the
// scene is freed untimed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/registry.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/services/log.hpp"
#include "engine/tween/tweens.hpp"
#include "game/register.hpp"
#include "ratio.hpp"

namespace scene_bench {

/// The game's registry, resources and an engine to build into.
struct World {
    engine::Registry registry;
    engine::Resources resources{RUNWAY_ASSETS_DIR};
    engine::Log log;
    std::unique_ptr<engine::Engine> engine;
    World() {
        game::registerGame(registry);
        engine = std::make_unique<engine::Engine>(
            registry, resources, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log, nullptr});
    }
};

/// Builds `name` with `loader`, timing the build alone; false (and the
/// benchmark skipped) when the scene does not load.
bool timedBuild(benchmark::State& state, World& w, engine::SceneLoader& loader, const std::string& name) {
    auto scene = std::make_unique<engine::Scene>(w.engine.get(), name);
    std::string error;
    const auto t0 = std::chrono::steady_clock::now();
    const bool ok = loader.build(*w.engine, name, *scene, error);
    const auto t1 = std::chrono::steady_clock::now();
    state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
    if (!ok) {
        state.SkipWithError(error.c_str());
        return false;
    }
    state.counters["objects"] = double(scene->objectCount());
    w.engine->tweens().killScene(scene.get());
    return true;
}

void firstLoad(benchmark::State& state, const std::string& name) {
    World w;
    for (auto _ : state) {
        // A fresh loader has neither the scene's template nor the prefabs.
        engine::SceneLoader loader(w.registry, w.resources);
        if (!timedBuild(state, w, loader, name)) return;
    }
}

void load(benchmark::State& state, const std::string& name) {
    World w;
    engine::SceneLoader loader(w.registry, w.resources);
    if (!timedBuild(state, w, loader, name)) return; // the first visit, untimed by the loop
    for (auto _ : state)
        if (!timedBuild(state, w, loader, name)) return;
}

std::vector<std::string> sceneNames() {
    std::vector<std::string> out;
    std::error_code ec;
    for (auto& f : std::filesystem::directory_iterator(std::filesystem::path(RUNWAY_ASSETS_DIR) / "scenes", ec))
        if (f.path().extension() == ".json") out.push_back(f.path().stem().string());
    std::sort(out.begin(), out.end());
    return out;
}

[[maybe_unused]] const bool kRegistered = [] {
    for (const std::string& name : sceneNames()) {
        benchmark::RegisterBenchmark(("BM_SceneFirstLoad/" + name).c_str(), firstLoad, name)
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("BM_SceneLoad/" + name).c_str(), load, name)
            ->UseManualTime()->Unit(benchmark::kMillisecond);
        runway_bench::registerFigure("scene-first-load " + name + " ms", "BM_SceneFirstLoad/" + name, 1e3);
        runway_bench::registerFigure("scene-load " + name + " ms", "BM_SceneLoad/" + name, 1e3);
    }
    return true;
}();

} // namespace scene_bench
