/*
 * Compares the engine's easing curves, in double and float, with independently written reference
 * formulas, and checks the lookup between curves and their names. Both tests walk one table,
 * kCurves, whose rows pair an enum value with its name and formula. The row order must follow the
 * enum's numeric values, which the first test asserts before it samples a curve.
 */
#include "engine/tween/easing.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <vector>

namespace easing_test {

// The usual closed forms of each curve, written out directly (not through
// in/out symmetry as the engine does).
constexpr double kPi = 3.14159265358979323846;
// c1 sets how far the back curves overshoot; c2 is the larger value used by the in-out form. c3 =
// c1 + 1 makes backIn reach c3 - c1 = 1 at x = 1.
constexpr double c1 = 1.70158, c2 = c1 * 1.525, c3 = c1 + 1;
// Sine steps in radians: c4 is 120 degrees and c5 is 80 degrees.
constexpr double c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5;

// Four parabolas of equal steepness, each shifted to its own lowest point. The added constants
// make the pieces meet at 1: at x = 2 / 2.75 the second gives 0.25 + 0.75, and at x = 1 the last
// gives 0.015625 + 0.984375.
double bounceOutRef(double x) {
    const double n1 = 7.5625, d1 = 2.75;
    if (x < 1 / d1) return n1 * x * x;
    // x is a by-value copy, so shifting it here doesn't affect the caller.
    if (x < 2 / d1) { x -= 1.5 / d1; return n1 * x * x + 0.75; }
    if (x < 2.5 / d1) { x -= 2.25 / d1; return n1 * x * x + 0.9375; }
    x -= 2.625 / d1;
    return n1 * x * x + 0.984375;
}

struct Curve {
    engine::Ease ease;
    std::string_view name;
    // A plain function pointer, so the table's lambdas can't capture anything.
    double (*f)(double);
};

const std::vector<Curve> kCurves = {
    {engine::Ease::Linear, "linear", [](double x) { return x; }},
    {engine::Ease::QuadIn, "quadIn", [](double x) { return x * x; }},
    {engine::Ease::QuadOut, "quadOut", [](double x) { return 1 - (1 - x) * (1 - x); }},
    {engine::Ease::QuadInOut, "quadInOut", [](double x) { return x < 0.5 ? 2 * x * x : 1 - std::pow(-2 * x + 2, 2) / 2; }},
    {engine::Ease::CubicIn, "cubicIn", [](double x) { return x * x * x; }},
    {engine::Ease::CubicOut, "cubicOut", [](double x) { return 1 - std::pow(1 - x, 3); }},
    {engine::Ease::CubicInOut, "cubicInOut", [](double x) { return x < 0.5 ? 4 * x * x * x : 1 - std::pow(-2 * x + 2, 3) / 2; }},
    {engine::Ease::QuartIn, "quartIn", [](double x) { return x * x * x * x; }},
    {engine::Ease::QuartOut, "quartOut", [](double x) { return 1 - std::pow(1 - x, 4); }},
    {engine::Ease::QuartInOut, "quartInOut", [](double x) { return x < 0.5 ? 8 * std::pow(x, 4) : 1 - std::pow(-2 * x + 2, 4) / 2; }},
    {engine::Ease::QuintIn, "quintIn", [](double x) { return std::pow(x, 5); }},
    {engine::Ease::QuintOut, "quintOut", [](double x) { return 1 - std::pow(1 - x, 5); }},
    {engine::Ease::QuintInOut, "quintInOut", [](double x) { return x < 0.5 ? 16 * std::pow(x, 5) : 1 - std::pow(-2 * x + 2, 5) / 2; }},
    {engine::Ease::SineIn, "sineIn", [](double x) { return 1 - std::cos(x * kPi / 2); }},
    {engine::Ease::SineOut, "sineOut", [](double x) { return std::sin(x * kPi / 2); }},
    {engine::Ease::SineInOut, "sineInOut", [](double x) { return -(std::cos(kPi * x) - 1) / 2; }},
    {engine::Ease::ExpoIn, "expoIn", [](double x) { return x == 0 ? 0 : std::pow(2, 10 * x - 10); }},
    {engine::Ease::ExpoOut, "expoOut", [](double x) { return x == 1 ? 1 : 1 - std::pow(2, -10 * x); }},
    {engine::Ease::ExpoInOut, "expoInOut", [](double x) {
         // The end cases are needed because the formula alone would give 2^-10 / 2, about 0.0005,
         // at x = 0.
         return x == 0 ? 0 : x == 1 ? 1 : x < 0.5 ? std::pow(2, 20 * x - 10) / 2 : (2 - std::pow(2, -20 * x + 10)) / 2;
     }},
    {engine::Ease::CircIn, "circIn", [](double x) { return 1 - std::sqrt(1 - x * x); }},
    {engine::Ease::CircOut, "circOut", [](double x) { return std::sqrt(1 - (x - 1) * (x - 1)); }},
    {engine::Ease::CircInOut, "circInOut", [](double x) {
         return x < 0.5 ? (1 - std::sqrt(1 - 4 * x * x)) / 2 : (std::sqrt(1 - std::pow(-2 * x + 2, 2)) + 1) / 2;
     }},
    {engine::Ease::BackIn, "backIn", [](double x) { return c3 * x * x * x - c1 * x * x; }},
    {engine::Ease::BackOut, "backOut", [](double x) { return 1 + c3 * std::pow(x - 1, 3) + c1 * std::pow(x - 1, 2); }},
    {engine::Ease::BackInOut, "backInOut", [](double x) {
         // Both halves meet at 0.5. At x = 0.25 the result is about -0.0997, so values below 0 are
         // expected.
         return x < 0.5 ? (std::pow(2 * x, 2) * ((c2 + 1) * 2 * x - c2)) / 2
                        : (std::pow(2 * x - 2, 2) * ((c2 + 1) * (x * 2 - 2) + c2) + 2) / 2;
     }},
    {engine::Ease::ElasticIn, "elasticIn", [](double x) {
         // At x = 0.25 the sine's angle is -990 degrees, whose sine is 1, giving -2^-7.5, about
         // -0.0055.
         return x == 0 ? 0 : x == 1 ? 1 : -std::pow(2, 10 * x - 10) * std::sin((x * 10 - 10.75) * c4);
     }},
    {engine::Ease::ElasticOut, "elasticOut", [](double x) {
         return x == 0 ? 0 : x == 1 ? 1 : std::pow(2, -10 * x) * std::sin((x * 10 - 0.75) * c4) + 1;
     }},
    {engine::Ease::ElasticInOut, "elasticInOut", [](double x) {
         // At x = 0.5 the last branch applies: the sine of -90 degrees is -1, so the result is -1
         // / 2 + 1 = 0.5.
         return x == 0 ? 0 : x == 1 ? 1
              : x < 0.5 ? -(std::pow(2, 20 * x - 10) * std::sin((20 * x - 11.125) * c5)) / 2
                        : (std::pow(2, -20 * x + 10) * std::sin((20 * x - 11.125) * c5)) / 2 + 1;
     }},
    {engine::Ease::BounceIn, "bounceIn", [](double x) { return 1 - bounceOutRef(1 - x); }},
    {engine::Ease::BounceOut, "bounceOut", [](double x) { return bounceOutRef(x); }},
    {engine::Ease::BounceInOut, "bounceInOut", [](double x) {
         // Each half runs bounceOutRef over its full range. At x = 0.25 it gives (1 - 0.765625) /
         // 2 = 0.1171875.
         return x < 0.5 ? (1 - bounceOutRef(1 - 2 * x)) / 2 : (1 + bounceOutRef(2 * x - 1)) / 2;
     }},
};

TEST(Easing, EveryCurveMatchesItsClosedFormAtSamplePoints) {
    // Fails when a curve is added to the enum without a row here, so a new curve can't go
    // untested.
    ASSERT_EQ(kCurves.size(), static_cast<size_t>(engine::Ease::Count));
    for (size_t i = 0; i < kCurves.size(); ++i) {
        const Curve& c = kCurves[i];
        ASSERT_EQ(static_cast<size_t>(c.ease), i) << c.name;
        // These samples are exact in binary, so the cast to float below loses nothing and both
        // versions see the same input.
        for (double t : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            const double want = c.f(t);
            EXPECT_NEAR(engine::ease(c.ease, t), want, 1e-12) << c.name << " t=" << t;
            // The float version gets a wider tolerance because it returns fewer significant
            // digits.
            EXPECT_NEAR(engine::easef(c.ease, static_cast<float>(t)), want, 2e-6) << c.name << " t=" << t;
        }
        // Endpoints are exact, including the curves whose formula only approaches them.
        EXPECT_EQ(engine::ease(c.ease, 0.0), 0.0) << c.name;
        EXPECT_EQ(engine::ease(c.ease, 1.0), 1.0) << c.name;
        EXPECT_EQ(engine::easef(c.ease, 0.f), 0.f) << c.name;
        EXPECT_EQ(engine::easef(c.ease, 1.f), 1.f) << c.name;
    }
}

TEST(Easing, NamesRoundTripAndUnknownNamesAreRejected) {
    for (const Curve& c : kCurves) {
        EXPECT_EQ(engine::easeName(c.ease), c.name);
        const auto back = engine::easeFromName(c.name);
        // Must be an ASSERT: dereferencing an empty optional below would be undefined behaviour.
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(*back, c.ease);
    }
    // Matching is case-sensitive and needs the full name, so a family name without its in or out
    // suffix is rejected too.
    EXPECT_FALSE(engine::easeFromName("QuadOut").has_value());
    EXPECT_FALSE(engine::easeFromName("quad").has_value());
    EXPECT_FALSE(engine::easeFromName("").has_value());
    EXPECT_EQ(engine::kDefaultEase, engine::Ease::QuadOut);
}

} // namespace easing_test
