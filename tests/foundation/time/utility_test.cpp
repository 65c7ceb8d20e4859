/*
 * Checks static helpers for timestamps, duration and price texts, byte sizes, clip lengths, screen
 * sleep and repeating event windows. Most results depend only on the arguments, so plain tables of
 * input and expected output are enough. The event windows also depend on game time, so their
 * fixture anchors the clock before it asks for a window. The screen-sleep test changes shared
 * platform services and resets them before and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "engine/core/log.h"
#include "foundation/time/utility.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"
#include "time_fixture.h"

using Engine::DateTime;
using Engine::TimeSpan;
using Orvyn::CoreGame::Utility;

namespace {

const DateTime kEpoch(2022, 5, 5);
using Window = std::pair<DateTime, DateTime>;

TEST(UtilityTotalSeconds, WholeSecondsSinceTheEpochHalvesToEven) {
    // Built from ticks, so the ties below are exact and not subject to floating-point error.
    const TimeSpan half(TimeSpan::TicksPerSecond / 2);
    struct Case {
        DateTime when;
        double seconds;
    };
    // Ties go to the even second: 1.5 gives 2, 2.5 also gives 2, and 3.5 gives 4. A single tick
    // above 2.5 is no longer a tie and gives 3. Times before the epoch follow the same rule, so
    // -1.5 and -2.5 both give -2.
    for (const Case& c : {Case{kEpoch + TimeSpan(0, 0, 1) + half, 2}, Case{kEpoch + TimeSpan(0, 0, 2) + half, 2},
                          Case{kEpoch + TimeSpan(0, 0, 3) + half, 4}, Case{kEpoch, 0},
                          Case{kEpoch + TimeSpan(0, 0, 2) + half + TimeSpan(1), 3},
                          Case{kEpoch - TimeSpan(0, 0, 1) - half, -2}, Case{kEpoch - TimeSpan(0, 0, 2) - half, -2},
                          Case{kEpoch - TimeSpan::FromMilliseconds(700), -1},
                          Case{DateTime(2024, 3, 10, 8, 0, 0), 58'348'800}}) {
        EXPECT_EQ(Utility::GetTotalSeconds(c.when), c.seconds) << c.when.ToIsoString();
    }
}

TEST(UtilityDurations, TwoLargestUnitsAndTheRewardForm) {
    struct Case {
        TimeSpan span;
        const char* plain;
        const char* reward;
    };
    // Smaller units are cut, not rounded: 1h 0m 59s reads 1h 0m. The reward form also drops the
    // second unit when it is zero, leaving 1h.
    for (const Case& c : {Case{TimeSpan(1, 0, 0, 0), "1d 0h", "1d"}, Case{TimeSpan(2, 5, 30, 0), "2d 5h", "2d 5h"},
                          Case{TimeSpan(1, 0, 59), "1h 0m", "1h"}, Case{TimeSpan(3, 7, 9), "3h 7m", "3h 7m"},
                          Case{TimeSpan(0, 3, 0), "3m 0s", "3m"}, Case{TimeSpan(0, 3, 7), "3m 7s", "3m 7s"},
                          Case{TimeSpan(0, 0, 59), "59s", "59s"}, Case{TimeSpan::FromMilliseconds(400), "0s", "0s"}}) {
        EXPECT_EQ(Utility::GetFormatTimeSpan(c.span), c.plain) << c.span.ToString();
        EXPECT_EQ(Utility::GetFormatTimeSpanForRewardData(c.span), c.reward) << c.span.ToString();
    }
    EXPECT_EQ(Utility::ParseTimeSpan(TimeSpan(1, 2, 3)), "01h 02m 03s");
    EXPECT_EQ(Utility::ParseTimeSpan(TimeSpan(1, 2, 3, 4)), "02h 03m 04s");  // hours of the day
    // The second argument limits how many units are shown, starting at the first that is not zero:
    // 0h 5m 7s gives minutes and seconds, 1h 2m 3s gives hours and minutes.
    EXPECT_EQ(Utility::ParseTimeSpan(TimeSpan(0, 5, 7), 2), "05m 07s");
    EXPECT_EQ(Utility::ParseTimeSpan(TimeSpan(1, 2, 3), 2), "01h 02m");
}

TEST(UtilityPrices, PriceTextsAndNumbers) {
    EXPECT_EQ(Utility::GetIapPriceText("$", "4.99"), "$ 4.99");
    // The amount is parsed and written again with at most two decimals and no trailing zeros, so
    // 199.999 becomes 200. Text that is not a number is kept as it is.
    EXPECT_EQ(Utility::GetIapPriceText("INR", "199.999"), "INR 200");
    // 0.125 and 0.375 are exact in binary, so these are true ties.
    EXPECT_EQ(Utility::GetIapPriceText("INR", "0.125"), "INR 0.12");  // half to even
    EXPECT_EQ(Utility::GetIapPriceText("INR", "0.375"), "INR 0.38");
    EXPECT_EQ(Utility::GetIapPriceText("USD", "1,234.5"), "USD 1234.5");
    EXPECT_EQ(Utility::GetIapPriceText("$", "free"), "$ free");

    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("\u20B91,299.00"), 1299.0);
    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("US$ 4.99 per month"), 4.99);
    // Commas are skipped whatever the group size, and the dot of "Rs." does not begin a number.
    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("Rs. 12,34,567.5"), 1234567.5);
    // A dot straight after a comma ends the number, so .5 is not added.
    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("1,.5"), 1.0);
    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("7."), 7.0);
    Engine::LogCapture log;
    EXPECT_DOUBLE_EQ(Utility::GetIapPriceInDouble("free"), 0.0);
    EXPECT_TRUE(log.Contains("[Utility] No price in text: free", Engine::LogLevel::Error));
}

TEST(UtilitySizes, BytesToMegabytes) {
    EXPECT_FLOAT_EQ(Utility::ConvertByteToMegaByte(1'572'864), 1.5f);
    // 1049000 / 1024 is 1024.4, cut to 1024 KB and so exactly 1 MB. The float overload below keeps
    // the fraction.
    EXPECT_FLOAT_EQ(Utility::ConvertByteToMegaByte(std::int64_t{1'049'000}), 1.0f);  // whole kilobytes first
    EXPECT_FLOAT_EQ(Utility::ConvertByteToMegaByte(1'049'000.0f), 1'049'000.0f / 1024.0f / 1024.0f);
}

// Offers just the one method that GetAnimatorClipLength calls, and gives 0 for unknown names.
struct Clip {
    float GetClipLength(std::string_view name) const { return name == "Open" ? 0.75f : 0.0f; }
};

TEST(UtilityMisc, ClipLengthAndScreenSleep) {
    const Clip clip;
    EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&clip, "Open"), 0.75f);
    EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(&clip, "Close"), 0.0f);
    // The cast gives the null pointer a type from which the template argument can be deduced.
    EXPECT_FLOAT_EQ(Utility::GetAnimatorClipLength(static_cast<const Clip*>(nullptr), "Open"), 0.0f);

    Platform::Services::Reset();
    Utility::SetScreenSleep(false);
    EXPECT_EQ(Platform::Services::Phone()->SleepTimeout(), Platform::kSleepTimeoutNeverSleep);
    Utility::SetScreenSleep(true);
    EXPECT_EQ(Platform::Services::Phone()->SleepTimeout(), Platform::kSleepTimeoutSystemSetting);
    Platform::Services::Reset();
}

// Windows of 3 days every week, from Monday 4 March 2024.
struct EventDatesTest : GameClockTest {
    const DateTime monday{2024, 3, 4};
    // Both lengths are in seconds. Together they make 604800, one week, so each window runs from
    // Monday 00:00 to Thursday 00:00.
    static constexpr double kSpan = 3 * 86400;
    static constexpr double kGap = 4 * 86400;

    // The clock must be anchored first, because GetEventDates takes the present from it and not
    // from an argument.
    Window At(DateTime now, DateTime reference) {
        Anchor(now);
        return Utility::GetEventDates(reference, kSpan, kGap);
    }
};

TEST_F(EventDatesTest, CurrentOrNextWindow) {
    const Window first{monday, DateTime(2024, 3, 7)};
    const Window second{DateTime(2024, 3, 11), DateTime(2024, 3, 14)};
    EXPECT_EQ(At(DateTime(2024, 3, 6, 12, 0, 0), monday), first);
    EXPECT_EQ(At(DateTime(2024, 3, 8), monday), second);  // Friday: in the gap
    EXPECT_EQ(At(DateTime(2024, 3, 12, 9, 0, 0), monday), second);
    // The end itself still belongs to the window; one tick later the next one comes.
    EXPECT_EQ(At(DateTime(2024, 3, 7), monday), first);
    EXPECT_EQ(At(DateTime(2024, 3, 7).AddTicks(1), monday), second);
    // A reference less than one period ahead gives the first window.
    EXPECT_EQ(At(DateTime(2024, 3, 1), monday), first);
    // Many weeks later.
    EXPECT_EQ(At(DateTime(2024, 6, 5), monday), Window(DateTime(2024, 6, 3), DateTime(2024, 6, 6)));
}

TEST_F(EventDatesTest, NoReferenceAndZeroPeriod) {
    // The smallest date stands for no reference, and the answer is that same date twice.
    const Window none{DateTime::MinValue(), DateTime::MinValue()};
    EXPECT_EQ(At(DateTime(2024, 3, 6), DateTime::MinValue()), none);
    Anchor(DateTime(2024, 3, 6));
    // With a period of zero there is no number of periods to divide out, so the reference comes
    // back as both start and end.
    EXPECT_EQ(Utility::GetEventDates(monday, 0, 0), std::make_pair(monday, monday));
    // Back-to-back weekly windows (no gap).
    EXPECT_EQ(Utility::GetEventDates(monday, 7 * 86400, 0), std::make_pair(monday, DateTime(2024, 3, 11)));
}

}  // namespace
