/*
 * Works out an event's window from a weekly schedule, a given time and, where there is one, a
 * saved progress record. Without a record the schedule alone decides: the window open at that
 * time, or else the next one. With a record, its flags and start time settle whether its own
 * window stands and whether its progress is to be reset. Times are passed in, so the results don't
 * depend on the day of the run.
 */
#include "features/merge_mania/event_runtime_validator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/log.h"
#include "features/merge_mania/merge_mania_event_progress_data.h"

namespace {

using Orvyn::Foundation::EventActivateData;
using Orvyn::MetaGame::MergeMania::EventRuntimeValidator;
using Orvyn::MetaGame::MergeMania::MergeManiaEventProgressData;

// March 2027: the 1st is a Monday.
Engine::DateTime At(int day, int hour, int minute = 0, int second = 0) {
    return Engine::DateTime(2027, 3, day, hour, minute, second);
}

// Monday 10:00 for 48 hours.
EventActivateData MondayTenForTwoDays() { return EventActivateData{true, 5, 1, 10.0f, 48.0f}; }

TEST(EventRuntimeValidatorTest, GivesTheRunningWindowElseTheNextOne) {
    struct Case {
        const char* when;
        Engine::DateTime now;
        Engine::DateTime start;
    };
    // The window of Monday the 1st closes on Wednesday the 3rd at 10:00, so at 09:59 the answer
    // lies two days back, and at 11:00 it is Monday the 8th.
    const Case cases[] = {
        {"Monday 09:00, before the window of today", At(1, 9), At(1, 10)},
        {"Monday 10:00 exactly, the window opens", At(1, 10), At(1, 10)},
        {"Tuesday 20:00, inside the window opened on Monday", At(2, 20), At(1, 10)},
        {"Wednesday 09:59, its last minute", At(3, 9, 59), At(1, 10)},
        {"Wednesday 11:00, after it: next Monday", At(3, 11), At(8, 10)},
        {"Monday 11:00 a week on, the window of that day", At(8, 11), At(8, 10)},
        {"Sunday 23:00, the next day's window", At(7, 23), At(8, 10)},
    };
    const EventRuntimeValidator validator;
    for (const Case& c : cases) {
        const auto result = validator.ValidateAndCalculateDateTime(MondayTenForTwoDays(), c.now, nullptr);
        EXPECT_EQ(result.EventStartTime, c.start) << c.when;
        EXPECT_EQ(result.EventEndTime, c.start.AddHours(48)) << c.when;
    }
}

TEST(EventRuntimeValidatorTest, FractionalHoursOpenTheWindowWithinTheHour) {
    EventActivateData schedule = MondayTenForTwoDays();
    // 10.5 opens at 10:30 and 0.25 closes it 15 minutes later, so 10:40 falls inside.
    schedule.startOffset = 10.5f;
    schedule.duration = 0.25f;
    const auto result = EventRuntimeValidator().ValidateAndCalculateDateTime(schedule, At(1, 10, 40), nullptr);
    EXPECT_EQ(result.EventStartTime, At(1, 10, 30));
    EXPECT_EQ(result.EventEndTime, At(1, 10, 45));
}

TEST(EventRuntimeValidatorTest, AStartedRecordKeepsItsWindowAndOthersFollowTheScheduleWithinASecond) {
    const EventRuntimeValidator validator;
    MergeManiaEventProgressData record;
    record.isEventStart = true;
    // Started a window that opened on Sunday at 08:00, before the schedule moved to Monday.
    record.eventStartTime = At(7, 8);
    // Monday 09:00 is 25 hours into the record's window, though the schedule alone would give
    // 10:00 that day. The end is the record's start plus the schedule's 48 hours: Tuesday 08:00.
    auto result = validator.ValidateAndCalculateDateTime(MondayTenForTwoDays(), At(8, 9), &record);
    EXPECT_EQ(result.EventStartTime, At(7, 8));
    EXPECT_EQ(result.EventEndTime, At(9, 8));
    EXPECT_FALSE(result.ShouldResetProgressData);

    struct Case {
        const char* record;
        bool complete;
        bool ended;
        Engine::DateTime start;
        bool reset;
    };
    const Case cases[] = {
        {"complete, of the running window", true, false, At(1, 10), false},
        {"ended, one second off the window", false, true, At(1, 10, 0, 1), false},
        {"ended, two seconds off the window", false, true, At(1, 10, 0, 2), true},
        {"complete, of last week's window", true, false, At(1, 10).AddDays(-7), true},
        {"never started, of no window yet", false, false, Engine::DateTime::MinValue(), true},
    };
    for (const Case& c : cases) {
        MergeManiaEventProgressData other;
        // Complete and ended records carry the start flag too, so that flag alone must not pin the
        // window: last week's complete record still gets the start of the 1st.
        other.isEventStart = c.complete || c.ended;
        other.isEventComplete = c.complete;
        other.isEventEnd = c.ended;
        other.eventStartTime = c.start;
        result = validator.ValidateAndCalculateDateTime(MondayTenForTwoDays(), At(2, 12), &other);
        EXPECT_EQ(result.EventStartTime, At(1, 10)) << c.record;
        EXPECT_EQ(result.ShouldResetProgressData, c.reset) << c.record;
    }
}

}  // namespace
