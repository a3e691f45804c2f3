// The preference store's per-frame cost: one commit of N changed keys to a
// real prefs.sqlite in a temporary directory (WAL, synchronous=FULL).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/store/prefs.hpp"
#include "engine/store/sqlite_backend.hpp"

namespace prefs_bench {

struct BenchDir {
    std::filesystem::path path;
    BenchDir() {
        const char* base = std::getenv("TMPDIR");
        std::string tmpl = std::string(base && *base ? base : "/tmp") + "/runway-prefs-bench-XXXXXX";
        if (char* made = ::mkdtemp(tmpl.data())) path = made;
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

void commitChangedKeys(benchmark::State& state) {
    const int changed = static_cast<int>(state.range(0));
    BenchDir dir;
    engine::Prefs prefs(engine::openSqlitePrefs(dir.path, nullptr));
    // A store about the size of the game's: ~100 keys.
    for (int i = 0; i < 100; ++i) prefs.setInt("Key" + std::to_string(i), i);
    prefs.commit();
    std::vector<std::string> keys;
    for (int i = 0; i < changed; ++i) keys.push_back("Key" + std::to_string(i * 2));
    int32_t frame = 1000;
    for (auto _ : state) {
        ++frame;
        for (const std::string& k : keys) prefs.setInt(k, frame);
        prefs.commit();
        if (prefs.failing()) {
            state.SkipWithError("commit failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * changed);
}
BENCHMARK(commitChangedKeys)->Arg(1)->Arg(10)->Arg(42)->Unit(benchmark::kMicrosecond);

} // namespace prefs_bench
