/*
 * Checks that dates are written and read by the same family of format strings. Formatting is tried
 * through TryFormatDate, which returns nullopt for a bad format, and FormatDate, which falls back
 * to the default text. Reading is covered in three degrees of strictness: ParseDateExact with a
 * given format, ParseHttpDate with one fixed form, and ParseDate with a set of accepted forms.
 * Tests that depend on the device's date or offset install a ScopedClock first, so their results
 * do not vary with the machine.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/time/clock.h"

namespace Engine {
namespace {

// Tuesday 5 March 2024, 14:07:09.1234567.
const DateTime Sample = DateTime(2024, 3, 5, 14, 7, 9).AddTicks(1'234'567);

struct Case {
    const char* format;
    const char* text;
};

TEST(CultureDateFormat, CustomSpecifiers) {
    // A slash stands for the culture's date separator, so d/M/yy writes 5-3-24. A letter alone
    // would be taken as a standard format, and the leading % makes it a custom one: %d gives 5,
    // while d gives the whole date. Quotes and backslashes make letters literal, and a third H
    // adds nothing to HH.
    const Case cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09"},
        {"yyyyMMdd", "20240305"},
        {"dd MMM", "05 Mar"},
        {"MMMM", "March"},
        {"dddd, d MMMM yyyy", "Tuesday, 5 March 2024"},
        {"ddd", "Tue"},
        {"d/M/yy", "5-3-24"},
        {"HH:mm", "14:07"},
        {"h:mm tt", "2:07 PM"},
        {"hh:m:s", "02:7:9"},
        {"HHH", "14"},
        {"%t", "P"},
        {"%y", "24"},
        {"yyyyy", "02024"},
        {"%d", "5"},
        {"%M", "3"},
        {"fff", "123"},
        {"fffffff", "1234567"},
        {"FFFFFFF", "1234567"},
        {"'Date:' yyyy", "Date: 2024"},
        {"\"at\" HH\\h", "at 14h"},
        {"'it''s'", "its"},
        {"'a\\'b'", "a'b"},
        {"\\d\\a\\y", "day"},
        {"yyyy g", "2024 A.D."},
        {"ss.FFF", "09.123"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::TryFormatDate(Sample, c.format), c.text) << c.format;

    const DateTime midnight = DateTime(2005, 1, 2);
    // Hour 0 is written as 12 on the twelve-hour clock, and y drops the leading zero of 05.
    EXPECT_EQ(Culture::TryFormatDate(midnight, "hh tt y"), "12 AM 5");
    EXPECT_EQ(Culture::TryFormatDate(midnight, "ss.FFF"), "00");  // no bare point
    // Lower-case f keeps its zeros, where F drops them together with the point.
    EXPECT_EQ(Culture::TryFormatDate(midnight, "ss.fff"), "00.000");
}

TEST(CultureDateFormat, StandardFormats) {
    // Case matters for some letters: f stops at minutes and F adds seconds, while r and R agree.
    // An empty format gives the same text as G.
    const Case cases[] = {
        {"o", "2024-03-05T14:07:09.1234567"},
        {"r", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"R", "Tue, 05 Mar 2024 14:07:09 GMT"},
        {"s", "2024-03-05T14:07:09"},
        {"u", "2024-03-05 14:07:09Z"},
        {"G", "05-03-2024 14:07:09"},
        {"", "05-03-2024 14:07:09"},
        {"g", "05-03-2024 14:07"},
        {"d", "05-03-2024"},
        {"D", "05 March 2024"},
        {"f", "05 March 2024 14:07"},
        {"F", "05 March 2024 14:07:09"},
        {"t", "14:07"},
        {"T", "14:07:09"},
        {"M", "05 March"},
        {"Y", "March 2024"},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::TryFormatDate(Sample, c.format), c.text) << c.format;
    EXPECT_EQ(Culture::FormatDate(DateTime::MinValue()), "01-01-0001 00:00:00");
    // The Utc kind adds the Z; the same ticks with an Unspecified kind end after the fraction in
    // the table above.
    EXPECT_EQ(Culture::FormatDate(DateTime::SpecifyKind(Sample, DateTimeKind::Utc), "o"),
              "2024-03-05T14:07:09.1234567Z");
}

TEST(CultureDateFormat, OffsetsComeFromTheDeviceClock) {
    // With the offset fixed at +05:30, the expected texts hold in whatever zone the test runs.
    ScopedClock clock(FakeClock::DefaultUtc(), TimeSpan(5, 30, 0));
    const DateTime local = DateTime::SpecifyKind(Sample, DateTimeKind::Local);
    const DateTime utc = DateTime::SpecifyKind(Sample, DateTimeKind::Utc);
    EXPECT_EQ(Culture::TryFormatDate(local, "o"), "2024-03-05T14:07:09.1234567+05:30");
    EXPECT_EQ(Culture::TryFormatDate(local, "o"), local.ToIsoString());
    EXPECT_EQ(Culture::TryFormatDate(local, "%K"), "+05:30");
    EXPECT_EQ(Culture::TryFormatDate(utc, "%K"), "Z");
    // Sample has the Unspecified kind, for which K writes nothing.
    EXPECT_EQ(Culture::TryFormatDate(Sample, "%K"), "");
    EXPECT_EQ(Culture::TryFormatDate(local, "zzz"), "+05:30");
    EXPECT_EQ(Culture::TryFormatDate(utc, "zz"), "+05");  // z writes the zone whatever the kind
    // U converts to UTC before writing: 14:07:09 less 5:30 is 08:37:09. A Utc value is already
    // there and stays at 14:07:09.
    EXPECT_EQ(Culture::TryFormatDate(local, "U"), "05 March 2024 08:37:09");
    EXPECT_EQ(Culture::TryFormatDate(utc, "U"), "05 March 2024 14:07:09");
    EXPECT_EQ(Culture::TryFormatDate(local, "r"), "Tue, 05 Mar 2024 14:07:09 GMT");  // not converted

    // The same local value now prints a different offset, so the offset is looked up when the text
    // is made and is not kept in the DateTime.
    clock->SetOffset(-TimeSpan(5, 0, 0));
    EXPECT_EQ(Culture::TryFormatDate(local, "%z"), "-5");
    EXPECT_EQ(Culture::TryFormatDate(local, "zz"), "-05");
    EXPECT_EQ(Culture::TryFormatDate(local, "zzz"), "-05:00");
}

TEST(CultureDateFormat, InvalidFormats) {
    // Fractions stop at seven digits, so eight letters fail. The others are an open quote, a
    // backslash or % with nothing usable after it, and lone letters that name no standard format.
    for (const char* bad : {"ffffffff", "FFFFFFFF", "'open", "yyyy\\", "%", "%%", "X", "e", "'a\\"})
        EXPECT_EQ(Culture::TryFormatDate(Sample, bad), std::nullopt) << bad;

    LogCapture log;
    // FormatDate still has to return text, so it logs the rejected format and writes the default
    // form.
    EXPECT_EQ(Culture::FormatDate(Sample, "X"), "05-03-2024 14:07:09");
    EXPECT_TRUE(log.Contains("\"X\"", LogLevel::Error));
}

TEST(CultureDateParse, ExactFormats) {
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss"), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss")->Kind(),
              DateTimeKind::Unspecified);
    EXPECT_EQ(Culture::ParseDateExact("20240305", "yyyyMMdd"), DateTime(2024, 3, 5));
    EXPECT_EQ(Culture::ParseDateExact("5 Mar 2024", "d MMM yyyy"), DateTime(2024, 3, 5));
    // Month names match in either case. The text has no year, so that part depends on the device
    // date and is left out of the check.
    EXPECT_EQ(Culture::ParseDateExact("MARCH 5", "MMMM d")->Month(), 3);
    // With a year and month but no day, the day becomes 1.
    EXPECT_EQ(Culture::ParseDateExact("2024 March", "yyyy MMMM"), DateTime(2024, 3, 1));
    // The slash in the format accepts the culture's hyphen as well as a real slash, as the next
    // line shows.
    EXPECT_EQ(Culture::ParseDateExact("05-03-2024", "dd/MM/yyyy"), DateTime(2024, 3, 5));
    EXPECT_EQ(Culture::ParseDateExact("05/03/2024", "dd/MM/yyyy"), DateTime(2024, 3, 5));
    // Two-digit years split between 29 and 30: 29 becomes 2029 and 30 becomes 1930.
    EXPECT_EQ(Culture::ParseDateExact("24", "yy")->Year(), 2024);
    EXPECT_EQ(Culture::ParseDateExact("29", "yy")->Year(), 2029);
    EXPECT_EQ(Culture::ParseDateExact("30", "yy")->Year(), 1930);
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 02:07 pm", "yyyy-MM-dd hh:mm tt"), DateTime(2024, 3, 5, 14, 7, 0));
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 12:07 AM", "yyyy-MM-dd hh:mm tt"), DateTime(2024, 3, 5, 0, 7, 0));
    // Without tt, 12 on the twelve-hour clock reads as hour 0, the same as 12 AM.
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 12:07", "yyyy-MM-dd hh:mm"), DateTime(2024, 3, 5, 0, 7, 0));
    // FFF is optional when reading, and the point before it may be missing too. A single digit
    // counts as tenths, so .5 is 500 ms.
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss.FFF"), DateTime(2024, 3, 5, 14, 7, 9));
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 14:07:09.5", "yyyy-MM-dd HH:mm:ss.FFF"),
              DateTime(2024, 3, 5, 14, 7, 9, 500));
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05 5", "yyyy-MM-dd %H"), DateTime(2024, 3, 5, 5, 0, 0));

    const DateTime utc = DateTime::SpecifyKind(Sample, DateTimeKind::Utc);
    // The o format carries all seven fraction digits and the Z, so both ticks and kind survive the
    // round trip.
    const auto roundTrip = Culture::ParseDateExact(*Culture::TryFormatDate(utc, "o"), "o");
    ASSERT_TRUE(roundTrip.has_value());
    EXPECT_EQ(roundTrip->Ticks(), Sample.Ticks());
    EXPECT_EQ(roundTrip->Kind(), DateTimeKind::Utc);
    // The offset in the text is taken off: 14:07:09 at +05:30 is 08:37:09 in UTC.
    EXPECT_EQ(Culture::ParseDateExact("2024-03-05T14:07:09+05:30", "yyyy-MM-ddTHH:mm:sszzz"),
              DateTime(2024, 3, 5, 8, 37, 9));
}

TEST(CultureDateParse, MissingDatePartsDefaultToTheDeviceDate) {
    // 20:00 UTC on 30 June plus 5:30 is 01:30 on 1 July, so the device date and the UTC date
    // differ. A time with no date must take 1 July.
    ScopedClock clock(DateTime(2024, 6, 30, 20, 0, 0, DateTimeKind::Utc), TimeSpan(5, 30, 0));
    EXPECT_EQ(Culture::ParseDateExact("09:15", "HH:mm"), DateTime(2024, 7, 1, 9, 15, 0));  // local date
    // Day and month come from the text, and the year 2024 from the clock.
    EXPECT_EQ(Culture::ParseDateExact("5 Mar", "d MMM"), DateTime(2024, 3, 5));
}

TEST(CultureDateParse, ExactFailures) {
    struct Bad {
        const char* text;
        const char* format;
    };
    // Text and format must match from end to end: extra or missing characters, white space and
    // short fields fail. Values must also agree with each other, so 14 with AM is rejected, as is
    // 13 under hh. A bad format gives nullopt just as bad text does.
    const Bad cases[] = {
        {"2024-3-05 14:07:09", "yyyy-MM-dd HH:mm:ss"},
        {"2024-02-30 00:00:00", "yyyy-MM-dd HH:mm:ss"},
        {"2024-03-05 24:00:00", "yyyy-MM-dd HH:mm:ss"},
        {"2024-03-05 14:07:09 ", "yyyy-MM-dd HH:mm:ss"},
        {" 2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss"},
        {"2024-03-05", "yyyy-MM-dd HH:mm:ss"},
        {"2024-03-05T14:07:09", "yyyy-MM-dd HH:mm:ss"},
        {"2024030", "yyyyMMdd"},
        {"202403051", "yyyyMMdd"},
        {"abcd", "yyyy"},
        {"", "yyyy"},
        {"2024-03-05 13:07 PM", "yyyy-MM-dd hh:mm tt"},
        {"2024-03-05 14:07 AM", "yyyy-MM-dd HH:mm tt"},
        {"5 Mars 2024", "d MMM yyyy"},
        {"Wed, 05 Mar 2024 14:07:09 GMT", "r"},  // 5 March 2024 was a Tuesday
        {"14:07:09.12", "HH:mm:ss.fff"},
        {"05 06", "dd dd"},  // one field read twice must agree
        {"2024", "ffffffff"},
        {"2024", "X"},
        {"2024", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseDateExact(c.text, c.format), std::nullopt) << c.text;
}

TEST(CultureDateParse, HttpDateBothWays) {
    const auto parsed = Culture::ParseHttpDate("Tue, 05 Mar 2024 14:07:09 GMT");
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, DateTime(2024, 3, 5, 14, 7, 9));
    // Equality ignores the kind, since this Utc value has just matched an Unspecified one, so the
    // kind needs its own check.
    EXPECT_EQ(parsed->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Culture::FormatDate(*parsed, "r"), "Tue, 05 Mar 2024 14:07:09 GMT");
    EXPECT_EQ(Culture::ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT"), DateTime::UnixEpoch());
    // The form is fixed: weekday, two-digit day, four-digit year and the word GMT must all be
    // present.
    for (const char* bad : {"Tue, 05 Mar 2024 14:07:09", "Tue, 5 Mar 2024 14:07:09 GMT", "05 Mar 2024 14:07:09 GMT",
                            "Tue, 05 Mar 2024 14:07:09 UTC", "Tue, 05 Mar 24 14:07:09 GMT"})
        EXPECT_EQ(Culture::ParseHttpDate(bad), std::nullopt) << bad;
}

TEST(CultureDateParse, LenientAcceptedForms) {
    struct Good {
        const char* text;
        DateTime value;
    };
    // With the year last, the day comes first, so 10/3/2025 is 10 March. An offset moves the time
    // to UTC: 08:00:00.5+01:00 becomes 07:00:00.500. Outer white space is dropped, and AM or PM
    // may follow an hour of one digit.
    const Good cases[] = {
        {"2024-03-10T08:00:00Z", DateTime(2024, 3, 10, 8, 0, 0)},
        {"2024-03-10T08:00:00.5+01:00", DateTime(2024, 3, 10, 7, 0, 0, 500)},
        {"2024-03-10 08:00:00", DateTime(2024, 3, 10, 8, 0, 0)},
        {"2024-03-10 08:00", DateTime(2024, 3, 10, 8, 0, 0)},
        {"2024-3-1", DateTime(2024, 3, 1)},
        {"2024/03/10", DateTime(2024, 3, 10)},
        {"2024/03/10 8:00:00 PM", DateTime(2024, 3, 10, 20, 0, 0)},
        {"10-03-2025", DateTime(2025, 3, 10)},
        {"10/3/2025 9:05", DateTime(2025, 3, 10, 9, 5, 0)},
        {"10.03.2025 21:05:30", DateTime(2025, 3, 10, 21, 5, 30)},
        {"1-1-2025 9:05 PM", DateTime(2025, 1, 1, 21, 5, 0)},
        {"1-1-2025 12:05 am", DateTime(2025, 1, 1, 0, 5, 0)},
        {"10 Mar 2025", DateTime(2025, 3, 10)},
        {"10 march 2025 10:00:00", DateTime(2025, 3, 10, 10, 0, 0)},
        {"05 Mar 2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
        {"  10-03-2025  ", DateTime(2025, 3, 10)},
        {"05-03-2024 14:07:09", DateTime(2024, 3, 5, 14, 7, 9)},
    };
    for (const auto& c : cases) EXPECT_EQ(Culture::ParseDate(c.text), c.value) << c.text;

    // A Z in the text sets the Utc kind; without a zone the kind stays Unspecified.
    EXPECT_EQ(Culture::ParseDate("2024-03-10T08:00:00Z")->Kind(), DateTimeKind::Utc);
    EXPECT_EQ(Culture::ParseDate("2024-03-10 08:00:00")->Kind(), DateTimeKind::Unspecified);
    // The culture's own default text reads back.
    EXPECT_EQ(Culture::ParseDate(Culture::FormatDate(DateTime(2024, 12, 31, 23, 59, 58))),
              DateTime(2024, 12, 31, 23, 59, 58));
}

TEST(CultureDateParse, LenientRejectedForms) {
    // Lenient reading still has limits: separators may not be mixed, the year needs four digits,
    // minutes need two, an hour needs its minutes, and a T may not follow a day-first date. Month
    // names must come after the day.
    for (const char* bad : {"", "tomorrow", "2025-13-01", "31-02-2025", "10-03-25", "10/03/2025 13:00 PM",
                            "10-03/2025", "10 Mars 2025", "2025-03-10 08:00:00 extra", "10-03-2025T08:00", "12345",
                            "10-03-2025 8", "10-03-2025 8:5", "2025-03-10 25:00", "March 10, 2025", "10-03-2025 08:00Z+1"})
        EXPECT_EQ(Culture::ParseDate(bad), std::nullopt) << bad;
}

}  // namespace
}  // namespace Engine
