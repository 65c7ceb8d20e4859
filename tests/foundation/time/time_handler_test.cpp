/*
 * Checks the calendar day, the stored counters and the midnight event on a fake clock set to
 * UTC+05:30. Start plays one launch: it removes the previous handler, saves and reloads the
 * preferences, anchors game time, then calls Init before AdvanceSessionCounters. One launch knows
 * of the last only through PlayerPrefs, so the order of starts within a test matters. Midnights
 * are noticed by frames, which PassSeconds runs in step with the clock, and they reach the fixture
 * through a static event. The last test covers text formatting and needs no engine.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "engine/scene/destroy.h"
#include "engine/scene/game_object.h"
#include "time_fixture.h"

using Engine::DateTime;
using Engine::LogLevel;
using Engine::PlayerPrefs;
using Engine::TimeSpan;
using Orvyn::Foundation::CustomeTimer;
using Orvyn::Foundation::TimeHandler;

namespace {

const TimeSpan kIndia(5, 30, 0);

struct TimeHandlerTest : GameClockTest {
    TimeHandler* handler = nullptr;
    int midnights = 0;
    Engine::ScopedConnection midnightsHeard;

    void SetUp() override {
        GameClockTest::SetUp();
        // Must come before the first start, because the zone is captured once and later device
        // offsets are ignored.
        clock->SetOffset(kIndia);
        // Connected after the base SetUp, which clears onDayChanged and would drop this listener.
        midnightsHeard = TimeHandler::onDayChanged.Connect([this] { ++midnights; });
    }

    // One start of the game at this local time: the connectivity check anchors the clock,
    // the calendar initialises and the start is counted.
    void Start(DateTime local) {
        // The first launch has nothing to remove. Later ones run a zero-length frame after
        // Destroy, so the loop can process the removal without time passing, before Restart resets
        // the clock.
        if (handler) {
            Engine::Destroy(handler->gameObject());
            Engine::Step(0.0);
            Restart();
        }
        // Anchor takes UTC: 23:59:30 local becomes 18:29:30 UTC.
        Anchor(local - kIndia);
        handler = Engine::GameObject::Create("TimeHandler")->AddComponent<TimeHandler>();
        handler->Init();
        handler->AdvanceSessionCounters();
    }

    // The day count starts at 0 and grows on starts that find a new day, while the session counts
    // start at 1. The day's session count falls back to 1 on a new day.
    void ExpectCounters(int days, int sessions, int daySessions) {
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerDayCount"), days);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerSessionCount"), sessions);
        EXPECT_EQ(PlayerPrefs::GetInt("PlayerDaySessionCount"), daySessions);
    }
};

}  // namespace

TEST_F(TimeHandlerTest, CountsDaysAndSessionsOverStartsAcrossMidnights) {
    // Read before any time passes, since PassSeconds also moves the device clock.
    const DateTime device = clock->UtcNow();

    // First start ever, half a minute before local midnight.
    Start(DateTime(2024, 3, 10, 23, 59, 30));
    EXPECT_FALSE(handler->IsDayChanged);
    EXPECT_EQ(handler->CalendarDayCount, 1);
    EXPECT_EQ(handler->LastGameStartTime, DateTime(2024, 3, 10));
    EXPECT_TRUE(handler->IsFirstDay());
    EXPECT_TRUE(handler->IsThisFirstSession());
    ExpectCounters(0, 1, 1);
    EXPECT_EQ(PlayerPrefs::GetString("DayCount"), "10-03-2024 00:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), "10-03-2024 00:00:00");
    // The install time comes from the device clock, not from the game clock.
    EXPECT_EQ(PlayerPrefs::GetString("InstallTime"), std::to_string(device.ToUnixTimeSeconds()));
    EXPECT_EQ(handler->GetInstallTime(), device.ToUnixTimeSeconds());

    // Midnight passes while the game runs: the event fires once, and nothing else changes.
    PassSeconds(29);
    EXPECT_EQ(midnights, 0);
    PassSeconds(1);
    EXPECT_EQ(midnights, 1);
    PassSeconds(5);
    EXPECT_EQ(midnights, 1);
    EXPECT_EQ(handler->CalendarDayCount, 1);
    EXPECT_FALSE(handler->IsDayChanged);
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), "10-03-2024 00:00:00");
    // The next watcher targets the following midnight.
    clock->Advance(TimeSpan(23, 59, 50));
    // The clock stood at 00:00:05, so the jump leads to 23:59:55. The frame's own length does not
    // move game time, and midnight is still five seconds away.
    Engine::Step(1.0);
    EXPECT_EQ(midnights, 1);
    PassSeconds(5);
    EXPECT_EQ(midnights, 2);

    // The next day.
    Start(DateTime(2024, 3, 11, 8, 0, 0));
    // The previous run crossed midnight twice but left the stored start date at 10 March, so this
    // start still sees a change. The day number is 11 - 10 + 1 = 2.
    EXPECT_TRUE(handler->IsDayChanged);
    EXPECT_EQ(handler->CalendarDayCount, 2);
    EXPECT_EQ(handler->LastGameStartTime, DateTime(2024, 3, 10));
    EXPECT_FALSE(handler->IsFirstDay());
    EXPECT_TRUE(handler->IsThisFirstSession());
    ExpectCounters(1, 2, 1);

    // Again the same day.
    Start(DateTime(2024, 3, 11, 20, 0, 0));
    EXPECT_FALSE(handler->IsDayChanged);
    EXPECT_EQ(handler->CalendarDayCount, 2);
    // The start before this one stored 11 March, and that is the date reported now.
    EXPECT_EQ(handler->LastGameStartTime, DateTime(2024, 3, 11));
    EXPECT_FALSE(handler->IsThisFirstSession());
    ExpectCounters(1, 3, 2);

    // A week after the first day: days without a start are not counted.
    Start(DateTime(2024, 3, 17, 0, 0, 5));
    EXPECT_TRUE(handler->IsDayChanged);
    // The calendar day comes from the dates, 17 - 10 + 1 = 8, whereas PlayerDayCount has seen only
    // two changes of day.
    EXPECT_EQ(handler->CalendarDayCount, 8);
    ExpectCounters(2, 4, 1);
    EXPECT_EQ(handler->GetSessionStartTime(), DateTime(2024, 3, 17));
    EXPECT_EQ(handler->GetInstallTime(), device.ToUnixTimeSeconds());
}

TEST_F(TimeHandlerTest, LocalDaysFollowTheFirstOffsetNotTheDevice) {
    Start(DateTime(2024, 3, 10, 22, 0, 0));
    // The player flies to UTC-05:00; the next start, 3 hours later, is past local midnight
    // of the captured zone.
    clock->SetOffset(TimeSpan(-5, 0, 0));
    // This is 19:30 UTC on 10 March, or 14:30 the same day at UTC-05:00. With the device's new
    // offset no day change would be found.
    Start(DateTime(2024, 3, 11, 1, 0, 0));
    EXPECT_TRUE(handler->IsDayChanged);
    EXPECT_EQ(handler->CalendarDayCount, 2);
}

TEST_F(TimeHandlerTest, TimeDifferenceToTheStartDay) {
    Start(DateTime(2024, 3, 10, 10, 0, 0));
    // 10:00 is 36000 s past the midnight kept as the start day, and time already gone counts as
    // negative.
    EXPECT_DOUBLE_EQ(handler->GetTimeDifference(0), -36000.0);
    EXPECT_DOUBLE_EQ(handler->GetTimeDifference(-40000), 0.0);
}

TEST_F(TimeHandlerTest, DamagedStoredDatesAreLoggedAndReplacedByToday) {
    Start(DateTime(2024, 3, 10, 10, 0, 0));
    PlayerPrefs::SetString("GameStartTime", "yesterday-ish");
    // Has the right form but names a day that does not exist, so checking the layout alone would
    // let it through.
    PlayerPrefs::SetString("DayCount", "31-02-2024 00:00:00");
    // Capturing must begin before Start, because the warnings are logged during it.
    Engine::LogCapture log;
    Start(DateTime(2024, 3, 12, 10, 0, 0));
    EXPECT_TRUE(log.Contains("[TimeHandler] Stored date of 'GameStartTime' is unreadable", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("[TimeHandler] Stored date of 'DayCount' is unreadable", LogLevel::Warning));
    EXPECT_EQ(handler->LastGameStartTime, DateTime(2024, 3, 12));
    // An unreadable last start counts as a new day even though LastGameStartTime now shows today.
    // The calendar starts again from day 1.
    EXPECT_TRUE(handler->IsDayChanged);
    EXPECT_EQ(handler->CalendarDayCount, 1);
    EXPECT_EQ(PlayerPrefs::GetString("DayCount"), "12-03-2024 00:00:00");
    EXPECT_EQ(PlayerPrefs::GetString("GameStartTime"), "12-03-2024 00:00:00");

    // Begins with digits but does not end with them: the whole text must be a number, so it is not
    // read as 12.
    PlayerPrefs::SetString("InstallTime", "12x");
    const std::int64_t now = clock->UtcNow().ToUnixTimeSeconds();
    EXPECT_EQ(handler->GetInstallTime(), now);
    EXPECT_TRUE(log.Contains("[TimeHandler] Stored install time is unreadable (12x)", LogLevel::Warning));
}

TEST_F(TimeHandlerTest, EmptyInstallTimeIsFilledFromTheDeviceClock) {
    const std::int64_t now = clock->UtcNow().ToUnixTimeSeconds();
    // Init is not called, so GetInstallTime has to fill in and store the missing value itself.
    handler = Engine::GameObject::Create("TimeHandler")->AddComponent<TimeHandler>();
    EXPECT_EQ(handler->GetInstallTime(), now);
    EXPECT_EQ(PlayerPrefs::GetString("InstallTime"), std::to_string(now));
}

TEST_F(TimeHandlerTest, AStoredZoneOffsetBeyondFourteenHoursIsReplacedByTheDevicesOwn) {
    // One value is far out of range and two lie a single second beyond the limit on either side.
    // The inner quotes are part of the stored text.
    for (const char* stored : {"\"3000000.00:00:00\"", "\"-14:00:01\"", "\"14:00:01\""}) {
        SCOPED_TRACE(stored);
        PlayerPrefs::SetString("UserTimeZoneOffset", stored);
        Engine::LogCapture log;
        Start(DateTime(2024, 3, 10, 23, 59, 58));
        EXPECT_TRUE(log.Contains("[CustomeTimer] Stored UserTimeZoneOffset", LogLevel::Warning));
        EXPECT_EQ(CustomeTimer::UserTimeZoneOffSet().Value(), kIndia);
        EXPECT_EQ(handler->CalendarDayCount, 1);
    }
    // Local midnight of the device's zone, once.
    midnights = 0;
    // The last start was at 23:59:58, so midnight comes on the second frame and the third shows
    // that it is not repeated.
    PassSeconds(3);
    EXPECT_EQ(midnights, 1);

    // The farthest real zones are kept as they are.
    for (TimeSpan edge : {TimeSpan(14, 0, 0), TimeSpan(-12, 0, 0)}) {
        CustomeTimer::UserTimeZoneOffSet().SetValue(edge);
        Engine::LogCapture log;
        EXPECT_EQ(CustomeTimer::GetCurrentTime(), CustomeTimer::GetCurrentUtcTime() + edge);
        EXPECT_FALSE(log.Contains("[CustomeTimer]", LogLevel::Warning));
    }
}

TEST_F(TimeHandlerTest, AClockAtTheEndOfTheCalendarRaisesMidnightAtMostOncePerFrame) {
    // The next midnight saturates to the last instant there is, so once the clock gets there
    // every midnight is due at once.
    CustomeTimer::UserTimeZoneOffSet().SetValue(TimeSpan::Zero());
    clock->SetOffset(TimeSpan::Zero());
    Anchor(DateTime::MaxValue().AddSeconds(-2));
    Engine::LogCapture log;
    handler = Engine::GameObject::Create("TimeHandler")->AddComponent<TimeHandler>();
    handler->Init();
    // The end is reached on the second of five frames. Repeating until the next midnight lies
    // ahead would never finish here, so the count is bounded by the number of frames.
    PassSeconds(5);
    EXPECT_GE(midnights, 1);
    EXPECT_LE(midnights, 5);
}

TEST(TimeHandlerFormat, RemainingTimeTexts) {
    struct Case {
        double seconds;
        const char* text;
    };
    // The two numbers are days and hours from one day up, hours and minutes from one hour up, and
    // minutes and seconds below that. 3725 s is 1h 2m 5s and gives 01 : 02; 90000 s is 1d 1h and
    // gives 01 : 01. An hour and a day therefore read the same.
    for (const Case& c : {Case{3725, "01 : 02"}, Case{59, "00 : 59"}, Case{90000, "01 : 01"}, Case{3600, "01 : 00"},
                          Case{86400, "01 : 00"}, Case{0, "00 : 00"}, Case{3 * 86400 + 7200 + 5, "03 : 02"}}) {
        EXPECT_EQ(TimeHandler::FormatRemainingTimeString(c.seconds), c.text) << c.seconds;
    }
    EXPECT_EQ(TimeHandler::FormatRemainingTimeString(TimeSpan(0, 2, 3, 4)), "02 : 03");
}
