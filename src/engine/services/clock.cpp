/*
 * Converts between calendar fields and a count of seconds from 0001-01-01, reads and writes two
 * fixed-width text forms, and supplies a system clock and a manually moved one. Field getters and
 * text output split the count into a day number and a second of the day, then turn the day into a
 * date. Parsing goes through `build`, which validates before calling `fromFields`, because
 * `fromFields` itself carries out-of-range values over.
 */
#include "engine/services/clock.hpp"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace clock_detail {

constexpr int64_t kSecondsPerDay = 86400;
// days_from_civil(1, 1, 1): day 0 of DateTime is 0001-01-01.
constexpr int64_t kEpochShift = 719162;

// Rounds towards negative infinity where plain division rounds towards zero: -1 / 86400 gives -1
// here, so a moment just before day 0 falls on the day before it.
int64_t floorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Howard Hinnant's days_from_civil: days since 1970-01-01, proleptic Gregorian.
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // January and February count as the end of the previous year, which puts the leap day last and
    // keeps the month offsets below free of leap cases.
    y -= m <= 2;
    const int64_t era = floorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1970-01-01 the era is 4 and `doe` is 135080, so
    // 584388 + 135080 - 719468 gives 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t y;
    int m, d;
};

Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = floorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // The corrections take out leap days so that dividing by 365 gives a year from 0 to 399. On
    // the last day of an era, 146096 - 100 + 4 - 1 = 145999, which still yields 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February return to the following civil year, undoing the shift made in
    // `daysFromCivil`.
    return {y + (m <= 2), m, d};
}

Civil civilOf(int64_t seconds) { return civilFromDays(floorDiv(seconds, kSecondsPerDay) - kEpochShift); }

// Stays within 0 to 86399 for negative counts as well: -1 gives 86399, that is 23:59:59.
int64_t secondOfDay(int64_t seconds) { return seconds - floorDiv(seconds, kSecondsPerDay) * kSecondsPerDay; }

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

/// Reads `count` decimal digits at `pos`; -1 when any is not a digit.
int digits(std::string_view text, size_t pos, size_t count) {
    // There is no bounds check here; both parsers confirm a length of 19 before they pass
    // positions.
    int v = 0;
    for (size_t i = pos; i < pos + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return -1;
        v = v * 10 + (c - '0');
    }
    return v;
}

std::optional<DateTime> build(int y, int mo, int d, int h, int mi, int s) {
    if (y < 0 || mo < 0 || d < 0 || h < 0 || mi < 0 || s < 0) return std::nullopt;
    // Without this check a text with 30 February 2023 would be accepted and carried to 2 March.
    if (!DateTime::validFields(y, mo, d, h, mi, s)) return std::nullopt;
    return DateTime::fromFields(y, mo, d, h, mi, s);
}

} // namespace clock_detail

using namespace clock_detail;

int DateTime::daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 keeps the table index in range.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeap(year) ? 29 : kDays[month - 1];
}

bool DateTime::validFields(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

DateTime DateTime::fromFields(int year, int month, int day, int hour, int minute, int second) {
    // Carry months into years; days, hours, minutes and seconds add linearly.
    const int64_t m0 = static_cast<int64_t>(month) - 1;
    const int64_t y = year + floorDiv(m0, 12);
    // Month 0 gives `m0` -1, so the year drops by one and the month becomes 12; month 13 gives
    // January of the next year.
    const int64_t m = m0 - floorDiv(m0, 12) * 12 + 1;
    const int64_t days = daysFromCivil(y, m, 1) + kEpochShift + (static_cast<int64_t>(day) - 1);
    return {days * kSecondsPerDay + static_cast<int64_t>(hour) * 3600 + static_cast<int64_t>(minute) * 60 + second};
}

int DateTime::year() const { return static_cast<int>(civilOf(seconds).y); }
int DateTime::month() const { return civilOf(seconds).m; }
int DateTime::day() const { return civilOf(seconds).d; }
int DateTime::hour() const { return static_cast<int>(secondOfDay(seconds) / 3600); }
int DateTime::minute() const { return static_cast<int>(secondOfDay(seconds) / 60 % 60); }
int DateTime::second() const { return static_cast<int>(secondOfDay(seconds) % 60); }

std::string DateTime::toInvariantText() const {
    const Civil c = civilOf(seconds);
    char buf[64];
    // The padding makes 19 characters for years 1 to 9999, the exact length `parseInvariant`
    // demands.
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04lld %02d:%02d:%02d", c.m, c.d, static_cast<long long>(c.y), hour(),
                  minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::parseInvariant(std::string_view t) {
    // MM/dd/yyyy HH:mm:ss
    if (t.size() != 19 || t[2] != '/' || t[5] != '/' || t[10] != ' ' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    return build(digits(t, 6, 4), digits(t, 0, 2), digits(t, 3, 2), digits(t, 11, 2), digits(t, 14, 2),
                 digits(t, 17, 2));
}

std::string DateTime::toIso() const {
    const Civil c = civilOf(seconds);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04lld-%02d-%02dT%02d:%02d:%02d", static_cast<long long>(c.y), c.m, c.d, hour(),
                  minute(), second());
    return buf;
}

std::optional<DateTime> DateTime::parseIso(std::string_view t) {
    // YYYY-MM-DDTHH:MM:SS
    if (t.size() != 19 || t[4] != '-' || t[7] != '-' || t[10] != 'T' || t[13] != ':' || t[16] != ':')
        return std::nullopt;
    return build(digits(t, 0, 4), digits(t, 5, 2), digits(t, 8, 2), digits(t, 11, 2), digits(t, 14, 2),
                 digits(t, 17, 2));
}

DateTime SystemLocalClock::now() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // `tm_year` counts from 1900 and `tm_mon` from 0. A leap second reported as 60 is held at 59,
    // since `fromFields` would carry it into the next minute.
    return DateTime::fromFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min,
                                tm.tm_sec > 59 ? 59 : tm.tm_sec);
}

DateTime DateTime::earliest() { return fromFields(1, 1, 1, 0, 0, 0); }
DateTime DateTime::latest() { return fromFields(9999, 12, 31, 23, 59, 59); }

bool FakeLocalClock::advance(double s) {
    if (!std::isfinite(s)) return false;
    const double sum = fraction_ + s;
    // A microsecond of slack, so float drift in frame steps never loses a second.
    const double whole = std::floor(sum + 1e-6);
    // Compared as doubles first: a step of 1e300 seconds has no 64-bit count.
    const double lo = double(DateTime::earliest().seconds - now_.seconds);
    const double hi = double(DateTime::latest().seconds - now_.seconds);
    // A refused step returns before either member changes, so the accumulated fraction survives as
    // well.
    if (!(whole >= lo && whole <= hi)) return false;
    now_.seconds += static_cast<int64_t>(whole);
    // The remainder can be slightly negative after the slack rounds up: a sum of 0.9999995 moves
    // one second and leaves -0.0000005, so the borrowed time is paid back later. Backward steps
    // floor too: -0.25 from a zero fraction moves -1 and leaves 0.75.
    fraction_ = sum - whole;
    return true;
}

} // namespace engine
