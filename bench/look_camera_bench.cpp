// The kept look's picture: what the frame pays (drawing the model alone with
// the software renderer, warm and with nothing rasterised yet) and what the
// worker thread pays off the frame (the PNG encoding). A look must cost the
// frame under 30 ms.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <memory>

#include "engine/engine.hpp"
#include "engine/resources.hpp"
#include "engine/services/log.hpp"
#include "platform/look_camera.hpp"

namespace look_camera_bench {

struct Model {
    engine::Log log;
    engine::Registry registry;
    engine::Resources resources{RUNWAY_ASSETS_DIR, &log};
    engine::Engine engine{registry, resources, engine::Services{nullptr, nullptr, nullptr, nullptr, nullptr, &log, nullptr}};
    engine::Object* root = nullptr;

    Model() {
        engine.newScene("Look");
        root = engine.create("Character");
        root->setLocalPosition({-1.5f, -2.2f, 0});
        root->setLocalScale({0.65f, 0.65f, 1});
        const char* layers[] = {"ModelBody", "Dress_Party_03", "Hair_02", "Earring_01", "Necklace_02", "Bag_03",
                                "Bangles_01", "Lipstick_01", "EyeShade_01", "NoseRing_01", "HeadNecklace_01"};
        int order = 0;
        for (const char* name : layers) {
            engine::Object* o = engine.create(name, root);
            auto& sr = o->add<engine::SpriteRenderer>();
            sr.sprite = resources.sprite(name);
            sr.sortingOrder = order++;
        }
    }
};

engine::LookFrame frame() {
    engine::LookFrame f;
    f.top = {0.99f, 0.95f, 0.93f, 1};
    f.bottom = {0.93f, 0.84f, 0.86f, 1};
    return f;
}

void BM_LookCameraDraw(benchmark::State& state) {
    Model m;
    platform::SoftwareLookCamera camera;
    camera.draw(*m.root, frame(), nullptr); // warm: the model's parts rasterised once
    for (auto _ : state) camera.draw(*m.root, frame(), nullptr);
}
BENCHMARK(BM_LookCameraDraw)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_LookCameraFirstDraw(benchmark::State& state) {
    Model m;
    for (auto _ : state) {
        platform::SoftwareLookCamera camera;
        camera.draw(*m.root, frame(), nullptr);
    }
}
BENCHMARK(BM_LookCameraFirstDraw)->Unit(benchmark::kMillisecond)->Iterations(6);

void BM_LookPictureEncode(benchmark::State& state) {
    Model m;
    platform::SoftwareLookCamera camera;
    camera.draw(*m.root, frame(), nullptr);
    size_t bytes = 0;
    for (auto _ : state) bytes = platform::SoftwareLookCamera::encodePng(camera.surface(), nullptr).size();
    state.counters["pngKB"] = double(bytes) / 1024;
}
BENCHMARK(BM_LookPictureEncode)->Unit(benchmark::kMillisecond)->MinTime(1.0);

} // namespace look_camera_bench
