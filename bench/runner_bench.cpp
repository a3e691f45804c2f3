// The headless runner's cost per command: a scripted run of a few thousand
// protocol commands (parsing, path lookups, reads, handler calls, frames)
// against the engine test scene.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "app/game_app.hpp"
#include "app/runner.hpp"

namespace runner_bench {

/// One round of a typical automation script: mostly reads, some calls, a frame.
const std::vector<std::string>& round() {
    // Thirteen commands, built once. The pref is set before it is read, so the read finds a value
    // from the first round on.
    static const std::vector<std::string> lines = {
        "get Hero pos",
        "get /Canvas/GemsBar/#1/#0 text",
        "get \"Play Button\" interactable",
        "field Hero Probe count",
        "field Hero Probe slots 1",
        "call Hero Probe bump 2",
        "call Hero Probe setMode Run",
        "pref set-int Gems 547",
        "pref get-int Gems",
        "click \"Play Button\"",
        "log",
        "# a comment line",
        "frames 1",
    };
    return lines;
}

void scriptedRun(benchmark::State& state) {
    const int commands = static_cast<int>(state.range(0));
    app::AppConfig config;
    config.seed = 1;
    app::GameApp game(config);
    // A returned value is the error text; an empty result means the scene loaded.
    if (auto err = game.loadFirstScene("EngineTest")) {
        state.SkipWithError(err->c_str());
        return;
    }
    app::Runner runner(game);
    std::vector<std::string> script;
    while (static_cast<int>(script.size()) < commands)
        for (const auto& l : round()) script.push_back(l);
    // Whole rounds overshoot and the tail is cut: for 3000 commands, 231 rounds give 3003 lines
    // and the last three go, among them one "frames 1", which leaves 230 frames per iteration.
    script.resize(static_cast<size_t>(commands));
    std::vector<std::string> out;
    size_t answers = 0;
    // The same game serves all iterations, so what the calls, clicks and frames change carries
    // over.
    for (auto _ : state) {
        for (const auto& line : script) {
            // Clearing keeps the vector's capacity, so it need not grow again for each command.
            out.clear();
            runner.executeLine(line, out);
            answers += out.size();
        }
        benchmark::DoNotOptimize(answers);
    }
    // Makes the reported rate commands per second, comment lines included.
    state.SetItemsProcessed(state.iterations() * commands);
}
BENCHMARK(scriptedRun)->Arg(3000)->Unit(benchmark::kMillisecond);

// Times one command alone on a freshly loaded scene, with no frames run in between.
void treeOfTheScene(benchmark::State& state) {
    app::GameApp game(app::AppConfig{});
    if (auto err = game.loadFirstScene("EngineTest")) {
        state.SkipWithError(err->c_str());
        return;
    }
    app::Runner runner(game);
    std::vector<std::string> out;
    for (auto _ : state) {
        out.clear();
        runner.executeLine("tree", out);
        benchmark::DoNotOptimize(out.data());
    }
}
BENCHMARK(treeOfTheScene)->Unit(benchmark::kMicrosecond);

} // namespace runner_bench
