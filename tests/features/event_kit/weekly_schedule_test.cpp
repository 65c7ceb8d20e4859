// The weekly rule of the weekly events on the game clock: the windows of their worked examples,
// when a saved window stands or gives way, and which instants count as running.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "features/event_kit/weekly_schedule.h"
#include "features/event_kit/weekly_window.h"
#include "foundation/time/custome_timer.h"
#include "support/feature_scene.h"

namespace {

using Engine::DateTime;
using Orvyn::Foundation::EventActivateData;
using namespace Orvyn::MetaGame::EventKit;

// 2026-06-01 is a Monday.
DateTime June(int day, int hour, int minute = 0, int second = 0) { return DateTime(2026, 6, day, hour, minute, second); }

EventActivateData Schedule(int startDay, float startOffset, float duration) {
    return EventActivateData{true, 5, startDay, startOffset, duration};
}

// The moment without its kind: the game clock's local time and the examples' dates compare
// by their ticks.
std::string Plain(DateTime moment) { return DateTime::SpecifyKind(moment, Engine::DateTimeKind::Unspecified).ToIsoString(); }

std::string Text(const EventWindow& window) {
    return Plain(window.start) + " to " + Plain(window.end);
}

class WeeklyScheduleTest : public FeatureSceneTest {
protected:
    // The game clock at that moment (the device's zone is UTC, so local time is the same).
    DateTime ClockAt(DateTime moment) {
        AnchorGameClock(moment);
        const DateTime now = Orvyn::Foundation::CustomeTimer::GetCurrentTime();
        EXPECT_EQ(now, moment);
        return now;
    }
};

struct WindowCase {
    const char* what;
    WeeklySchedule wrapper;
    EventActivateData schedule;
    DateTime now;
    DateTime start;
    DateTime end;
};

TEST_F(WeeklyScheduleTest, EachWeeklyEventMeetsTheWindowsOfItsWorkedExamples) {
    const EventActivateData monday = Schedule(1, 10, 48);
    const EventActivateData friday = Schedule(5, 18, 72);
    const std::vector<WindowCase> cases{
        {"dog rescue, Tuesday 09:00", WeeklySchedule::DogRescue(), monday, June(2, 9), June(1, 10), June(3, 10)},
        {"dog rescue, Wednesday 11:00", WeeklySchedule::DogRescue(), monday, June(3, 11), June(8, 10), June(10, 10)},
        {"dog rescue, Monday 09:00", WeeklySchedule::DogRescue(), monday, June(1, 9), June(1, 10), June(3, 10)},
        {"food truck, Sunday 12:00", WeeklySchedule::FoodTruck(), friday, June(7, 12), June(5, 18), June(8, 18)},
        {"food truck, Monday 19:00", WeeklySchedule::FoodTruck(), friday, June(8, 19), June(12, 18), June(15, 18)},
        {"food truck, Friday 17:00", WeeklySchedule::FoodTruck(), friday, June(5, 17), June(5, 18), June(8, 18)},
        {"balloon rise, Sunday 12:00", WeeklySchedule::BalloonRise(), friday, June(7, 12), June(5, 18), June(8, 18)},
        {"balloon rise, Monday 19:00", WeeklySchedule::BalloonRise(), friday, June(8, 19), June(12, 18),
         June(15, 18)},
        {"balloon rise, Friday 17:00", WeeklySchedule::BalloonRise(), friday, June(5, 17), June(5, 18), June(8, 18)},
        {"merge mania, Monday 09:00", WeeklySchedule::MergeMania(), monday, June(1, 9), June(1, 10), June(3, 10)},
        {"merge mania, Tuesday 20:00", WeeklySchedule::MergeMania(), monday, June(2, 20), June(1, 10), June(3, 10)},
        {"merge mania, Wednesday 11:00", WeeklySchedule::MergeMania(), monday, June(3, 11), June(8, 10),
         June(10, 10)},
        {"merge mania, Monday 10:00 exactly", WeeklySchedule::MergeMania(), monday, June(1, 10), June(1, 10),
         June(3, 10)},
        // A window that wraps past Saturday into Sunday and Monday.
        {"Saturday 22:00 for 30 h, Sunday 03:00", WeeklySchedule::FoodTruck(), Schedule(6, 22, 30), June(7, 3),
         June(6, 22), June(8, 4)},
        // Fractions of an hour count.
        {"Monday 10:30 for 1.5 h, Monday 11:59", WeeklySchedule::DogRescue(), Schedule(1, 10.5f, 1.5f),
         June(1, 11, 59), June(1, 10, 30), June(1, 12)},
    };
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WeeklyScheduleResult result = c.wrapper.Resolve(c.schedule, ClockAt(c.now), SavedWeeklyWindow{});
        EXPECT_EQ(Text(result.window), Text(EventWindow{c.start, c.end}));
        EXPECT_FALSE(result.savedWindowStands);
        EXPECT_TRUE(result.writeStart);
    }
}

TEST_F(WeeklyScheduleTest, ARecordThatKeepsItsWindowStandsWhateverTheScheduleSaysNow) {
    // Started last week on a Thursday; the schedule has since moved to Mondays.
    const SavedWeeklyWindow started{June(4, 8), true, true};
    for (const WeeklySchedule wrapper : {WeeklySchedule::DogRescue(), WeeklySchedule::FoodTruck(),
                                         WeeklySchedule::BalloonRise(), WeeklySchedule::MergeMania()}) {
        const WeeklyScheduleResult result = wrapper.Resolve(Schedule(1, 10, 48), ClockAt(June(9, 12)), started);
        EXPECT_TRUE(result.savedWindowStands);
        EXPECT_FALSE(result.replaceRecord);
        EXPECT_FALSE(result.writeStart) << "nothing is saved";
        EXPECT_EQ(Text(result.window), Text(EventWindow{June(4, 8), June(6, 8)}));
    }
}

TEST_F(WeeklyScheduleTest, ARecordOfAnotherWindowGivesWayByEachEventsRule) {
    const EventActivateData monday = Schedule(1, 10, 48);
    const DateTime now = ClockAt(June(2, 9));
    struct Case {
        const char* what;
        WeeklySchedule wrapper;
        SavedWeeklyWindow saved;
        bool replaced;
    };
    const std::vector<Case> cases{
        {"dog rescue, announced, last week's", WeeklySchedule::DogRescue(), {June(1, 10).AddDays(-7), false, true},
         true},
        // A record never announced only takes the new start.
        {"dog rescue, never announced", WeeklySchedule::DogRescue(), {June(1, 10).AddDays(-7), false, false}, false},
        {"dog rescue, announced, this window", WeeklySchedule::DogRescue(), {June(1, 10), false, true}, false},
        {"food truck, last week's", WeeklySchedule::FoodTruck(), {June(1, 10).AddDays(-7), false, false}, true},
        {"food truck, a new record", WeeklySchedule::FoodTruck(), {DateTime::MinValue(), false, false}, true},
        {"food truck, this window", WeeklySchedule::FoodTruck(), {June(1, 10), false, false}, false},
        {"balloon rise, ended in last week's", WeeklySchedule::BalloonRise(), {June(1, 10).AddDays(-7), false, true},
         true},
        {"balloon rise, a second off", WeeklySchedule::BalloonRise(), {June(1, 10, 0, 1), false, true}, true},
        // Merge mania keeps a record within a second of the window, either way.
        {"merge mania, completed last week", WeeklySchedule::MergeMania(), {June(1, 10).AddDays(-7), false, false},
         true},
        {"merge mania, a second late", WeeklySchedule::MergeMania(), {June(1, 10, 0, 1), false, false}, false},
        {"merge mania, a second early", WeeklySchedule::MergeMania(), {June(1, 9, 59, 59), false, false}, false},
        {"merge mania, 1.5 s late", WeeklySchedule::MergeMania(),
         {June(1, 10).Add(Engine::TimeSpan::FromMilliseconds(1500)), false, false}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WeeklyScheduleResult result = c.wrapper.Resolve(monday, now, c.saved);
        EXPECT_EQ(result.replaceRecord, c.replaced);
        EXPECT_TRUE(result.writeStart);
        EXPECT_EQ(result.window.start, June(1, 10));
    }
}

TEST_F(WeeklyScheduleTest, TheExactStartAndEndRunByEachEventsBounds) {
    const EventWindow window{June(1, 10), June(3, 10)};
    struct Case {
        const char* what;
        WeeklySchedule wrapper;
        bool atStart;
        bool atEnd;
    };
    // Dog rescue: both strict. Food truck and merge mania: not started at the start instant, not
    // stopped at the end instant. Balloon rise: running from the start instant, over at the end.
    const std::vector<Case> cases{
        {"dog rescue", WeeklySchedule::DogRescue(), false, false},
        {"food truck", WeeklySchedule::FoodTruck(), false, true},
        {"balloon rise", WeeklySchedule::BalloonRise(), true, false},
        {"merge mania", WeeklySchedule::MergeMania(), false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.wrapper.IsRunning(window, June(1, 10)), c.atStart);
        EXPECT_EQ(c.wrapper.IsRunning(window, June(3, 10)), c.atEnd);
        EXPECT_TRUE(c.wrapper.IsRunning(window, June(1, 10, 0, 1)));
        EXPECT_FALSE(c.wrapper.IsRunning(window, June(1, 9, 59, 59)));
        EXPECT_FALSE(c.wrapper.IsRunning(window, June(3, 10, 0, 1)));
    }
}

}  // namespace
