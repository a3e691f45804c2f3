#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local wall-clock moment, to the second.
struct DateTime {
    int64_t seconds = 0; ///< seconds since 0001-01-01 00:00:00 local, proleptic Gregorian

    static DateTime fromFields(int year, int month, int day, int hour, int minute, int second);
    int year() const; int month() const; int day() const;
    int hour() const; int minute() const; int second() const;

    DateTime addSeconds(int64_t s) const { return {seconds + s}; }
    DateTime addMinutes(int64_t m) const { return {seconds + 60 * m}; }
    DateTime addHours(int64_t h) const { return {seconds + 3600 * h}; }
    auto operator<=>(const DateTime&) const = default;

    /// The invariant culture's general form "MM/dd/yyyy HH:mm:ss".
    std::string toInvariantText() const;
    /// Strict parse of that form; nullopt when it does not parse exactly.
    static std::optional<DateTime> parseInvariant(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS" (command line, driver).
    std::string toIso() const;
    static std::optional<DateTime> parseIso(std::string_view text);
};

/// A difference of two moments with its components.
struct TimeSpan {
    int64_t totalSeconds = 0;
    int64_t hours() const { return totalSeconds / 3600; }          ///< 0..23 of the day part
    int64_t minutes() const { return (totalSeconds / 60) % 60; }
    int64_t secs() const { return totalSeconds % 60; }
    int64_t days() const { return totalSeconds / 86400; }
};
inline TimeSpan operator-(DateTime a, DateTime b) { return {a.seconds - b.seconds}; }

/// The local clock.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime now() = 0;
};

} // namespace engine
