/*
 * Checks a clock that adds the seconds counted by a monotonic clock to a server time, so changes
 * to the device clock do not move it. Anchor pairs a server time with the monotonic reading of
 * that moment, and later reads count from that pair. Local time adds a zone offset that is
 * captured once and kept in the preferences. When developer forwarding is on, or the monotonic
 * clock or its anchor reading is missing, the device clock answers instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/preferences.h"
#include "time_fixture.h"

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::LogLevel;
using Engine::TimeSpan;
using Orvyn::Foundation::CustomeTimer;

namespace {

using CustomeTimerTest = GameClockTest;

const DateTime kServer(2024, 3, 10, 8, 0, 0);

}  // namespace

TEST_F(CustomeTimerTest, FollowsTheServerAnchorAndOnlyTheMonotonicClock) {
    // Before any check: the minimum date plus the seconds since boot.
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), DateTime::MinValue().AddSeconds(3600));

    Anchor(kServer);
    // The monotonic clock stands at 3600 s here, so later times are kServer plus the reading less
    // 3600.
    EXPECT_EQ(CustomeTimer::startTick, 3600);
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer);

    // The player moves the device clock a day forward, then a week back: nothing moves.
    clock->SetDeviceUtc(clock->UtcNow().AddDays(1));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer);
    clock->SetDeviceUtc(clock->UtcNow().AddDays(-7));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer);

    // Real time passes: the clock follows in whole seconds.
    clock->Advance(TimeSpan::FromSeconds(90.6));
    // Fractions are cut, not rounded: a reading of 3690.6 counts as 3690, or 90 s after the
    // anchor. The 0.4 s added next complete the second and give 91, so no time is lost.
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer.AddSeconds(90));
    clock->Advance(TimeSpan::FromMilliseconds(400));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer.AddSeconds(91));
    EXPECT_EQ(CustomeTimer::GetCurrentSystemTickTime(), 3600 + 91);

    // A check an hour later whose server time ran 3,605 s: the second anchor rules.
    clock->Advance(TimeSpan(1, 0, 0) - TimeSpan::FromSeconds(91));
    // Exactly 3600 s have passed since the first anchor, while the server says 3605. Ten seconds
    // later the answer must be 3615; counted from the first anchor it would be 3610.
    Anchor(kServer.AddSeconds(3605));
    clock->Advance(TimeSpan(0, 0, 10));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer.AddSeconds(3615));
}

TEST_F(CustomeTimerTest, CapturesTheStandardZoneOffsetOnceAndKeepsIt) {
    Anchor(kServer);
    clock->SetOffset(TimeSpan(5, 30, 0));
    // Anchoring stores no offset; the first local read below captures it.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("UserTimeZoneOffset"));
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(5, 30, 0));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("UserTimeZoneOffset"), "\"05:30:00\"");

    // A move to UTC-05:00, and a restart: the first offset stays.
    clock->SetOffset(TimeSpan(-5, 0, 0));
    Restart();
    Anchor(kServer);
    // The stored offset is used, so local time is still 13:30 although the device is now five
    // hours behind UTC.
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(5, 30, 0));
    EXPECT_EQ(CustomeTimer::UserTimeZoneOffSet().Value(), TimeSpan(5, 30, 0));
}

TEST_F(CustomeTimerTest, AZoneInDaylightSavingStoresItsStandardOffset) {
    Anchor(kServer);
    // The first argument is the standard offset, the second the one in force now. Local time takes
    // the first and gives 9:00, not 10:00, so the season in which the capture happens makes no
    // difference.
    clock->SetOffsets(TimeSpan(1, 0, 0), TimeSpan(2, 0, 0));
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(1, 0, 0));
    EXPECT_EQ(CustomeTimer::UserTimeZoneOffSet().Value(), TimeSpan(1, 0, 0));
}

TEST_F(CustomeTimerTest, UnsetOffsetIsMinusOneTickAndDamagedTextIsCapturedAgain) {
    // One tick below zero stands for "not captured". Zero could not, since it is a real offset.
    EXPECT_EQ(CustomeTimer::UserTimeZoneOffSet().Value(), TimeSpan(-1));
    CustomeTimer::UserTimeZoneOffSet().SetValue(TimeSpan(-1));  // stored, but still "not captured"
    Anchor(kServer);
    clock->SetOffset(TimeSpan(3, 0, 0));
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(3, 0, 0));

    // Damaged text counts as not captured: it is reported as a warning, and the device's present
    // offset is captured and stored in its place.
    Engine::PlayerPrefs::SetString("UserTimeZoneOffset", "not json");
    clock->SetOffset(TimeSpan(4, 0, 0));
    Engine::LogCapture log;
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(4, 0, 0));
    EXPECT_TRUE(log.Contains("UserTimeZoneOffset", LogLevel::Warning));
    EXPECT_EQ(CustomeTimer::UserTimeZoneOffSet().Value(), TimeSpan(4, 0, 0));
}

TEST_F(CustomeTimerTest, DeveloperTimeForwardingAnswersWithTheDeviceClock) {
    auto forwarding = std::make_shared<ForwardingSwitch>();
    CustomeTimer::SetDevelopmentManager(forwarding);
    Anchor(kServer);
    clock->SetOffsets(TimeSpan(1, 0, 0), TimeSpan(2, 0, 0));
    // Years away from the anchor, so the result shows which clock answered.
    clock->SetDeviceUtc(DateTime(2030, 6, 1, 12, 0, 0));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), DateTime(2030, 6, 1, 12, 0, 0));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), DateTime(2030, 6, 1, 14, 0, 0));  // daylight saving included
    // Forwarded reads store nothing, so a session with forwarding on does not fix the offset for
    // later.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("UserTimeZoneOffset"));

    // The switch is asked at the time of the read, so the anchored time is back at once without a
    // new anchor.
    forwarding->on = false;
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer);
}

TEST_F(CustomeTimerTest, AMissingMonotonicClockIsLoggedOnEveryReadAndTheDeviceClockAnswers) {
    Anchor(kServer);
    clock->SetOffset(TimeSpan(2, 0, 0));
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), kServer + TimeSpan(2, 0, 0));  // offset captured
    clock->SetMonotonicFailure("no bridge to the phone");
    const DateTime device = clock->UtcNow();

    Engine::LogCapture log;
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), device);
    // The local read takes that UTC time and adds the captured offset.
    EXPECT_EQ(CustomeTimer::GetCurrentTime(), device + TimeSpan(2, 0, 0));
    // One error for each of the two reads: the local read goes through the UTC one, and the first
    // failure does not silence the next.
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    for (const auto& entry : log.Entries())
        EXPECT_EQ(entry.message, "CustomeTImer GetCurrentUtcTime : no bridge to the phone");

    // The tick reading has no other clock to fall back on, so a failure gives 0 and an error under
    // its own name.
    EXPECT_EQ(CustomeTimer::GetCurrentSystemTickTime(), 0);
    EXPECT_TRUE(log.Contains("CustomeTImer GetCurrentSystemTickTime : no bridge to the phone", LogLevel::Error));
}

TEST_F(CustomeTimerTest, AnAnchorWithoutAMonotonicReadingIsNotUsed) {
    Anchor(kServer);
    clock->Advance(TimeSpan(2, 0, 0));
    clock->SetMonotonicFailure(true);
    Engine::LogCapture log;
    Anchor(kServer.AddHours(2));
    EXPECT_TRUE(log.Contains("CustomeTImer SetTickTime : ", LogLevel::Error));
    // The failed reading leaves the old one in place.
    EXPECT_EQ(CustomeTimer::startTick, 3600);

    // The monotonic clock is back, but the anchor's server time has no reading of its own:
    // pairing it with the old reading would put the clock two hours ahead.
    clock->SetMonotonicFailure(false);
    const DateTime device = clock->UtcNow();
    // The server time is not used until a new anchor brings its own reading, so the device clock
    // answers and an error is logged.
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), device);
    EXPECT_TRUE(log.Contains("CustomeTImer GetCurrentUtcTime : ", LogLevel::Error));

    Anchor(kServer.AddHours(2));
    EXPECT_EQ(CustomeTimer::GetCurrentUtcTime(), kServer.AddHours(2));
}

TEST_F(CustomeTimerTest, ResetForgetsTheAnchor) {
    CustomeTimer::SetDevelopmentManager(std::make_shared<ForwardingSwitch>());
    Anchor(kServer);
    // The anchor and the development manager are static, so anything left behind here would reach
    // the next test.
    CustomeTimer::Reset();
    EXPECT_EQ(CustomeTimer::startTime, DateTime::MinValue());
    EXPECT_EQ(CustomeTimer::startTick, 0);
    EXPECT_FALSE(CustomeTimer::IsTimeForwardingEnabled());
}
