#pragma once
#include <cstdint>

namespace engine {

/// The process's random source: uniform integers in [lo, hi), reals in [lo, hi].
class Random {
public:
    Random();                       ///< seeded from the system
    explicit Random(uint64_t seed);
    void seed(uint64_t s);
    int range(int lo, int hi);      ///< [lo, hi); lo when hi <= lo
    float range(float lo, float hi); ///< [lo, hi]
    uint64_t next();

private:
    uint64_t state_[4];
};

} // namespace engine
