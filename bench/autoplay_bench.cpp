// The game played by its built-in player: 1,000 whole contests (rewards,
// chests and the task ladder, the day moving on every 3 contests) in the real
// binary, headless, as `runway --headless --autoplay` runs them. The time is
// the process's wall time; the peak resident memory is the kernel's high-water
// mark of the game's own memory (VmHWM), read every few milliseconds while it
// runs (the finished process's rusage would also count this process's memory,
// which the game shared before its exec).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "ratio.hpp"

extern char** environ;

namespace autoplay_bench {

constexpr int kContests = 1000;

/// The peak resident memory of a running process in KiB; 0 when unknown.
long peakKiB(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void BM_Autoplay(benchmark::State& state) {
    const std::string contests = std::to_string(kContests);
    std::vector<std::string> args = {RUNWAY_BINARY, "--headless", "--autoplay", "--seed", "42",
                                     "--contests", contests, "--day-every", "3"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto _ : state) {
        posix_spawn_file_actions_t io;
        posix_spawn_file_actions_init(&io);
        posix_spawn_file_actions_addopen(&io, 1, "/dev/null", O_WRONLY, 0);
        const auto t0 = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, argv[0], &io, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&io);
        if (spawned != 0) {
            state.SkipWithError("cannot start " RUNWAY_BINARY);
            return;
        }
        int status = 0;
        rusage usage{};
        long peak = 0;
        pid_t done = 0;
        while ((done = wait4(pid, &status, WNOHANG, &usage)) == 0) {
            if (const long now = peakKiB(pid); now > peak) peak = now;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        const auto t1 = std::chrono::steady_clock::now();
        if (done != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the autoplay run failed");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        state.counters["rss_MB"] = double(peak) / 1024;
        state.counters["cpu_s"] = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                  double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    state.SetItemsProcessed(state.iterations() * kContests);
}
// Each run takes seconds: three of them, the best one counted.
BENCHMARK(BM_Autoplay)->UseManualTime()->Iterations(1)->Repetitions(3)->Unit(benchmark::kSecond);

RUNWAY_FIGURE("autoplay-1000-contests s", "BM_Autoplay", 1);
RUNWAY_COUNTER_FIGURE("autoplay-1000-contests peak-rss MB", "BM_Autoplay", "rss_MB", 1);

} // namespace autoplay_bench
