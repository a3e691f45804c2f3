/*
 * Checks the random source: equal seeds repeat a sequence, integer ranges leave out their upper
 * bound, and float ranges may reach it. Fixed seeds keep the statistical checks repeatable from
 * run to run; one test lets the source seed itself.
 */
#include "engine/services/random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace random_test {

using engine::Random;

TEST(RandomSource, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        uint64_t x = a.next();
        EXPECT_EQ(x, b.next());
        // One differing draw is enough, since two seeds may agree on a single value.
        differs |= x != c.next();
    }
    EXPECT_TRUE(differs);
    a.seed(7);
    b.seed(7);
    EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}

TEST(RandomSource, SystemSeedsDiffer) {
    Random a, b;
    EXPECT_NE(a.next(), b.next());
}

TEST(RandomSource, IntegerRangeIsHalfOpen) {
    Random r(1);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = r.range(5, 10);
        ASSERT_GE(v, 5);
        ASSERT_LT(v, 10);
        seen.insert(v);
    }
    // Five values, 5 to 9, are possible; 10000 draws make missing one of them practically
    // impossible.
    EXPECT_EQ(seen.size(), 5u);
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(-3, 2);
        ASSERT_GE(v, -3);
        ASSERT_LT(v, 2);
    }
}

// With the upper bound at or below the lower there is nothing to draw, and the lower bound comes
// back.
TEST(RandomSource, EmptyIntegerRangeGivesLo) {
    Random r(2);
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(9, 3), 9);
    EXPECT_EQ(r.range(4, 5), 4);
}

TEST(RandomSource, WholeIntRange) {
    Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // The width of this range, 2^32 - 1, does not fit an int, so computing it as int would
        // overflow.
        int v = r.range(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomSource, IntegersAreUniform) {
    Random r(4);
    const int kBuckets = 7, kDraws = 70000;
    std::vector<int> count(kBuckets);
    for (int i = 0; i < kDraws; ++i) ++count[r.range(0, kBuckets)];
    // A bucket should hold about 10000 draws; one holding 10100 adds 100 * 100 / 10000 = 1 to the
    // sum.
    double expected = static_cast<double>(kDraws) / kBuckets, chi2 = 0;
    for (int c : count) chi2 += (c - expected) * (c - expected) / expected;
    EXPECT_LT(chi2, 22.5); // 6 degrees of freedom, p = 0.001
}

TEST(RandomSource, FloatRangeIsClosed) {
    Random r(5);
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 100000; ++i) {
        float v = r.range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
        float u = r.range(0.0f, 1.0f);
        lo = std::min(lo, u);
        hi = std::max(hi, u);
    }
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
    EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
    float back = r.range(3.0f, 1.0f); // reversed bounds stay between them
    EXPECT_GE(back, 1.0f);
    EXPECT_LE(back, 3.0f);
}

} // namespace random_test
