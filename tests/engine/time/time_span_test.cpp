/*
 * Checks TimeSpan, a signed 64-bit count of ticks, through its components, unit conversions,
 * overflow rules, and text forms. Fractional units are rounded to whole milliseconds, and
 * arithmetic that leaves the range stops at the nearest limit and logs an error. The text tests
 * use tables, and the standard form is both written and parsed back so the two directions have to
 * agree. TryFormat and Parse report bad input through an empty optional; ToString falls back to
 * the standard form instead.
 */
#include "engine/time/time_span.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/log.h"

namespace Engine {
namespace {

constexpr int64_t Ms = TimeSpan::TicksPerMillisecond;

TEST(TimeSpanTest, ComponentsTruncateTowardZero) {
    const TimeSpan span = TimeSpan(1, 2, 3, 4, 5);
    EXPECT_EQ(span.Ticks(), TimeSpan::TicksPerDay + 2 * TimeSpan::TicksPerHour + 3 * TimeSpan::TicksPerMinute +
                                4 * TimeSpan::TicksPerSecond + 5 * Ms);
    // Negating flips the sign of every component, not just the days, so the parts of a negative
    // span still add up to its ticks.
    const TimeSpan negative = -span;
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan(0, 0, 90).TotalMinutes(), 1.5);
    // A second has 10,000,000 ticks, so 15,000,000 of them are 1.5 s.
    EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15'000'000).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan(36, 0, 0).TotalDays(), 1.5);
    // Dividing the ticks exactly would leave about .58 at the end; the total stops at the last
    // whole millisecond.
    EXPECT_DOUBLE_EQ(TimeSpan::MaxValue().TotalMilliseconds(), 922337203685477.0);
}

TEST(TimeSpanTest, FromUnitsRoundToTheNearestMillisecondAwayFromZero) {
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.4).Ticks(), 0);
    EXPECT_EQ(TimeSpan::FromMilliseconds(0.5).Ticks(), 1 * Ms);
    EXPECT_EQ(TimeSpan::FromMilliseconds(2.5).Ticks(), 3 * Ms);  // not to even
    EXPECT_EQ(TimeSpan::FromMilliseconds(-0.5).Ticks(), -1 * Ms);
    // 0.0015 s is 1.5 ms, a half, and so rounds away from zero to 2 ms.
    EXPECT_EQ(TimeSpan::FromSeconds(0.0015).Ticks(), 2 * Ms);
    EXPECT_EQ(TimeSpan::FromSeconds(-0.0015).Ticks(), -2 * Ms);
    EXPECT_EQ(TimeSpan::FromSeconds(1.0001234).Ticks(), 1000 * Ms);  // sub-millisecond detail is lost
    EXPECT_EQ(TimeSpan::FromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::FromHours(-0.25), -TimeSpan(0, 15, 0));
    EXPECT_EQ(TimeSpan::FromDays(1.5), TimeSpan(1, 12, 0, 0));
}

TEST(TimeSpanTest, OverflowSaturatesAndLogs) {
    LogCapture log;
    EXPECT_EQ(TimeSpan::FromDays(1e20), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::FromSeconds(-1e300), TimeSpan::MinValue());
    // NaN has no nearest limit to stop at, so it becomes zero, and it still counts as one of the
    // seven errors below.
    EXPECT_EQ(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), TimeSpan::Zero());
    // The minimum is one tick further from zero than the maximum, so its positive counterpart does
    // not fit and saturates.
    EXPECT_EQ(TimeSpan::MinValue().Duration(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue().Negate(), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MaxValue() + TimeSpan(1), TimeSpan::MaxValue());
    EXPECT_EQ(TimeSpan::MinValue() - TimeSpan(1), TimeSpan::MinValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 7u);
    EXPECT_EQ(TimeSpan(-5).Duration(), TimeSpan(5));
    EXPECT_EQ(TimeSpan(3) - TimeSpan(5), TimeSpan(-2));
}

TEST(TimeSpanTest, ConstantFormRoundTrips) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Days and fraction appear only when they are not zero, and a fraction has seven digits, so 5
    // ms is written .0050000.
    const Case cases[] = {
        {TimeSpan::Zero(), "00:00:00"},
        {TimeSpan(1, 2, 3), "01:02:03"},
        {TimeSpan(1, 2, 3, 4, 5), "1.02:03:04.0050000"},
        {-TimeSpan(1, 2, 3, 4, 5), "-1.02:03:04.0050000"},
        {TimeSpan(1), "00:00:00.0000001"},
        {-TimeSpan(0, 0, 1), "-00:00:01"},
        {TimeSpan::MaxValue(), "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue(), "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.ToString(), c.text);
        // The minimum is the hard case: its magnitude is one tick above the maximum, so it can't
        // be parsed as a positive span and negated afterwards.
        EXPECT_EQ(TimeSpan::Parse(c.text), c.span) << c.text;
    }
}

TEST(TimeSpanTest, ParseAcceptsTheShortFormsAndRejectsJunk) {
    // A lone number counts days. Two parts are hours and minutes, and a leading day may be
    // followed by a dot or a colon.
    EXPECT_EQ(TimeSpan::Parse("5"), TimeSpan(5, 0, 0, 0));
    EXPECT_EQ(TimeSpan::Parse("1:2"), TimeSpan(1, 2, 0));
    EXPECT_EQ(TimeSpan::Parse(" \t01:02:03 "), TimeSpan(1, 2, 3));
    EXPECT_EQ(TimeSpan::Parse("1.02:03"), TimeSpan(1, 2, 3, 0));
    EXPECT_EQ(TimeSpan::Parse("1:02:03:04"), TimeSpan(1, 2, 3, 4));
    EXPECT_EQ(TimeSpan::Parse("0:0:1.5"), TimeSpan(15'000'000));
    EXPECT_EQ(TimeSpan::Parse("0:0:0.0000001"), TimeSpan(1));
    EXPECT_EQ(TimeSpan::Parse("-0:0:1"), -TimeSpan(0, 0, 1));

    // Rejected text includes parts out of range (24:00, 1:60), days and hours without minutes
    // (1.2), more than seven fraction digits, and a value one tick above the maximum.
    for (const char* bad : {"", "  ", "abc", "24:00", "1:60", "0:0:60", "1.2", "1:2:3.", "0:0:0.12345678", "1::2",
                            "--1", "1:2 x", "10675199.02:48:05.4775808", "99999999999"}) {
        EXPECT_EQ(TimeSpan::Parse(bad), std::nullopt) << bad;
    }
}

TEST(TimeSpanTest, CustomFormats) {
    const TimeSpan span = TimeSpan(3, 1, 2, 3, 450);
    struct Case {
        const char* format;
        const char* text;
    };
    // Repeating a letter pads with zeros, and % lets a single letter stand alone as a custom
    // format. Literals need a backslash or quotes. For the 450 ms here, fff keeps the trailing
    // zero and FFF drops it.
    const Case cases[] = {
        {"hh", "01"},
        {"mm", "02"},
        {"%h", "1"},
        {"%s", "3"},
        {"hh\\:mm\\:ss", "01:02:03"},
        {"d\\.hh", "3.01"},
        {"dddd", "0003"},
        {"'T+'hh", "T+01"},
        {"\"x\"mm", "x02"},
        {"ss\\.fff", "03.450"},
        {"ss\\.FFF", "03.45"},
        {"fffffff", "4500000"},
        {"%F", "4"},
    };
    for (const auto& c : cases) EXPECT_EQ(span.TryFormat(c.format), c.text) << c.format;

    EXPECT_EQ(TimeSpan(0, 0, 3).TryFormat("ss\\.FFF"), "03.");  // an F run with nothing to show
    EXPECT_EQ((-span).TryFormat("hh\\:mm"), "01:02");           // custom forms show magnitudes only
    EXPECT_EQ(TimeSpan(15'000'000).TryFormat("g"), "0:00:01.5");
    EXPECT_EQ(TimeSpan(1, 0, 0, 0).TryFormat("g"), "1:0:00:00");
    EXPECT_EQ(TimeSpan(15'000'000).TryFormat("G"), "0:00:00:01.5000000");
    EXPECT_EQ(TimeSpan(1, 2, 3).TryFormat("c"), "01:02:03");
}

TEST(TimeSpanTest, InvalidCustomFormatsAreErrors) {
    const TimeSpan span(1, 2, 3);
    // A single letter is read as the name of a standard format, so h fails although %h works.
    // Others fail on an unescaped literal, an open quote, a trailing backslash, or too many
    // repeats: fractions end at seven digits, and eight are given.
    for (const char* bad : {"h", "F", "x", "hhh", "hh:mm", "hh mm", "'open", "hh\\", "ddddddddd", "ffffffff", "%", "%%"})
        EXPECT_EQ(span.TryFormat(bad), std::nullopt) << bad;

    LogCapture log;
    // ToString has to return some text, so a bad format gives the standard form and logs the
    // format that failed.
    EXPECT_EQ(span.ToString("hh:mm"), "01:02:03");
    EXPECT_TRUE(log.Contains("hh:mm", LogLevel::Error));
}

}  // namespace
}  // namespace Engine
