/*
 * Checks the bridge's time and activity helpers: the first two tests read a scripted clock, the
 * last an embedded SDK, which it installs and removes itself, having no fixture to do so.
 */
#include "services/sdk_bridge/util.h"

#include <gtest/gtest.h>

#include "engine/time/clock.h"
#include "platform/sdk/embedded_sdk.h"
#include "platform/services.h"

namespace {

using Engine::DateTime;
using Engine::DateTimeKind;
using Engine::TimeSpan;
using Orvyn::TessaraSdk::Util;

TEST(SdkUtilTest, TimestampRoundsHalfSecondsToEven) {
    Engine::ScopedClock clock(DateTime(1970, 1, 1, 0, 0, 10, 500, DateTimeKind::Utc));
    // 10.5 and 11.5 are both ties and go to their even neighbours, 10 and 12; 11.6 below is no tie
    // and goes to the nearest, 12.
    EXPECT_EQ(Util::GetCurrentTimestamp(), 10);
    clock->Advance(TimeSpan::FromSeconds(1));  // 11.5
    EXPECT_EQ(Util::GetCurrentTimestamp(), 12);
    clock->Advance(TimeSpan::FromMilliseconds(100));
    EXPECT_EQ(Util::GetCurrentTimestamp(), 12);
}

TEST(SdkUtilTest, LocalAndUtcDatesDifferJustAfterMidnightEastOfUtc) {
    // 00:30 on 2 March in a zone five and a half hours east is still 1 March in UTC.
    Engine::ScopedClock clock(DateTime(2024, 3, 1, 19, 0, 0, DateTimeKind::Utc), TimeSpan::FromMinutes(330));
    EXPECT_EQ(Util::GetMidnightDateInYYYYMMDD(false), "20240302");
    EXPECT_EQ(Util::GetMidnightDateInYYYYMMDD(true), "20240301");
}

TEST(SdkUtilTest, ActivityIsAskedOnceAndKept) {
    Platform::Services::SetSdk(std::make_shared<Platform::Sdk::EmbeddedSdk>());
    // Drops an activity kept from earlier, so that the first ask below reaches this SDK.
    Util::ResetForTests();
    auto activity = Util::GetAppActivity();
    ASSERT_TRUE(activity);
    EXPECT_EQ(activity->ClassName(), "android.app.Activity");
    EXPECT_EQ(Util::GetAppActivity(), activity);
    Util::ResetForTests();
    Platform::Services::Reset();
}

}  // namespace
