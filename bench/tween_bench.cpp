// Tween update cost per tween per step, on one workload for three engines:
// ours (on real objects, local position), tweeny, and a plain loop over a
// flat array as the near-limit baseline. Each tween moves 3 floats over 1 s,
// half quad-out and half back-out; an iteration is 60 steps of 16 ms over
// N live tweens (set up again, untimed, before each iteration).
#include <benchmark/benchmark.h>
#include <tweeny.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object.hpp"
#include "engine/tween/tweens.hpp"
#include "ratio.hpp"

namespace tween_bench {

constexpr int kSteps = 60;
constexpr float kDt = 0.016f;

engine::Vec3 startOf(size_t i) { return {static_cast<float>(i % 97), static_cast<float>(i % 13), 0}; }
engine::Vec3 endOf(size_t i) { return {static_cast<float>(i % 89) + 5, -static_cast<float>(i % 7), 1}; }
bool backOut(size_t i) { return i % 2 == 1; }

void BM_TweenOurs(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<std::unique_ptr<engine::Object>> objects;
    objects.reserve(n);
    for (size_t i = 0; i < n; ++i) objects.push_back(std::make_unique<engine::Object>(nullptr, "o"));
    engine::Tweens tweens;
    for (auto _ : state) {
        state.PauseTiming();
        tweens.killAll();
        for (size_t i = 0; i < n; ++i) {
            objects[i]->setLocalPosition(startOf(i));
            tweens.to(objects[i].get(), engine::TweenProp::LocalPosition, endOf(i), 1.f)
                .ease(backOut(i) ? engine::Ease::BackOut : engine::Ease::QuadOut);
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) tweens.step(kDt);
        benchmark::ClobberMemory();
    }
    if (tweens.liveCount() != n) state.SkipWithError("tweens ended early");
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kSteps);
}

void BM_TweenTweeny(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    using Tween = tweeny::tween<float, float, float>;
    std::vector<Tween> tweens(n);
    std::vector<float> out(n * 3);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < n; ++i) {
            const auto a = startOf(i), b = endOf(i);
            auto t = tweeny::from(a.x, a.y, a.z).to(b.x, b.y, b.z).during(1000);
            if (backOut(i)) t.via(tweeny::easing::backOut);
            else t.via(tweeny::easing::quadraticOut);
            tweens[i] = std::move(t);
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) {
            for (size_t i = 0; i < n; ++i) {
                const auto& v = tweens[i].step(16);
                out[i * 3] = v[0];
                out[i * 3 + 1] = v[1];
                out[i * 3 + 2] = v[2];
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kSteps);
}

/// The hand-written baseline: flat records, an ease switch, a flat output array.
struct PlainTween {
    float start[3], end[3];
    float elapsed, duration;
    uint8_t ease; // 0 linear, 1 quad-out, 2 back-out
};

inline float plainEase(uint8_t e, float t) {
    switch (e) {
    case 1: return 1 - (1 - t) * (1 - t);
    case 2: {
        const float u = t - 1;
        return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
    }
    default: return t;
    }
}

void BM_TweenPlain(benchmark::State& state) {
    const auto n = static_cast<size_t>(state.range(0));
    std::vector<PlainTween> tweens(n);
    std::vector<float> out(n * 3);
    for (auto _ : state) {
        state.PauseTiming();
        for (size_t i = 0; i < n; ++i) {
            const auto a = startOf(i), b = endOf(i);
            tweens[i] = PlainTween{{a.x, a.y, a.z}, {b.x, b.y, b.z}, 0.f, 1.f, static_cast<uint8_t>(backOut(i) ? 2 : 1)};
        }
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) {
            for (size_t i = 0; i < n; ++i) {
                PlainTween& t = tweens[i];
                t.elapsed += kDt;
                const float p = t.elapsed >= t.duration ? 1.f : t.elapsed / t.duration;
                const float k = plainEase(t.ease, p);
                for (int c = 0; c < 3; ++c) out[i * 3 + c] = t.start[c] + (t.end[c] - t.start[c]) * k;
            }
            benchmark::DoNotOptimize(out.data());
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(n) * kSteps);
}

// The three engines run side by side at each size, so that a change in the
// machine's speed during the run bends each ratio as little as possible.
[[maybe_unused]] const bool kRegistered = [] {
    for (int n : {1000, 10000, 100000}) {
        benchmark::RegisterBenchmark("BM_TweenOurs", BM_TweenOurs)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_TweenTweeny", BM_TweenTweeny)->Arg(n)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark("BM_TweenPlain", BM_TweenPlain)->Arg(n)->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

RUNWAY_RATIO("tween-1k ours/plain", "BM_TweenOurs/1000", "BM_TweenPlain/1000");
RUNWAY_RATIO("tween-1k tweeny/ours", "BM_TweenTweeny/1000", "BM_TweenOurs/1000");
RUNWAY_RATIO("tween-10k ours/plain", "BM_TweenOurs/10000", "BM_TweenPlain/10000");
RUNWAY_RATIO("tween-10k tweeny/ours", "BM_TweenTweeny/10000", "BM_TweenOurs/10000");
RUNWAY_RATIO("tween-100k ours/plain", "BM_TweenOurs/100000", "BM_TweenPlain/100000");
RUNWAY_RATIO("tween-100k tweeny/ours", "BM_TweenTweeny/100000", "BM_TweenOurs/100000");

} // namespace tween_bench
