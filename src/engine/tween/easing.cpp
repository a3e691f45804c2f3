#include "engine/tween/easing.hpp"

#include <algorithm>
#include <array>
#include <cmath>

// The curve switch is compiled into compare-and-branch chains instead of a
// jump table: the tween loop calls easef for tweens of mixed curves, and an
// indirect jump that changes target from one tween to the next mispredicts
// far more often than a few direct branches (about 4x slower measured).
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("no-jump-tables")
#endif

namespace engine {

namespace detail_easing {

// Each family is written once as its "in" curve; out and in-out derive from it:
//   out(t) = 1 - in(1 - t);  inOut(t) = in(2t)/2 below 1/2, else 1 - in(2 - 2t)/2.
// Back and elastic in-out use their own constants (overshoot x1.525, period
// 0.45), as the usual curve tables do; bounce is written as its out curve.
template <class T> struct Curves {
    static constexpr T kPi = T(3.14159265358979323846);
    static constexpr T kBack = T(1.70158);
    static constexpr T kBackInOut = T(1.70158) * T(1.525);

    static T quad(T t) { return t * t; }
    static T cubic(T t) { return t * t * t; }
    static T quart(T t) { const T s = t * t; return s * s; }
    static T quint(T t) { const T s = t * t; return s * s * t; }
    static T sine(T t) { return 1 - std::cos(t * kPi / 2); }
    static T expo(T t) { return t <= 0 ? T(0) : std::exp2(T(10) * t - T(10)); }
    static T circ(T t) { return 1 - std::sqrt(std::max(T(0), 1 - t * t)); }
    static T backWith(T t, T s) { return t * t * ((s + 1) * t - s); }
    static T back(T t) { return backWith(t, kBack); }
    static T backHalf(T t) { return backWith(t, kBackInOut); }
    /// Elastic in with `period` in unit time.
    static T elasticWith(T t, T period) {
        const T u = t - 1;
        return -std::exp2(T(10) * u) * std::sin((u - period / 4) * (2 * kPi) / period);
    }
    static T elastic(T t) { return elasticWith(t, T(0.3)); }
    static T elasticHalf(T t) { return elasticWith(t, T(0.45)); }
    static T bounceOut(T t) {
        constexpr T n = T(7.5625), d = T(2.75);
        if (t < 1 / d) return n * t * t;
        if (t < 2 / d) { t -= T(1.5) / d; return n * t * t + T(0.75); }
        if (t < T(2.5) / d) { t -= T(2.25) / d; return n * t * t + T(0.9375); }
        t -= T(2.625) / d;
        return n * t * t + T(0.984375);
    }
    static T bounce(T t) { return 1 - bounceOut(1 - t); }

    template <T (*In)(T)> static T out(T t) { return 1 - In(1 - t); }
    template <T (*In)(T)> static T inOut(T t) { return t < T(0.5) ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2; }
};

template <class T> T evaluate(Ease e, T t) {
    using C = Curves<T>;
    if (t <= 0) return T(0);
    if (t >= 1) return T(1);
    switch (e) {
    case Ease::Linear: return t;
    case Ease::QuadIn: return C::quad(t);
    case Ease::QuadOut: return C::template out<C::quad>(t);
    case Ease::QuadInOut: return C::template inOut<C::quad>(t);
    case Ease::CubicIn: return C::cubic(t);
    case Ease::CubicOut: return C::template out<C::cubic>(t);
    case Ease::CubicInOut: return C::template inOut<C::cubic>(t);
    case Ease::QuartIn: return C::quart(t);
    case Ease::QuartOut: return C::template out<C::quart>(t);
    case Ease::QuartInOut: return C::template inOut<C::quart>(t);
    case Ease::QuintIn: return C::quint(t);
    case Ease::QuintOut: return C::template out<C::quint>(t);
    case Ease::QuintInOut: return C::template inOut<C::quint>(t);
    case Ease::SineIn: return C::sine(t);
    case Ease::SineOut: return C::template out<C::sine>(t);
    case Ease::SineInOut: return C::template inOut<C::sine>(t);
    case Ease::ExpoIn: return C::expo(t);
    case Ease::ExpoOut: return C::template out<C::expo>(t);
    case Ease::ExpoInOut: return C::template inOut<C::expo>(t);
    case Ease::CircIn: return C::circ(t);
    case Ease::CircOut: return C::template out<C::circ>(t);
    case Ease::CircInOut: return C::template inOut<C::circ>(t);
    case Ease::BackIn: return C::back(t);
    case Ease::BackOut: return C::template out<C::back>(t);
    case Ease::BackInOut: return C::template inOut<C::backHalf>(t);
    case Ease::ElasticIn: return C::elastic(t);
    case Ease::ElasticOut: return C::template out<C::elastic>(t);
    case Ease::ElasticInOut: return C::template inOut<C::elasticHalf>(t);
    case Ease::BounceIn: return C::bounce(t);
    case Ease::BounceOut: return C::bounceOut(t);
    case Ease::BounceInOut: return C::template inOut<C::bounce>(t);
    case Ease::Count: break;
    }
    return t;
}


constexpr std::array<std::string_view, static_cast<size_t>(Ease::Count)> kNames = {
    "linear",
    "quadIn", "quadOut", "quadInOut",
    "cubicIn", "cubicOut", "cubicInOut",
    "quartIn", "quartOut", "quartInOut",
    "quintIn", "quintOut", "quintInOut",
    "sineIn", "sineOut", "sineInOut",
    "expoIn", "expoOut", "expoInOut",
    "circIn", "circOut", "circInOut",
    "backIn", "backOut", "backInOut",
    "elasticIn", "elasticOut", "elasticInOut",
    "bounceIn", "bounceOut", "bounceInOut",
};

} // namespace detail_easing

double ease(Ease e, double t) { return detail_easing::evaluate<double>(e, t); }
float easef(Ease e, float t) { return detail_easing::evaluate<float>(e, t); }

} // namespace engine

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif

namespace engine {

std::string_view easeName(Ease e) {
    const auto i = static_cast<size_t>(e);
    return i < detail_easing::kNames.size() ? detail_easing::kNames[i] : std::string_view{};
}

std::optional<Ease> easeFromName(std::string_view name) {
    for (size_t i = 0; i < detail_easing::kNames.size(); ++i)
        if (detail_easing::kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine
