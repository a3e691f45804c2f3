/*
 * Pins down calendar arithmetic built on a whole number of seconds counted from the start of year
 * 1. Moments are made from fields or text, moved and subtracted to give spans, and turned back
 * into fields or text, so many tests are round trips. Field construction carries excess values
 * over, while the two text parsers accept just one exact fixed-width form. The local clocks at the
 * end hand out such moments, and the fake one refuses to leave the years that the text forms can
 * express.
 */
#include "engine/services/clock.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include <ctime>

namespace clock_test {

using engine::DateTime;
using engine::FakeLocalClock;
using engine::TimeSpan;

TEST(ClockDateTime, DayZeroIsJanuaryFirstOfYearOne) {
    DateTime t = DateTime::fromFields(1, 1, 1, 0, 0, 0);
    EXPECT_EQ(t.seconds, 0);
    EXPECT_EQ(t.year(), 1);
    EXPECT_EQ(t.month(), 1);
    EXPECT_EQ(t.day(), 1);
}

TEST(ClockDateTime, FieldsRoundTrip) {
    struct F {
        int y, mo, d, h, mi, s;
    };
    // The dates sit on the edges of the leap rule: 2000 and 1600 are leap years because 400
    // divides them, 1900 is not. 1600-03-01 directly follows a 29 February, and years 1 and 9999
    // are the ends of the range.
    for (F f : {F{1970, 1, 1, 0, 0, 0}, F{2000, 2, 29, 23, 59, 59}, F{2024, 2, 29, 12, 0, 1}, F{1900, 2, 28, 1, 2, 3},
                F{2026, 12, 31, 23, 59, 59}, F{9999, 12, 31, 23, 59, 59}, F{1, 12, 31, 0, 0, 0},
                F{1600, 3, 1, 6, 30, 0}}) {
        DateTime t = DateTime::fromFields(f.y, f.mo, f.d, f.h, f.mi, f.s);
        EXPECT_EQ(t.year(), f.y);
        EXPECT_EQ(t.month(), f.mo);
        EXPECT_EQ(t.day(), f.d);
        EXPECT_EQ(t.hour(), f.h);
        EXPECT_EQ(t.minute(), f.mi);
        EXPECT_EQ(t.second(), f.s);
    }
    // Every day of a span of years, across leap years and centuries.
    DateTime t = DateTime::fromFields(1895, 1, 1, 0, 0, 0);
    // These 76650 days run from 1895 into 2104 and so cross 1900 and 2100, which have no 29
    // February, and 2000, which has one. The ASSERT forms stop at the first bad day instead of
    // reporting each one after it.
    for (int i = 0; i < 365 * 210; ++i, t = t.addDays(1)) {
        ASSERT_EQ(DateTime::fromFields(t.year(), t.month(), t.day(), 0, 0, 0), t);
        ASSERT_TRUE(DateTime::validFields(t.year(), t.month(), t.day(), 0, 0, 0));
    }
}

TEST(ClockDateTime, KnownDistances) {
    // 1970-01-01 is 719162 days after 0001-01-01.
    EXPECT_EQ(DateTime::fromFields(1970, 1, 1, 0, 0, 0).seconds, 719162LL * 86400);
    // Two days apart, because 29 February 2024 lies between them. In 2023 and 2100 the same dates
    // are one day apart.
    EXPECT_EQ((DateTime::fromFields(2024, 3, 1, 0, 0, 0) - DateTime::fromFields(2024, 2, 28, 0, 0, 0)).days(), 2);
    EXPECT_EQ((DateTime::fromFields(2023, 3, 1, 0, 0, 0) - DateTime::fromFields(2023, 2, 28, 0, 0, 0)).days(), 1);
    EXPECT_EQ((DateTime::fromFields(2100, 3, 1, 0, 0, 0) - DateTime::fromFields(2100, 2, 28, 0, 0, 0)).days(), 1);
}

// Out-of-range fields are normalised, not refused: month 13 is January of the next year, month 0
// December of the year before, day 0 the last day of the month before, and second 60 the next
// minute. A parser therefore has to check fields before building a moment, or "04/31" would
// quietly become 1 May.
TEST(ClockDateTime, FieldsCarryOver) {
    EXPECT_EQ(DateTime::fromFields(2025, 13, 1, 0, 0, 0), DateTime::fromFields(2026, 1, 1, 0, 0, 0));
    EXPECT_EQ(DateTime::fromFields(2026, 3, 0, 0, 0, 0), DateTime::fromFields(2026, 2, 28, 0, 0, 0));
    EXPECT_EQ(DateTime::fromFields(2026, 1, 1, 23, 59, 60), DateTime::fromFields(2026, 1, 2, 0, 0, 0));
    EXPECT_EQ(DateTime::fromFields(2026, 0, 1, 0, 0, 0), DateTime::fromFields(2025, 12, 1, 0, 0, 0));
}

// The month comes before the day, and each field is padded with zeros, the year to four digits, so
// the text has a fixed width of 19 characters.
TEST(ClockDateTime, InvariantText) {
    EXPECT_EQ(DateTime::fromFields(2026, 1, 2, 3, 4, 5).toInvariantText(), "01/02/2026 03:04:05");
    EXPECT_EQ(DateTime::fromFields(1999, 12, 31, 23, 59, 59).toInvariantText(), "12/31/1999 23:59:59");
    EXPECT_EQ(DateTime::fromFields(5, 6, 7, 0, 0, 0).toInvariantText(), "06/07/0005 00:00:00");
}

TEST(ClockDateTime, InvariantTextRoundTrips) {
    DateTime t = DateTime::fromFields(2020, 1, 1, 0, 0, 0);
    // Each step is one day, 1 hour, 1 minute and 11 seconds, so the date and all time fields keep
    // changing. The 5000 steps cover about 14 years.
    for (int i = 0; i < 5000; ++i, t = t.addSeconds(86400 + 3671)) {
        auto back = DateTime::parseInvariant(t.toInvariantText());
        ASSERT_TRUE(back) << t.toInvariantText();
        ASSERT_EQ(*back, t);
        auto iso = DateTime::parseIso(t.toIso());
        ASSERT_TRUE(iso) << t.toIso();
        ASSERT_EQ(*iso, t);
    }
}

TEST(ClockDateTime, ParseInvariantAcceptsRealMoments) {
    auto t = DateTime::parseInvariant("02/29/2024 23:59:59");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, DateTime::fromFields(2024, 2, 29, 23, 59, 59));
    // The first and last moments of the text range must be accepted themselves.
    EXPECT_TRUE(DateTime::parseInvariant("01/01/0001 00:00:00"));
    EXPECT_TRUE(DateTime::parseInvariant("12/31/9999 23:59:59"));
}

TEST(ClockDateTime, ParseInvariantRejectsEverythingElse) {
    // Several entries have the right length of 19 and fail on content alone, such as a space, a
    // plus or a minus where a digit belongs. Common number-reading functions accept those, so a
    // parser has to test each character for being a digit.
    for (const char* bad : {
             "",
             "02/30/2026 10:00:00",   // no such day
             "02/29/2026 10:00:00",   // not a leap year
             "02/29/1900 10:00:00",   // century, not a leap year
             "04/31/2026 10:00:00",   // April has 30 days
             "13/01/2026 10:00:00",   // month 13
             "00/10/2026 10:00:00",   // month 0
             "01/00/2026 10:00:00",   // day 0
             "01/01/0000 10:00:00",   // year 0
             "01/01/2026 24:00:00",   // hour 24
             "01/01/2026 23:60:00",   // minute 60
             "01/01/2026 23:59:60",   // second 60
             "1/2/2026 3:04:05",      // no leading zeros
             "01/02/26 03:04:05",     // two-digit year
             "01/02/2026 03:04",      // no seconds
             "01/02/2026 03:04:05 ",  // trailing space
             " 01/02/2026 03:04:05",  // leading space
             "01/02/2026 03:04:05PM", // trailing junk
             "01/02/2026 03:04:05.5", // fraction
             "01-02-2026 03:04:05",   // other separators
             "01/02/2026T03:04:05",
             "01/02/2026  3:04:05",
             "+1/02/2026 03:04:05",
             "0a/02/2026 03:04:05",
             "2026-01-02T03:04:05", // the ISO form is another form
             "01/02/2026 03:04:-5",
         }) {
        // The quotes in the message make the empty text and stray spaces visible.
        EXPECT_FALSE(DateTime::parseInvariant(bad)) << '"' << bad << '"';
    }
    // An embedded NUL is not the end of the text.
    EXPECT_FALSE(DateTime::parseInvariant(std::string_view("01/02/2026 03:04:05\0", 20)));
}

TEST(ClockDateTime, IsoForm) {
    EXPECT_EQ(DateTime::fromFields(2026, 1, 2, 3, 4, 5).toIso(), "2026-01-02T03:04:05");
    auto t = DateTime::parseIso("2026-03-15T18:30:00");
    ASSERT_TRUE(t);
    EXPECT_EQ(*t, DateTime::fromFields(2026, 3, 15, 18, 30, 0));
    // The form has no zone suffix, needs the T and the seconds, and takes no short fields. The
    // entry made of letters has the right length and separators, so it is the digit test that must
    // reject it.
    for (const char* bad : {"2026-02-30T00:00:00", "2026-13-01T00:00:00", "2026-01-01 00:00:00", "2026-1-1T0:0:0",
                            "2026-01-01T00:00:00Z", "2026-01-01T00:00", "2026-01-01T25:00:00", "01/01/2026 00:00:00",
                            "abcd-ef-ghTij:kl:mn", ""}) {
        EXPECT_FALSE(DateTime::parseIso(bad)) << '"' << bad << '"';
    }
}

TEST(ClockTimeSpan, ComponentsOfAPositiveSpan) {
    // 1 day, 5 hours, 3 minutes, 9 seconds.
    TimeSpan s{86400 + 5 * 3600 + 3 * 60 + 9};
    EXPECT_EQ(s.days(), 1);
    EXPECT_EQ(s.hours(), 5); // within the day
    EXPECT_EQ(s.minutes(), 3);
    EXPECT_EQ(s.secs(), 9);
    // The totals cover the whole span, unlike the components: 24 + 5 hours, plus 189 s for the 3
    // minutes and 9 seconds.
    EXPECT_DOUBLE_EQ(s.totalHours(), 29.0 + 189.0 / 3600.0);
    EXPECT_DOUBLE_EQ(s.totalMinutes(), (86400.0 + 5 * 3600 + 189) / 60.0);
    EXPECT_DOUBLE_EQ(s.totalDays(), s.totalSeconds / 86400.0);
    // One second short of a day: each component is at its largest and nothing has carried into
    // days() yet.
    TimeSpan almostDay{86399};
    EXPECT_EQ(almostDay.hours(), 23);
    EXPECT_EQ(almostDay.minutes(), 59);
    EXPECT_EQ(almostDay.secs(), 59);
    EXPECT_EQ(almostDay.days(), 0);
}

// Components are cut towards zero, as C++ integer division does, so they share the span's sign and
// still add up to it. Rounding down instead would turn -1 s into -1 day, 23 hours, 59 minutes and
// 59 seconds.
TEST(ClockTimeSpan, ComponentsOfANegativeSpanAreNegative) {
    TimeSpan s{-1};
    EXPECT_EQ(s.days(), 0);
    EXPECT_EQ(s.hours(), 0);
    EXPECT_EQ(s.minutes(), 0);
    EXPECT_EQ(s.secs(), -1);
    TimeSpan t{-(2 * 86400 + 3 * 3600 + 4 * 60 + 5)};
    EXPECT_EQ(t.days(), -2);
    EXPECT_EQ(t.hours(), -3);
    EXPECT_EQ(t.minutes(), -4);
    EXPECT_EQ(t.secs(), -5);
    EXPECT_LT(t.totalMinutes(), 0);
}

TEST(ClockTimeSpan, DifferenceOfMoments) {
    DateTime a = DateTime::fromFields(2026, 1, 1, 12, 0, 0);
    DateTime b = a.addMinutes(1440);
    EXPECT_EQ((b - a).totalSeconds, 86400);
    // A full day of 1440 minutes moves into days() and leaves hours() at 0. One second less, as
    // checked below, gives 23 hours.
    EXPECT_EQ((b - a).hours(), 0);
    EXPECT_EQ((b - a).days(), 1);
    EXPECT_EQ((b - a.addSeconds(1)).hours(), 23);
    EXPECT_EQ(a + TimeSpan::fromHours(2), a.addHours(2));
    EXPECT_EQ(b - TimeSpan::fromDays(1), a);
}

TEST(ClockLocal, FakeClockMovesOnlyWhenTold) {
    FakeLocalClock clock(DateTime::fromFields(2026, 5, 1, 8, 0, 0));
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 1, 8, 0, 0));
    // Fractions must be kept between calls, since each step is far below the one second that now()
    // can show. Sixty rounded steps need not add up to exactly 1, yet the clock has to show the
    // full second.
    for (int i = 0; i < 60; ++i) clock.advance(1.0 / 60.0);
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 1, 8, 0, 1));
    // Half a second does not show yet; the next half completes the second, so the clock moves to
    // 08:00:02.
    clock.advance(0.5);
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 1, 8, 0, 1));
    clock.advance(0.5);
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 1, 8, 0, 2));
    clock.advance(86400);
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 2, 8, 0, 2));
    // Moving back borrows across the minute and the hour: 08:00:02 less 3 s is 07:59:59.
    clock.advance(-3);
    EXPECT_EQ(clock.now(), DateTime::fromFields(2026, 5, 2, 7, 59, 59));
    clock.set(DateTime::fromFields(2030, 1, 1, 0, 0, 0));
    EXPECT_EQ(clock.now().toIso(), "2030-01-01T00:00:00");
}

TEST(ClockLocal, FakeClockStaysWithinTheYearsItsDatesCanBeWritten) {
    using engine::DateTime;
    // A move that would leave years 1 to 9999 is refused as a whole: advance() returns false and
    // the clock keeps its time, with no clamping to the nearest end. Huge values and NaN must be
    // caught before any conversion to a 64-bit integer, which is undefined in C++ for a double
    // that does not fit.
    const struct {
        DateTime from;
        double by;
        bool moves;
    } cases[] = {
        {DateTime::fromFields(2026, 1, 1, 0, 0, 0), 1e300, false},
        {DateTime::fromFields(2026, 1, 1, 0, 0, 0), -1e300, false},
        {DateTime::fromFields(2026, 1, 1, 0, 0, 0), 9.3e18, false}, // beyond 64-bit seconds
        {DateTime::fromFields(2026, 1, 1, 0, 0, 0), std::nan(""), false},
        {DateTime::fromFields(9999, 12, 31, 23, 59, 58), 1, true},
        {DateTime::fromFields(9999, 12, 31, 23, 59, 59), 1, false},
        {DateTime::fromFields(1, 1, 1, 0, 0, 1), -1, true},
        {DateTime::fromFields(1, 1, 1, 0, 0, 0), -1, false},
        {DateTime::fromFields(1, 1, 1, 0, 0, 0), 315537897599.0, true}, // to the very last second
    };
    for (const auto& c : cases) {
        // Names the case in any failure below, which the loop would otherwise leave unclear.
        SCOPED_TRACE(c.from.toIso() + " by " + std::to_string(c.by));
        engine::FakeLocalClock clock(c.from);
        EXPECT_EQ(clock.advance(c.by), c.moves);
        EXPECT_TRUE(clock.now().inTextRange());
        if (!c.moves) EXPECT_EQ(clock.now(), c.from);
        // parseIso() returns an optional, and an empty one is unequal to any moment, so this also
        // fails if the text cannot be read back.
        EXPECT_EQ(DateTime::parseIso(clock.now().toIso()), clock.now());
    }
    EXPECT_EQ(DateTime::latest().toIso(), "9999-12-31T23:59:59");
    EXPECT_EQ(DateTime::earliest().toIso(), "0001-01-01T00:00:00");
}

TEST(ClockLocal, SystemClockIsTheLocalTime) {
    engine::SystemLocalClock clock;
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    // In std::tm the years count from 1900 and the months from 0, hence the two corrections.
    DateTime expected =
        DateTime::fromFields(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
    DateTime now = clock.now();
    // The two clocks are read one after the other, so a second may tick over in between; an exact
    // comparison would fail now and then.
    EXPECT_LE(std::llabs((now - expected).totalSeconds), 2);
}

} // namespace clock_test
