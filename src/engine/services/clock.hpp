#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A local wall-clock moment, to the second.
struct DateTime {
    int64_t seconds = 0; ///< seconds since 0001-01-01 00:00:00 local, proleptic Gregorian

    /// Fields out of their range carry over (month 13 is January of the next
    /// year, second 60 the next minute, day 0 the last day of the previous month).
    static DateTime fromFields(int year, int month, int day, int hour, int minute, int second);
    /// The first and the last moment the text forms can hold (years 1 to 9999).
    static DateTime earliest();
    static DateTime latest();
    bool inTextRange() const { return *this >= earliest() && *this <= latest(); }
    /// Whether the fields name a real moment (1 <= year <= 9999, a real date).
    static bool validFields(int year, int month, int day, int hour, int minute, int second);
    static int daysInMonth(int year, int month);
    int year() const; int month() const; int day() const;
    int hour() const; int minute() const; int second() const;

    DateTime addSeconds(int64_t s) const { return {seconds + s}; }
    DateTime addMinutes(int64_t m) const { return {seconds + 60 * m}; }
    DateTime addHours(int64_t h) const { return {seconds + 3600 * h}; }
    DateTime addDays(int64_t d) const { return {seconds + 86400 * d}; }
    auto operator<=>(const DateTime&) const = default;

    /// The invariant culture's general form "MM/dd/yyyy HH:mm:ss".
    std::string toInvariantText() const;
    /// Strict parse of that form; nullopt when it does not parse exactly.
    static std::optional<DateTime> parseInvariant(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS" (command line, driver).
    std::string toIso() const;
    static std::optional<DateTime> parseIso(std::string_view text);
};

/// A difference of two moments with its components, like the usual time span:
/// each component keeps the sign of the whole (a span of -61 s has minutes -1
/// and secs -1).
struct TimeSpan {
    int64_t totalSeconds = 0;
    int64_t days() const { return totalSeconds / 86400; }
    int64_t hours() const { return (totalSeconds / 3600) % 24; } ///< -23..23, the hours within the day
    int64_t minutes() const { return (totalSeconds / 60) % 60; } ///< -59..59
    int64_t secs() const { return totalSeconds % 60; }           ///< -59..59
    double totalDays() const { return static_cast<double>(totalSeconds) / 86400.0; }
    double totalHours() const { return static_cast<double>(totalSeconds) / 3600.0; }
    double totalMinutes() const { return static_cast<double>(totalSeconds) / 60.0; }

    static TimeSpan fromSeconds(int64_t s) { return {s}; }
    static TimeSpan fromMinutes(int64_t m) { return {60 * m}; }
    static TimeSpan fromHours(int64_t h) { return {3600 * h}; }
    static TimeSpan fromDays(int64_t d) { return {86400 * d}; }
    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator-() const { return {-totalSeconds}; }
};
inline TimeSpan operator-(DateTime a, DateTime b) { return {a.seconds - b.seconds}; }
inline DateTime operator+(DateTime a, TimeSpan b) { return {a.seconds + b.totalSeconds}; }
inline DateTime operator-(DateTime a, TimeSpan b) { return {a.seconds - b.totalSeconds}; }

/// The local clock.
class LocalClock {
public:
    virtual ~LocalClock() = default;
    virtual DateTime now() = 0;
};

/// The machine's local time (localtime_r), to the second.
class SystemLocalClock : public LocalClock {
public:
    DateTime now() override;
};

/// A clock that moves only when told: tests, and the headless runner, which
/// advances it with game time every frame.
class FakeLocalClock : public LocalClock {
public:
    explicit FakeLocalClock(DateTime start = DateTime::fromFields(2026, 1, 1, 12, 0, 0)) : now_(start) {}
    DateTime now() override { return now_; }
    /// Jumps to `t` (drops any fraction of a second accumulated so far).
    void set(DateTime t) { now_ = t; fraction_ = 0; }
    /// Moves forward (or back, when negative) by `seconds`; fractions of a
    /// second accumulate, so 60 steps of 1/60 s move the clock by one second.
    /// A step that would leave the years 1 to 9999 (or is not a number) moves
    /// nothing and returns false: the clock stays where its dates can be written.
    bool advance(double seconds);

private:
    DateTime now_;
    double fraction_ = 0;
};

} // namespace engine
