#pragma once
// Ratios between benchmarks, printed by the bench main after the table:
//   RUNWAY_RATIO("tween-10k ours/plain", "BM_TweenOurs/10000", "BM_TweenPlain/10000");
// prints "ratio: tween-10k ours/plain <real time of the first / the second>".
// Names are as in the table (function name and arguments); a ratio whose
// benchmarks did not run (filtered out) is skipped.
//
// Figures are one benchmark's real time per iteration in a chosen unit:
//   RUNWAY_FIGURE("scene-load Mode1 ms", "BM_SceneLoad/Mode1", 1e3);
// prints "figure: scene-load Mode1 ms <seconds x 1000>". A figure that names a
// counter prints that counter's largest value over the runs, times `scale`:
//   RUNWAY_COUNTER_FIGURE("autoplay-1000 peak-rss MB", "BM_Autoplay", "rss_MB", 1);
#include <string>
#include <vector>

namespace runway_bench {

struct Ratio {
    std::string what;
    std::string numerator;
    std::string denominator;
};

inline std::vector<Ratio>& ratios() {
    static std::vector<Ratio> all;
    return all;
}

inline bool registerRatio(std::string what, std::string numerator, std::string denominator) {
    ratios().push_back({std::move(what), std::move(numerator), std::move(denominator)});
    return true;
}

struct Figure {
    std::string what;
    std::string benchmark;
    double scale;        ///< multiplies seconds per iteration (or the counter)
    std::string counter; ///< empty: the time
};

inline std::vector<Figure>& figures() {
    static std::vector<Figure> all;
    return all;
}

inline bool registerFigure(std::string what, std::string benchmark, double scale, std::string counter = {}) {
    figures().push_back({std::move(what), std::move(benchmark), scale, std::move(counter)});
    return true;
}

} // namespace runway_bench

#define RUNWAY_RATIO_CAT2(a, b) a##b
#define RUNWAY_RATIO_CAT(a, b) RUNWAY_RATIO_CAT2(a, b)
#define RUNWAY_RATIO(what, numerator, denominator)                                             \
    [[maybe_unused]] static const bool RUNWAY_RATIO_CAT(runway_ratio_, __COUNTER__) =          \
        ::runway_bench::registerRatio(what, numerator, denominator)
#define RUNWAY_FIGURE(what, benchmark, scale)                                                  \
    [[maybe_unused]] static const bool RUNWAY_RATIO_CAT(runway_figure_, __COUNTER__) =          \
        ::runway_bench::registerFigure(what, benchmark, scale)
#define RUNWAY_COUNTER_FIGURE(what, benchmark, counter, scale)                                 \
    [[maybe_unused]] static const bool RUNWAY_RATIO_CAT(runway_figure_, __COUNTER__) =          \
        ::runway_bench::registerFigure(what, benchmark, scale, counter)
