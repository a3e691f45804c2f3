/*
 * Generates random numbers with xoshiro256**, whose four state words are filled by splitmix64 from
 * one 64-bit seed. Both range methods draw from next(), so they share one sequence: the same seed
 * and the same order of calls give the same results.
 */
#include "engine/services/random.hpp"

#include <chrono>
#include <cmath>
#include <random>

namespace engine {

namespace random_detail {

uint64_t splitmix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// `k` must lie in 1 to 63, since a shift by 64 is undefined; next() passes 7 and 45.
uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t systemSeed() {
    uint64_t s = 0;
    try {
        // random_device may throw; `s` then stays 0 and the clocks below still vary the seed.
        std::random_device rd;
        s = (static_cast<uint64_t>(rd()) << 32) ^ rd();
    } catch (...) {
    }
    s ^= static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
    s ^= static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) * 0x9e3779b97f4a7c15ULL;
    return s;
}

} // namespace random_detail

Random::Random() { seed(random_detail::systemSeed()); }

Random::Random(uint64_t s) { seed(s); }

void Random::seed(uint64_t s) {
    uint64_t x = s;
    // The splitmix64 outputs differ from one another, so even seed 0 cannot give the all-zero
    // state, on which next() would return 0 forever.
    for (uint64_t& word : state_) word = random_detail::splitmix64(x);
}

uint64_t Random::next() {
    // xoshiro256**
    const uint64_t result = random_detail::rotl(state_[1] * 5, 7) * 9;
    // Taken before state_[1] is changed below; the order of these updates is part of the
    // algorithm.
    const uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = random_detail::rotl(state_[3], 45);
    return result;
}

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // Widened to 64 bits first, as hi - lo can overflow an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(hi) - static_cast<int64_t>(lo));
    // Reject the low values that would make `% span` favour small results.
    const uint64_t threshold = (0 - span) % span;
    uint64_t r;
    do {
        r = next();
    } while (r < threshold);
    return static_cast<int>(static_cast<int64_t>(lo) + static_cast<int64_t>(r % span));
}

float Random::range(float lo, float hi) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable.
    const float u = static_cast<float>(next() >> 40) / static_cast<float>((1u << 24) - 1);
    // Rounding can carry the result just past an end, hence the clamp. fmin and fmax let it work
    // with lo above hi too.
    float v = lo + (hi - lo) * u;
    const float mn = std::fmin(lo, hi), mx = std::fmax(lo, hi);
    if (v < mn) v = mn;
    if (v > mx) v = mx;
    return v;
}

} // namespace engine
