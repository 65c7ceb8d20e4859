/*
 * Checks calendar arithmetic, range handling, Unix time, and the text forms of DateTime. Values
 * are built from components, moved by months, fractions or ticks, and compared with dates known in
 * advance. Two conventions run through the cases: equality ignores the kind, so the kind is
 * checked separately where it matters, and out-of-range results give a limit value plus one logged
 * error, while the Try and Parse functions return an empty optional. A fake clock is installed
 * only where a local time needs an offset.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

// Shortens the expected values. The kind defaults to Unspecified, which can still be compared with
// Utc or Local results because equality looks at the ticks alone.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, DateTimeKind kind = DateTimeKind::Unspecified) {
    return DateTime(y, mo, d, h, mi, s, kind);
}

TEST(DateTimeTest, ComponentsOfKnownDates) {
    const DateTime value = DateTime(2024, 2, 29, 13, 45, 30, 250);
    EXPECT_EQ(value.Year(), 2024);
    EXPECT_EQ(value.Month(), 2);
    EXPECT_EQ(value.Day(), 29);
    EXPECT_EQ(value.Hour(), 13);
    EXPECT_EQ(value.Minute(), 45);
    EXPECT_EQ(value.Second(), 30);
    EXPECT_EQ(value.Millisecond(), 250);
    // 31 days of January plus 29 of February make day 60.
    EXPECT_EQ(value.DayOfYear(), 60);
    EXPECT_EQ(value.Date(), At(2024, 2, 29));
    EXPECT_EQ(value.TimeOfDay(), TimeSpan(0, 13, 45, 30, 250));
    EXPECT_EQ(At(2023, 12, 31).DayOfYear(), 365);
    EXPECT_EQ(At(2024, 12, 31).DayOfYear(), 366);
    EXPECT_EQ(DateTime::MaxValue().Year(), 9999);
    EXPECT_EQ(DateTime::MaxValue().Day(), 31);
    EXPECT_EQ(At(1, 1, 1), DateTime::MinValue());
}

TEST(DateTimeTest, DayOfWeekOfKnownDates) {
    EXPECT_EQ(DateTime::MinValue().DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(At(1970, 1, 1).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2000, 1, 1).DayOfWeek(), DayOfWeek::Saturday);
    EXPECT_EQ(At(2022, 5, 5).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2024, 2, 29).DayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(At(2024, 3, 3).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(At(9999, 12, 31).DayOfWeek(), DayOfWeek::Friday);
}

TEST(DateTimeTest, CalendarRules) {
    // Years divisible by 100 are leap years only if 400 divides them too: 1900 is not one, 2000
    // is.
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_TRUE(DateTime::IsLeapYear(2024));
    EXPECT_FALSE(DateTime::IsLeapYear(2023));
    EXPECT_EQ(DateTime::DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2023, 4), 30);
    LogCapture log;
    // A month outside 1 to 12 has no days to report, so the result is 0 along with a logged error.
    EXPECT_EQ(DateTime::DaysInMonth(2024, 13), 0);
    EXPECT_TRUE(log.Contains("DaysInMonth", LogLevel::Error));
}

TEST(DateTimeTest, InvalidComponentsGiveMinValueAndAnError) {
    EXPECT_EQ(DateTime::TryCreate(2023, 2, 29), std::nullopt);
    EXPECT_EQ(DateTime::TryCreate(2024, 1, 1, 24), std::nullopt);
    EXPECT_EQ(DateTime::TryCreate(0, 1, 1), std::nullopt);
    EXPECT_EQ(DateTime::TryCreate(10000, 1, 1), std::nullopt);
    EXPECT_EQ(DateTime::TryFromTicks(-1), std::nullopt);
    // The latest time of a leap day must pass, which shows that the checks above refuse only what
    // lies beyond the limits.
    ASSERT_TRUE(DateTime::TryCreate(2024, 2, 29, 23, 59, 59, 999).has_value());

    LogCapture log;
    EXPECT_EQ(DateTime(2023, 2, 29, DateTimeKind::Utc).Ticks(), 0);
    // Only the ticks fall back to zero; the requested kind survives the failed construction.
    EXPECT_EQ(DateTime(2023, 2, 29, DateTimeKind::Utc).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime(DateTime::MaxTicks + 1).Ticks(), 0);
    // One error for each of the three failed constructions above; the Try calls ran before the
    // capture began.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(DateTimeTest, ComparisonsIgnoreTheKind) {
    const DateTime utc = At(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // SpecifyKind changes the label without shifting the time, so the ticks stay equal.
    const DateTime local = DateTime::SpecifyKind(utc, DateTimeKind::Local);
    EXPECT_EQ(utc, local);
    EXPECT_EQ(local.Kind(), DateTimeKind::Local);
    EXPECT_LT(utc, utc.AddTicks(1));
    EXPECT_EQ(utc.AddTicks(1) - utc, TimeSpan(1));
}

TEST(DateTimeTest, AddMonthsClampsTheDay) {
    const DateTime noon = At(2024, 1, 31, 12, 0, 0, DateTimeKind::Local);
    // Only the day is clamped, from 31 to 29; the time of day and the kind carry over.
    EXPECT_EQ(noon.AddMonths(1), At(2024, 2, 29, 12));
    EXPECT_EQ(noon.AddMonths(1).Kind(), DateTimeKind::Local);
    EXPECT_EQ(At(2023, 1, 31).AddMonths(1), At(2023, 2, 28));
    EXPECT_EQ(At(2024, 3, 31).AddMonths(-1), At(2024, 2, 29));
    // Going back 13 months crosses a year boundary: May 2024 becomes April 2023, and day 31 is cut
    // to 30.
    EXPECT_EQ(At(2024, 5, 31).AddMonths(-13), At(2023, 4, 30));
    EXPECT_EQ(At(2024, 1, 15).AddMonths(-1), At(2023, 12, 15));
    EXPECT_EQ(At(2024, 12, 15).AddMonths(1), At(2025, 1, 15));
    EXPECT_EQ(At(2024, 2, 29).AddYears(1), At(2025, 2, 28));
    // Four years on is a leap year again, so the 29th needs no clamping.
    EXPECT_EQ(At(2024, 2, 29).AddYears(4), At(2028, 2, 29));

    LogCapture log;
    // The month after December 9999 does not exist, so the result saturates at the maximum; going
    // below year 1 stops at the minimum in the same way.
    EXPECT_EQ(At(9999, 12, 1).AddMonths(1), DateTime::MaxValue());
    EXPECT_EQ(At(1, 1, 1).AddYears(-1), DateTime::MinValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
}

TEST(DateTimeTest, AddFractionsRoundToTheMillisecond) {
    const DateTime start = At(2024, 1, 1);
    // Halves round away from zero: 0.5 ms becomes 1 ms, and -1.5 ms two lines below becomes -2 ms.
    // The 0.4 ms between them disappears.
    EXPECT_EQ(start.AddMilliseconds(0.5) - start, TimeSpan(TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddSeconds(0.0004), start);
    EXPECT_EQ(start.AddSeconds(-0.0015) - start, TimeSpan(-2 * TimeSpan::TicksPerMillisecond));
    EXPECT_EQ(start.AddDays(0.5), At(2024, 1, 1, 12));
    EXPECT_EQ(start.AddHours(-1), At(2023, 12, 31, 23));
    EXPECT_EQ(start.AddMinutes(90), At(2024, 1, 1, 1, 30));
    EXPECT_EQ(start + TimeSpan(1, 0, 0), At(2024, 1, 1, 1));
    EXPECT_EQ(start - TimeSpan(1, 0, 0, 0), At(2023, 12, 31));

    LogCapture log;
    // Ten million days are more than 27,000 years, far past the end of year 9999.
    EXPECT_EQ(start.AddDays(1e7), DateTime::MaxValue());
    EXPECT_EQ(start - TimeSpan::MaxValue(), DateTime::MinValue());
    EXPECT_EQ(DateTime::MaxValue().AddTicks(1), DateTime::MaxValue());
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
}

TEST(DateTimeTest, UnixTime) {
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0), DateTime::UnixEpoch());
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(1'700'000'000), At(2023, 11, 14, 22, 13, 20));
    // One millisecond before the epoch is still in 1969, so negative input has to borrow from the
    // seconds.
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(-1), At(1969, 12, 31, 23, 59, 59).AddMilliseconds(999));
    EXPECT_EQ(At(2023, 11, 14, 22, 13, 20).ToUnixTimeSeconds(), 1'700'000'000);
    EXPECT_EQ(At(2023, 11, 14, 22, 13, 20).AddMilliseconds(5).ToUnixTimeMilliseconds(), 1'700'000'000'005);
    // Instants before 1970 round toward the past.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    // Year 1 starts 719,162 days before the epoch, and 719,162 * 86,400 seconds gives this number.
    EXPECT_EQ(DateTime::MinValue().ToUnixTimeSeconds(), -62'135'596'800);

    LogCapture log;
    // Turning this many seconds into ticks would overflow 64 bits, so the range has to be checked
    // before multiplying.
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(INT64_MAX), DateTime::MaxValue());
    EXPECT_TRUE(log.Contains("FromUnixTimeSeconds", LogLevel::Error));
}

TEST(DateTimeTest, IsoAndJsonFormsRoundTrip) {
    struct Case {
        DateTime value;
        const char* iso;
        const char* json;
    };
    const DateTime utc = At(2024, 2, 29, 13, 45, 30, DateTimeKind::Utc);
    // The ISO form prints seven fraction digits every time, while the JSON form drops trailing
    // zeros and leaves out an empty fraction. 1,230,000 ticks are 0.123 s, written .1230000 in one
    // and .123 in the other.
    const Case cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00.0000000", "0001-01-01T00:00:00"},
        {DateTime::MaxValue(), "9999-12-31T23:59:59.9999999", "9999-12-31T23:59:59.9999999"},
        {utc, "2024-02-29T13:45:30.0000000Z", "2024-02-29T13:45:30Z"},
        {utc.AddTicks(1'234'567), "2024-02-29T13:45:30.1234567Z", "2024-02-29T13:45:30.1234567Z"},
        {utc.AddTicks(1'230'000), "2024-02-29T13:45:30.1230000Z", "2024-02-29T13:45:30.123Z"},
        {utc.AddTicks(1), "2024-02-29T13:45:30.0000001Z", "2024-02-29T13:45:30.0000001Z"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToIsoString(), c.iso);
        EXPECT_EQ(c.value.ToJsonString(), c.json);
        for (const char* text : {c.iso, c.json}) {
            const auto parsed = DateTime::ParseIso(text);
            ASSERT_TRUE(parsed.has_value()) << text;
            // Ticks and kind are compared one by one because comparing the whole values would miss
            // a lost Z suffix.
            EXPECT_EQ(parsed->Ticks(), c.value.Ticks()) << text;
            EXPECT_EQ(parsed->Kind(), c.value.Kind()) << text;
        }
    }
}

TEST(DateTimeTest, LocalTimesCarryAnOffset) {
    const DateTime local = At(2024, 3, 10, 8, 0, 0, DateTimeKind::Local);
    EXPECT_EQ(local.ToIsoString(TimeSpan(5, 30, 0)), "2024-03-10T08:00:00.0000000+05:30");
    EXPECT_EQ(local.ToJsonString(-TimeSpan(5, 0, 0)), "2024-03-10T08:00:00-05:00");
    {
        ScopedClock clock(FakeClock::DefaultUtc(), TimeSpan(9, 0, 0));
        // With no offset argument the installed device clock supplies it, so the fake's nine hours
        // appear in the text.
        EXPECT_EQ(local.ToJsonString(), "2024-03-10T08:00:00+09:00");
    }
    // An offset reads back as the same instant in UTC.
    const auto parsed = DateTime::ParseIso("2024-03-10T08:00:00.0000000+05:30");
    ASSERT_TRUE(parsed.has_value());
    // 08:00 at five and a half hours ahead of UTC is 02:30 UTC.
    EXPECT_EQ(*parsed, At(2024, 3, 10, 2, 30));
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    // The offset may also be written without a colon, or with hours alone. A negative offset is
    // added back: 08:00 becomes 09:00, and 23:00 with -02 runs into the next day.
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T08:00:00-0100"), At(2024, 3, 10, 9));
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T23:00:00-02"), At(2024, 3, 11, 1));
}

TEST(DateTimeTest, ParseIsoAcceptsFractionsAndDatesAndRejectsTheRest) {
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T08:00:00.5"), At(2024, 3, 10, 8).AddMilliseconds(500));
    // Text with neither Z nor an offset says nothing about its zone, so the kind stays
    // Unspecified.
    EXPECT_EQ(DateTime::ParseIso("2024-03-10T08:00:00.5")->Kind(), DateTimeKind::Unspecified);
    EXPECT_EQ(DateTime::ParseIso("2024-03-10"), At(2024, 3, 10));
    // Besides malformed text, the list holds well-formed text that can't be represented. The last
    // two entries are valid until the offset is applied: one would fall before year 1, the other
    // exactly at the start of year 10000.
    for (const char* bad : {"", "2024-13-01T00:00:00", "2024-02-30T00:00:00", "2024-03-10T24:00:00",
                            "2024-03-10T08:00:00.12345678Z", "2024-03-10T08:00:00.Z", "2024-03-10 08:00:00",
                            "2024-03-10T08:00", "2024-03-10T08:00:00+5:30", "2024-03-10T08:00:00+15:00",
                            "2024-03-10T08:00:00Zjunk", "24-03-10", "0001-01-01T00:00:00+01:00",
                            "9999-12-31T23:00:00-01:00"}) {
        EXPECT_EQ(DateTime::ParseIso(bad), std::nullopt) << bad;
    }
}

}  // namespace
}  // namespace Engine
