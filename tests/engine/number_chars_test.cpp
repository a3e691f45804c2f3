/*
 * Checks the engine's own number conversions against the standard library's, which supplies the
 * expected result at run time. One test compares the shortest text of a float; the other compares
 * whether a text is accepted as a number and, if so, its value.
 */
#include "engine/number_chars.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace number_chars_test {

// The C library's conversions stand in for std::to_chars / std::from_chars
// where the C++ library lacks the floating-point ones: they must agree.
TEST(NumberChars, PortableShortestTextMatchesTheStandardOne) {
    // 16777217 has no float of its own and rounds to 16777216; 1e-45f becomes the smallest
    // subnormal.
    for (float v : {0.f, -0.f, 1.f, 0.5f, -3.36f, 0.1f, 1.f / 3, 2.f / 3, 1e20f, 1e-20f, 123456789.f, 16777217.f,
                    3.4028235e38f, 1.17549435e-38f, 1e-45f, 0.3f, 7.0001f, 540.f, -1080.25f, 1e5f, 1e6f,
                    1234567.f, 100.f, 0.001f, 0.0001f, 1.5e-5f, 9.5f, 99.99f,
                    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()}) {
        char buf[48];
        auto r = std::to_chars(buf, buf + sizeof buf, v);
        const std::string want(buf, r.ptr);
        EXPECT_EQ(engine::shortestTextPortable(v), want);
    }
}

TEST(NumberChars, PortableReadDecimalAcceptsWhatFromCharsAccepts) {
    const char* cases[] = {"0", "-0", "12", "-12", "0.25", ".5", "5.", "1e3", "1E-3", "2.5e+2", "-.75",
                           "", "-", ".", "+1", " 1", "1 ", "0x10", "1e", "1e+", "e5", "--1", "1.2.3",
                           "1,5", "inf", "nan", "1e999", "3e-400", "12abc", "١"};
    for (const char* c : cases) {
        double v = 0;
        const std::string_view t(c);
        auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
        // from_chars stops quietly at the first character it cannot use, so "12abc" succeeds with
        // p after "12"; comparing p with the end rejects it. "inf" parses whole and falls to
        // isfinite.
        const bool whole = ec == std::errc() && p == t.data() + t.size() && std::isfinite(v);
        const std::optional<double> got = engine::readDecimalPortable(t);
        const bool gotWhole = got && std::isfinite(*got);
        EXPECT_EQ(gotWhole, whole) << '"' << c << '"';
        if (whole && got) EXPECT_EQ(*got, v) << '"' << c << '"';
    }
}

} // namespace number_chars_test
