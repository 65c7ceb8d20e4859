// The periodic rule of the repeating events over the game clock, as each caller turns its hours
// into seconds, and the dated editions of the slot machine.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/date_time.h"
#include "features/event_kit/dated_schedule.h"
#include "features/event_kit/event_countdown.h"
#include "features/event_kit/periodic_schedule.h"
#include "foundation/time/custome_timer.h"
#include "support/feature_scene.h"

namespace {

using Engine::DateTime;
using namespace Orvyn::MetaGame::EventKit;

DateTime June(int day, int hour, int minute = 0, int second = 0) { return DateTime(2026, 6, day, hour, minute, second); }

// The moment without its kind: the game clock's local time and the examples' dates compare
// by their ticks.
std::string Plain(DateTime moment) { return DateTime::SpecifyKind(moment, Engine::DateTimeKind::Unspecified).ToIsoString(); }

std::string Text(const EventWindow& window) { return Plain(window.start) + " to " + Plain(window.end); }

class PeriodicScheduleTest : public FeatureSceneTest {
protected:
    void At(DateTime moment) {
        AnchorGameClock(moment);
        ASSERT_EQ(Orvyn::Foundation::CustomeTimer::GetCurrentTime(), moment);
    }
};

TEST_F(PeriodicScheduleTest, WaveRushRoundsItsSecondsHalfToEven) {
    // Hours whose single-precision product is exactly the half second.
    for (const auto& [seconds, whole] : std::vector<std::pair<float, double>>{
             {0.5f, 0.0}, {1.5f, 2.0}, {2.5f, 2.0}, {3.5f, 4.0}, {5400.5f, 5400.0}, {172800.0f, 172800.0}}) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(PeriodicSchedule::SecondsOfFloatHours(seconds / 3600.0f), whole);
    }
}

TEST_F(PeriodicScheduleTest, WindowsRepeatFromTheReferenceAndAGapGivesTheNextOne) {
    // Windows of 48 h, one every 72 h from Monday 00:00.
    const DateTime reference = June(1, 0);
    struct Case {
        const char* what;
        DateTime now;
        DateTime start;
        DateTime end;
    };
    const std::vector<Case> cases{
        {"inside the first", June(2, 9), June(1, 0), June(3, 0)},
        {"at the first's end exactly", June(3, 0), June(1, 0), June(3, 0)},
        {"in the gap", June(3, 12), June(4, 0), June(6, 0)},
        {"inside the second", June(5, 23, 59, 59), June(4, 0), June(6, 0)},
        {"before the reference", DateTime(2026, 5, 30, 12, 0, 0), June(1, 0), June(3, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        At(c.now);
        EXPECT_EQ(Text(PeriodicSchedule::ForFloatHours(reference, 48.0f, 24.0f)), Text(EventWindow{c.start, c.end}));
        EXPECT_EQ(Text(PeriodicSchedule::ForWholeHours(reference, 48, 24)), Text(EventWindow{c.start, c.end}));
    }
}

TEST_F(PeriodicScheduleTest, FractionalHoursMoveTheWindowsByTheirRoundedSeconds) {
    // 1 h windows after gaps of 2.5 s: the gap rounds to 2 s, so the fifth window starts
    // 4 x 3602 s after the reference (with 3602.5 s it would still be the fourth).
    At(June(1, 4, 0, 9));
    const float gapHours = 2.5f / 3600.0f;
    ASSERT_EQ(gapHours * 3600.0f, 2.5f);
    const EventWindow window = PeriodicSchedule::ForFloatHours(June(1, 0), 1.0f, gapHours);
    EXPECT_EQ(Text(window), Text(EventWindow{June(1, 4, 0, 8), June(1, 5, 0, 8)}));
}

TEST_F(PeriodicScheduleTest, NoReferenceGivesNoDates) {
    At(June(2, 9));
    EXPECT_EQ(PeriodicSchedule::ForWholeHours(DateTime::MinValue(), 6, 24),
              (EventWindow{DateTime::MinValue(), DateTime::MinValue()}));
}

TEST_F(PeriodicScheduleTest, TheFirstAnnouncedOrRunningEditionWinsByItsBounds) {
    struct Edition {
        int eventId;
        DatedWindow window;
    };
    // The second overlaps the first; the third is announced 24 h ahead.
    const std::vector<Edition> editions{
        {11, DatedWindow::Of(June(2, 0), June(4, 0), 12)},
        {12, DatedWindow::Of(June(3, 0), June(5, 0), 12)},
        {13, DatedWindow::Of(June(8, 0), June(10, 0), 24)},
    };
    const auto windowOf = [](const Edition& e) { return e.window; };
    struct Case {
        const char* what;
        DateTime now;
        int edition;  // 0: none
    };
    const std::vector<Case> cases{
        {"before any announcement", June(1, 11, 59, 59), 0},
        {"at the announcement exactly", June(1, 12), 11},
        {"at the start exactly: announced no more, not running yet", June(2, 0), 0},
        {"overlap: the first listed", June(3, 12), 11},
        {"at the first's end exactly, the second runs", June(4, 0), 12},
        {"between editions", June(6, 12), 0},
        {"the third announced", June(7, 0), 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Edition* found = DatedSchedule::FirstAnnouncedOrRunning(editions, c.now, windowOf);
        EXPECT_EQ(found ? found->eventId : 0, c.edition);
    }
    const Edition* saved = DatedSchedule::FindEdition(editions, 12, [](const Edition& e) { return e.eventId; });
    ASSERT_NE(saved, nullptr);
    EXPECT_TRUE(saved->window.IsEnded(June(5, 0, 0, 1)));
    EXPECT_FALSE(saved->window.IsEnded(June(5, 0)));
    EXPECT_EQ(DatedSchedule::FindEdition(editions, 99, [](const Edition& e) { return e.eventId; }), nullptr);
}

TEST_F(PeriodicScheduleTest, CountdownsReadTheTwoLargestUnitsAndStopAtZero) {
    const DateTime end = June(3, 10);
    EXPECT_EQ(EventCountdown::Text(end, end - Engine::TimeSpan::FromHours(27) - Engine::TimeSpan::FromMinutes(20)),
              "1d 3h");
    EXPECT_EQ(EventCountdown::Text(end, end - Engine::TimeSpan::FromSeconds(59 * 60 + 59)), "59m 59s");
    EXPECT_EQ(EventCountdown::Text(end, end - Engine::TimeSpan::FromSeconds(40)), "40s");
    EXPECT_EQ(EventCountdown::Text(end, end + Engine::TimeSpan::FromSeconds(5)), "0s");
}

}  // namespace
