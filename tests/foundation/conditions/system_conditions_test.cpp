/*
 * Tests the conditions that open on a date range, on days of the week and from a player level,
 * each with a pre-buffer that opens it earlier. Date and day tests set the game clock to a local
 * time and ask IsMet; level tests set the scripted level source. Tables pair the input with the
 * expected result, and the cases concentrate on both ends of a range, wrapping, overflow and text
 * that does not parse. Failures are checked through the log too, since a condition that cannot be
 * evaluated answers false.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "condition_support.h"
#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/conditions/date_range_condition.h"
#include "foundation/conditions/day_range_condition.h"
#include "foundation/conditions/level_condition.h"

using namespace Orvyn::Foundation;
using ConditionTestSupport::ConditionTest;
using Engine::DateTime;
using Engine::DayOfWeek;

namespace {

// Takes a local wall-clock time without a kind; SetLocalNow does the conversion to UTC.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
    return DateTime(year, month, day, hour, minute, second);
}

}  // namespace

TEST(DateRangePreBufferTest, MovesTheStartEarlierInTheSavedForm) {
    struct Case {
        const char* text;
        int days;
        const char* expected;
    };
    // The result is year-first whatever form was read: 10-03-2025 is 10 March, and nine days
    // earlier is 1 March. The time of day is carried over.
    const std::vector<Case> cases = {
        {"2025-03-10 00:00:00", 2, "2025-03-08 00:00:00"},
        {"2025-03-01 06:15:30", 2, "2025-02-27 06:15:30"},  // across a month end
        {"2024-03-01 00:00:00", 1, "2024-02-29 00:00:00"},  // leap day
        {"10-03-2025 18:00:00", 9, "2025-03-01 18:00:00"},  // the culture's day-first form
        {"2025-03-10 00:00:00", 0, "2025-03-10 00:00:00"},
        {"next monday", 2, "next monday"},  // unchanged when it does not parse
        {"", 2, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DateRangeCondition::ApplyPreBuffer(c.text, c.days), c.expected) << c.text << " - " << c.days;

    // Only the start moves, from 10 to 8 March; the end keeps its text.
    const DateRangeCondition fromText("2025-03-10 00:00:00", "2025-03-20 23:59:59", 2);
    EXPECT_EQ(fromText.StartDateString(), "2025-03-08 00:00:00");
    EXPECT_EQ(fromText.EndDateString(), "2025-03-20 23:59:59");
    const DateRangeCondition fromDates(At(2025, 3, 10), At(2025, 3, 20, 23, 59, 59), 3);
    EXPECT_EQ(fromDates.StartDateString(), "2025-03-07 00:00:00");
    EXPECT_EQ(fromDates.EndDateString(), "2025-03-20 23:59:59");
    // The description prints the start with the buffer already taken off, 10 March less 3 days, so
    // the buffer's length is only a note and must not be subtracted again.
    EXPECT_EQ(fromDates.GetDescription(),
              "Date: 2025-03-07 00:00:00 to 2025-03-20 23:59:59 (With including pre buffer: 3) Days");
    const DateRangeCondition defaults;
    EXPECT_EQ(defaults.GetDescription(), "Date: 2024-01-01 00:00:00 to 2024-12-31 23:59:59 (With including pre buffer: 2) Days");
}

TEST_F(ConditionTest, DateRangeIsMetBetweenItsEndsInLocalGameTime) {
    // With two days of buffer the range opens at midnight on 8 March.
    const DateRangeCondition range("2025-03-10 00:00:00", "2025-03-20 23:59:59", 2);
    struct Case {
        DateTime local;
        bool met;
    };
    const std::vector<Case> cases = {
        {At(2025, 3, 7, 23, 59, 59), false},
        {At(2025, 3, 8, 0, 0, 0), true},  // the buffered start, inclusive
        {At(2025, 3, 9, 12, 0, 0), true},  // inside the pre-buffer
        {At(2025, 3, 20, 23, 59, 59), true},  // the end, inclusive
        {At(2025, 3, 21, 0, 0, 0), false},
    };
    // One range serves all the cases, so IsMet has to read the clock on each call.
    for (const Case& c : cases) {
        SetLocalNow(c.local);
        EXPECT_EQ(range.IsMet(), c.met) << Engine::Culture::FormatDate(c.local, "yyyy-MM-dd HH:mm:ss");
    }

    // The clock runs on from its anchor: exactly the end is met, one second later it is not.
    SetLocalNow(At(2025, 3, 20, 23, 59, 58));
    clock->Advance(Engine::TimeSpan(0, 0, 1));
    EXPECT_TRUE(range.IsMet());
    clock->Advance(Engine::TimeSpan(0, 0, 1));
    EXPECT_FALSE(range.IsMet());
    // Moving the device clock back changes nothing.
    clock->SetDeviceUtc(DateTime(2025, 3, 10, 0, 0, 0, Engine::DateTimeKind::Utc));
    // The device now says 10 March, which lies inside the range; true here would mean that the
    // device clock had been consulted.
    EXPECT_FALSE(range.IsMet());
}

TEST_F(ConditionTest, AMalformedDateKeepsTheRangeClosedAndSaysWhyOnce) {
    // This moment lies inside the intended range, so the false results are due to the malformed
    // date alone.
    SetLocalNow(At(2025, 3, 15, 12, 0, 0));
    struct Case {
        const char* start;
        const char* end;
        const char* broken;
    };
    // A broken end that falls back to DateTime.MinValue closes the range by itself. A broken start
    // with that value would count as long past, so the condition must refuse it separately.
    const std::vector<Case> cases = {
        {"2025-13-45 00:00:00", "2025-03-20 23:59:59", "2025-13-45 00:00:00"},  // a start never opens early
        {"2025-03-10 00:00:00", "20/03/2025 25:00", "20/03/2025 25:00"},
        {"", "2025-03-20 23:59:59", ""},
    };
    for (const Case& c : cases) {
        const DateRangeCondition range(c.start, c.end, 2);
        // The capture starts after construction, so the warning it sees comes from the first
        // IsMet, which is when the dates are parsed.
        Engine::LogCapture log;
        EXPECT_FALSE(range.IsMet()) << c.broken;
        const std::string line = std::string("DateRangeCondition: Failed to parse date '") + c.broken + "', using DateTime.MinValue";
        EXPECT_TRUE(log.Contains(line, Engine::LogLevel::Warning)) << c.broken;
        // The second call must reuse the failed result; parsing again would log a second warning.
        EXPECT_FALSE(range.IsMet());
        EXPECT_EQ(log.Count(Engine::LogLevel::Warning), 1u) << "parsed once and kept";
    }
}

TEST_F(ConditionTest, DayRangesAcrossTheWeekEnd) {
    struct Case {
        // The end is the given day plus the whole days in the duration, and the start is the given
        // day less the buffer. Both wrap around the week.
        DayRangeCondition condition;
        DayOfWeek start, end;
        std::string metDays;  // Sunday first: 1 met, 0 not
    };
    // Saturday with 48 hours and a buffer of 2 runs from Thursday to Monday. A duration of 23
    // hours adds no day, so Sunday stays the end. 24 * 9 hours are nine days, which wrap to two,
    // so Friday ends on Sunday and only three weekdays match. A buffer of 9 also counts as 2 and
    // takes Wednesday back to Monday; a buffer of 7 changes nothing.
    const std::vector<Case> cases = {
        {DayRangeCondition(DayOfWeek::Saturday, 48, 2), DayOfWeek::Thursday, DayOfWeek::Monday, "1100111"},
        {DayRangeCondition(DayOfWeek::Monday, 72, 2), DayOfWeek::Saturday, DayOfWeek::Thursday, "1111101"},
        {DayRangeCondition(DayOfWeek::Wednesday, DayOfWeek::Friday, 9), DayOfWeek::Monday, DayOfWeek::Friday, "0111110"},
        {DayRangeCondition(DayOfWeek::Tuesday, DayOfWeek::Thursday, 0), DayOfWeek::Tuesday, DayOfWeek::Thursday, "0011100"},
        {DayRangeCondition(DayOfWeek::Sunday, 23, 1), DayOfWeek::Saturday, DayOfWeek::Sunday, "1000001"},
        {DayRangeCondition(DayOfWeek::Friday, 24 * 9, 0), DayOfWeek::Friday, DayOfWeek::Sunday, "1000011"},
        {DayRangeCondition(DayOfWeek::Monday, DayOfWeek::Monday, 7), DayOfWeek::Monday, DayOfWeek::Monday, "0100000"},
        {DayRangeCondition(), DayOfWeek::Saturday, DayOfWeek::Friday, "1111111"},
    };
    // This date is a Sunday, so adding 0 to 6 days builds the string in the order of metDays. At
    // 13:00 the UTC date is the same as the local one, which keeps the zone out of this test.
    const DateTime sunday = At(2025, 3, 9, 13, 0, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition.GetDescription());
        EXPECT_EQ(c.condition.StartDay(), c.start);
        EXPECT_EQ(c.condition.EndDay(), c.end);
        std::string met;
        for (int day = 0; day < 7; ++day) {
            SetLocalNow(sunday.AddDays(day));
            met += c.condition.IsMet() ? '1' : '0';
        }
        EXPECT_EQ(met, c.metDays);
    }
    EXPECT_EQ(DayRangeCondition(DayOfWeek::Saturday, 48, 2).GetDescription(),
              "Day: Thursday to Monday (With including pre buffer: 2) Days");
}

TEST_F(ConditionTest, TheDayIsTheLocalDayOfTheCapturedZone) {
    const DayRangeCondition mondayOnly(DayOfWeek::Monday, DayOfWeek::Monday, 0);
    // Sunday 20:00 UTC is Monday 01:30 for the player.
    CustomeTimer::startTime = DateTime(2025, 3, 9, 20, 0, 0, Engine::DateTimeKind::Utc);
    CustomeTimer::SetTickTime();
    EXPECT_TRUE(mondayOnly.IsMet());
    // This is Sunday 23:59:59 for the player, the last second before the condition opens.
    CustomeTimer::startTime = DateTime(2025, 3, 9, 18, 29, 59, Engine::DateTimeKind::Utc);
    CustomeTimer::SetTickTime();
    EXPECT_FALSE(mondayOnly.IsMet());
}

TEST_F(ConditionTest, LevelThresholdsWithPreBuffer) {
    struct Case {
        int required, buffer, stored;
    };
    // The stored level is the required level less the buffer, but at least 1: 10 less 2 gives 8,
    // and 1 less 5 is raised to 1. INT32_MIN less 1 does not fit in 32 bits and still has to give
    // 1 instead of wrapping to a large level.
    const std::vector<Case> cases = {{3, 2, 1}, {10, 2, 8}, {1, 5, 1}, {5, 0, 5}, {-4, 2, 1}, {INT32_MIN, 1, 1}};
    for (const Case& c : cases) {
        const LevelCondition condition(c.required, c.buffer);
        EXPECT_EQ(condition.RequiredLevel(), c.stored) << c.required << " - " << c.buffer;
        // One below, exactly at and one above the threshold: the comparison includes the threshold
        // itself.
        levelSource->level = c.stored - 1;
        EXPECT_FALSE(condition.IsMet());
        levelSource->level = c.stored;
        EXPECT_TRUE(condition.IsMet());
        levelSource->level = c.stored + 1;
        EXPECT_TRUE(condition.IsMet());
    }
    EXPECT_EQ(LevelCondition().RequiredLevel(), 1);
    levelSource->level = 7;
    // Without a second argument the buffer is 2, so 10 becomes 8. The text states the requirement
    // and not a result, since level 7 does not meet it.
    EXPECT_EQ(LevelCondition(10).GetDescription(),
              "Current Level: 7 >= Required Level: 8 (With including pre buffer: 2) Levels");
}

TEST_F(ConditionTest, LevelWithoutALevelSourceIsNotMet) {
    // The scripted level of 1 would satisfy the condition below, so false can only come from the
    // missing source.
    library->CleanReferencesExplicitlyOf(levelSource);
    Engine::LogCapture log;
    EXPECT_FALSE(LevelCondition(1, 0).IsMet());
    EXPECT_TRUE(log.Contains("LevelCondition requires Orvyn::Foundation::ICoreGameLevelSource", Engine::LogLevel::Error));
}
