// A frame of a scene with 500 objects, 50 behaviours with running sequences
// and 200 running tweens; and loading the largest shipped scene file.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/scene_loader.hpp"
#include "engine/services/log.hpp"
#include "game/register.hpp"
#include "ratio.hpp"

namespace runway_bench_engine {

// Per-frame load for the engine: each instance costs one update call and keeps one sequence alive,
// started in start(). Both paths raise ticks.
struct Ticker : engine::Behaviour {
    int ticks = 0;
    // Runs without end. With the 1/60 s step used below, a 0.05 s wait spans about three frames,
    // so the sequence resumes far less often than update runs.
    engine::Sequence loop() {
        for (;;) {
            co_await engine::wait(0.05);
            ++ticks;
        }
    }
    void start() override { startSequence(loop()); }
    void update(float) override { ++ticks; }
};

void BM_EngineFrame500(benchmark::State& state) {
    engine::Registry registry;
    registry.type<Ticker>("Ticker");
    engine::Resources resources(RUNWAY_ASSETS_DIR);
    engine::Log log;
    engine::Engine e(registry, resources, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log, nullptr});
    auto& scene = e.newScene("Bench");
    // Each group adds its parent and then nine items, so objs holds 50 × 10 = 500 entries and
    // group g starts at index 10 * g.
    std::vector<engine::Object*> objs;
    for (int i = 0; i < 50; ++i) {
        auto* parent = scene.create("Group" + std::to_string(i));
        objs.push_back(parent);
        e.addBehaviour<Ticker>(parent);
        for (int k = 0; k < 9; ++k) {
            auto* o = scene.create("Item" + std::to_string(k), parent);
            o->add<engine::SpriteRenderer>();
            objs.push_back(o);
        }
    }
    // Takes every second object, indices 0 to 398, so the tweens land in groups 0 to 39: the
    // parent plus Item1, Item3, Item5 and Item7 of each.
    for (int i = 0; i < 200; ++i)
        e.tweens().to(objs[size_t(i) * 2], engine::TweenProp::LocalPosition, {1, 2, 0}, 1.f)
            .loops(-1, engine::LoopType::Yoyo).ease(engine::Ease::SineInOut);
    // One untimed frame, so that work done only on the first frame stays out of the measurement.
    e.frame(1.f / 60);
    for (auto _ : state) e.frame(1.f / 60);
    state.counters["objects"] = double(scene.objectCount());
}
BENCHMARK(BM_EngineFrame500)->Unit(benchmark::kMicrosecond);

void BM_LoadLargestScene(benchmark::State& state) {
    engine::Registry registry;
    game::registerGame(registry);
    engine::Resources resources(RUNWAY_ASSETS_DIR);
    engine::Log log;
    engine::Engine e(registry, resources, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log, nullptr});
    std::string largest;
    uintmax_t size = 0;
    std::error_code ec;
    // With ec, a missing directory gives an empty loop instead of an exception, and the check
    // below then skips the benchmark. On equal sizes the file met first stays.
    for (auto& f : std::filesystem::directory_iterator(std::filesystem::path(RUNWAY_ASSETS_DIR) / "scenes", ec))
        if (f.path().extension() == ".json" && f.file_size() > size) { size = f.file_size(); largest = f.path().stem().string(); }
    if (largest.empty()) { state.SkipWithError("no scene files"); return; }
    state.SetLabel(largest);
    for (auto _ : state) {
        // The scene is new in each iteration and its construction and destruction are timed, but
        // the loader belongs to e and lives through all of them.
        engine::Scene scene(&e, largest);
        std::string error;
        if (!e.sceneLoader()->build(e, largest, scene, error)) { state.SkipWithError(error.c_str()); return; }
        benchmark::DoNotOptimize(scene.objectCount());
    }
}
BENCHMARK(BM_LoadLargestScene)->Unit(benchmark::kMillisecond);
RUNWAY_FIGURE("scene-load-largest ms", "BM_LoadLargestScene", 1e3);

} // namespace runway_bench_engine
