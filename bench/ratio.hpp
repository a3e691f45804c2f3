#pragma once
// Ratios between benchmarks, printed by the bench main after the table:
//   RUNWAY_RATIO("tween-10k ours/plain", "BM_TweenOurs/10000", "BM_TweenPlain/10000");
// prints "ratio: tween-10k ours/plain <real time of the first / the second>".
// Names are as in the table (function name and arguments); a ratio whose
// benchmarks did not run (filtered out) is skipped.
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

} // namespace runway_bench

#define RUNWAY_RATIO_CAT2(a, b) a##b
#define RUNWAY_RATIO_CAT(a, b) RUNWAY_RATIO_CAT2(a, b)
#define RUNWAY_RATIO(what, numerator, denominator)                                             \
    [[maybe_unused]] static const bool RUNWAY_RATIO_CAT(runway_ratio_, __COUNTER__) =          \
        ::runway_bench::registerRatio(what, numerator, denominator)
