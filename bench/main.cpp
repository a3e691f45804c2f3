// The benchmark runner: Google Benchmark's usual table and flags, then one
// "ratio: <what> <value>" line per ratio registered with RUNWAY_RATIO and a
// "figure: <what> <value>" line per figure registered with RUNWAY_FIGURE.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "ratio.hpp"

namespace runway_bench_main {

/// Prints through the console reporter and keeps each benchmark's best real
/// time per iteration (seconds) over its repetitions, keyed by "function/args".
/// The best run is the one the shared machine disturbed least.
class RecordingReporter : public benchmark::BenchmarkReporter {
public:
    explicit RecordingReporter(benchmark::ConsoleReporter::OutputOptions opts) : console_(opts) {}

    bool ReportContext(const Context& context) override { return console_.ReportContext(context); }
    void Finalize() override { console_.Finalize(); }

    void ReportRuns(const std::vector<Run>& runs) override {
        console_.ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string key = r.run_name.function_name;
            if (!r.run_name.args.empty()) key += "/" + r.run_name.args;
            const double seconds = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
            if (r.run_type == Run::RT_Iteration) {
                auto [it, fresh] = best_.emplace(key, seconds);
                if (!fresh && seconds < it->second) it->second = seconds;
                for (const auto& [name, c] : r.counters) {
                    auto [ct, first] = counters_.emplace(key + "#" + name, c.value);
                    if (!first && c.value > ct->second) ct->second = c.value;
                }
            } else if (r.aggregate_name == "mean") {
                means_[key] = seconds;  // used when only aggregates are reported
            }
        }
    }

    /// Real time per iteration of a benchmark that ran; negative when it did not.
    double realTime(const std::string& name) const {
        if (auto it = best_.find(name); it != best_.end()) return it->second;
        if (auto it = means_.find(name); it != means_.end()) return it->second;
        return -1;
    }

    /// The largest value of a counter of a benchmark over its runs; negative when none.
    double counter(const std::string& name, const std::string& counter) const {
        auto it = counters_.find(name + "#" + counter);
        return it == counters_.end() ? -1 : it->second;
    }

private:
    benchmark::ConsoleReporter console_;
    std::map<std::string, double> counters_;
    std::map<std::string, double> best_;
    std::map<std::string, double> means_;
};

/// Two significant digits, never in exponent form: 9.8, 1.4, 0.037, 12, 140.
std::string twoSignificant(double v) {
    if (v == 0 || !std::isfinite(v)) return std::to_string(v);
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int decimals = magnitude >= 1 ? 0 : 1 - magnitude;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
    return buf;
}

} // namespace runway_bench_main

int main(int argc, char** argv) {
    // Five repetitions in random order by default, so that a slow spell of the
    // machine falls on different benchmarks each time; flags given win.
    std::vector<char*> args{argv[0]};
    std::string reps = "--benchmark_repetitions=5", shuffle = "--benchmark_enable_random_interleaving=true";
    args.push_back(reps.data());
    args.push_back(shuffle.data());
    for (int i = 1; i < argc; ++i) args.push_back(argv[i]);
    argc = static_cast<int>(args.size());
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    const auto opts = isatty(STDOUT_FILENO) ? benchmark::ConsoleReporter::OO_Defaults
                                            : benchmark::ConsoleReporter::OO_Tabular;
    runway_bench_main::RecordingReporter reporter(opts);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (const auto& r : runway_bench::ratios()) {
        const double num = reporter.realTime(r.numerator), den = reporter.realTime(r.denominator);
        if (num < 0 || den <= 0) continue;
        std::printf("ratio: %s %s\n", r.what.c_str(), runway_bench_main::twoSignificant(num / den).c_str());
    }
    for (const auto& f : runway_bench::figures()) {
        const double t = f.counter.empty() ? reporter.realTime(f.benchmark) : reporter.counter(f.benchmark, f.counter);
        if (t < 0) continue;
        std::printf("figure: %s %s\n", f.what.c_str(), runway_bench_main::twoSignificant(t * f.scale).c_str());
    }
    std::fflush(stdout);
    benchmark::Shutdown();
    return 0;
}
