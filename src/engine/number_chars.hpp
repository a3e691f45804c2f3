#pragma once
// Floating-point numbers to and from text, exactly and without the locale:
// std::to_chars / std::from_chars where the C++ library has them for floating
// point, else the C library's conversions held to the same forms (the
// browser build's older library has only the integer ones).
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The C library's way to `shortestText`, for libraries without std::to_chars
/// of floats: the fewest significant digits that read back as the same float,
/// written plainly or with an exponent, whichever is shorter (plainly on a tie).
inline std::string shortestTextPortable(float v) {
    if (!std::isfinite(v)) return v != v ? "nan" : v < 0 ? "-inf" : "inf";
    char sci[48], fixed[64];
    int digits = 1;
    for (; digits < 9; ++digits) {
        std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(v));
        if (std::strtof(sci, nullptr) == v) break;
    }
    std::snprintf(sci, sizeof sci, "%.*e", digits - 1, double(v));
    const char* e = std::strchr(sci, 'e');
    const int exponent = e ? std::atoi(e + 1) : 0;
    std::snprintf(fixed, sizeof fixed, "%.*f", std::max(0, digits - 1 - exponent), double(v));
    return std::strlen(fixed) <= std::strlen(sci) ? fixed : sci;
}

/// The C library's way to `readDecimal`, for libraries without std::from_chars of floats.
inline std::optional<double> readDecimalPortable(std::string_view text) {
    size_t i = 0, digits = 0;
    auto isDigit = [&](size_t k) { return k < text.size() && text[k] >= '0' && text[k] <= '9'; };
    if (i < text.size() && text[i] == '-') ++i;
    while (isDigit(i)) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t e = i + 1;
        if (e < text.size() && (text[e] == '+' || text[e] == '-')) ++e;
        if (isDigit(e)) {
            while (isDigit(e)) ++e;
            i = e;
        }
    }
    if (i != text.size()) return std::nullopt;
    const std::string copy(text);
    errno = 0;
    const double v = std::strtod(copy.c_str(), nullptr);
    if (errno == ERANGE) return std::nullopt;
    return v;
}

/// The shortest text that reads back as the same float ("0.5", "-3.36", "1e+20").
inline std::string shortestText(float v) {
#if defined(__cpp_lib_to_chars)
    char buf[48];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
#else
    return shortestTextPortable(v);
#endif
}

/// The whole of `text` as a number in std::from_chars's general form
/// ("-12", "0.25", ".5", "1e-3"; no sign '+', no spaces, no hexadecimal);
/// none when it is not one or is out of a double's range.
inline std::optional<double> readDecimal(std::string_view text) {
#if defined(__cpp_lib_to_chars)
    double v = 0;
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (ec != std::errc() || p != text.data() + text.size()) return std::nullopt;
    return v;
#else
    return readDecimalPortable(text);
#endif
}

} // namespace engine
