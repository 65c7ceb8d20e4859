/*
 * Turns times, durations and store prices into the numbers and texts the game shows or stores, and
 * sets the phone's screen time-out. The functions keep no state between calls. The event windows
 * are worked out in whole ticks against the current game time, while the duration formatters work
 * only on the span they are given. Price reading goes through the culture parser, with a fallback
 * for text that is not a number.
 */
#include "foundation/time/utility.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "foundation/time/custome_timer.h"
#include "platform/phone/phone_services.h"
#include "platform/services.h"

namespace Orvyn::CoreGame {

using Engine::Culture;
using Engine::DateTime;
using Engine::TimeSpan;

double Utility::GetTotalSeconds(DateTime dateTime) {
    const int64_t ticks = (dateTime - TotalSecondsEpoch()).Ticks();
    // Division truncates toward zero, so the remainder decides the rounding. 2.5 s gives seconds 2
    // with exactly half left, and 2 is even, so it stays 2; 3.5 s gives 3, which is odd, and goes
    // to 4.
    int64_t seconds = ticks / TimeSpan::TicksPerSecond;
    const int64_t rest = ticks % TimeSpan::TicksPerSecond;  // same sign as ticks
    const int64_t twice = 2 * (rest < 0 ? -rest : rest);
    // The direction comes from ticks because seconds may be 0 and carry no sign: -0.7 s truncates
    // to 0 and must step to -1.
    const int64_t step = ticks < 0 ? -1 : 1;
    if (twice > TimeSpan::TicksPerSecond || (twice == TimeSpan::TicksPerSecond && seconds % 2 != 0)) seconds += step;
    return static_cast<double>(seconds);
}

std::string Utility::GetFormatTimeSpan(TimeSpan timeSpan) {
    if (timeSpan.Days() >= 1) return Culture::Format("{0}d {1}h", timeSpan.Days(), timeSpan.Hours());
    if (timeSpan.Hours() >= 1) return Culture::Format("{0}h {1}m", timeSpan.Hours(), timeSpan.Minutes());
    if (timeSpan.Minutes() >= 1) return Culture::Format("{0}m {1}s", timeSpan.Minutes(), timeSpan.Seconds());
    return Culture::Format("{0}s", timeSpan.Seconds());
}

std::string Utility::GetFormatTimeSpanForRewardData(TimeSpan timeSpan) {
    if (timeSpan.Days() >= 1) {
        // Only the next smaller unit is tested, so 1 day 0 hours 30 minutes reads "1d".
        if (timeSpan.Hours() == 0) return Culture::Format("{0}d", timeSpan.Days());
        return Culture::Format("{0}d {1}h", timeSpan.Days(), timeSpan.Hours());
    }
    if (timeSpan.Hours() >= 1) {
        if (timeSpan.Minutes() == 0) return Culture::Format("{0}h", timeSpan.Hours());
        return Culture::Format("{0}h {1}m", timeSpan.Hours(), timeSpan.Minutes());
    }
    if (timeSpan.Minutes() >= 1) {
        if (timeSpan.Seconds() == 0) return Culture::Format("{0}m", timeSpan.Minutes());
        return Culture::Format("{0}m {1}s", timeSpan.Minutes(), timeSpan.Seconds());
    }
    return Culture::Format("{0}s", timeSpan.Seconds());
}

// Whole periods since the reference locate the window. With a span of 3600 s, a gap of 1800 s and
// 9500 s elapsed, the period is 5400 and cycles is 1, so the window is 5400 to 9000. That has
// ended, so the result moves one period on, to 10800 to 14400. A reference less than one period in
// the future gives cycles 0 and so the first window.
std::pair<DateTime, DateTime> Utility::GetEventDates(DateTime referenceDate, double eventSpanInSeconds,
                                                     double gapInSeconds) {
    if (referenceDate == DateTime::MinValue()) return {DateTime::MinValue(), DateTime::MinValue()};
    const DateTime now = Foundation::CustomeTimer::GetCurrentTime();
    const TimeSpan span = TimeSpan::FromSeconds(eventSpanInSeconds);
    const TimeSpan period = span + TimeSpan::FromSeconds(gapInSeconds);
    const int64_t elapsed = (now - referenceDate).Ticks();
    // A zero period would divide by zero; -1 could overflow the one value a division can.
    const int64_t cycles = period.Ticks() == 0 || (period.Ticks() == -1 && elapsed == INT64_MIN)
                               ? 0
                               : elapsed / period.Ticks();
    DateTime start = referenceDate.AddTicks(cycles * period.Ticks());
    DateTime end = start + span;
    if (now > end) {
        start += period;
        end = start + span;
    }
    return {start, end};
}

std::string Utility::ParseTimeSpan(TimeSpan timeSpanToCovert, int maxParams) {
    if (maxParams == 2) {
        if (timeSpanToCovert.TotalHours() < 1.0) return Culture::Format("{0:mm}m {0:ss}s", timeSpanToCovert);
        return Culture::Format("{0:hh}h {0:mm}m", timeSpanToCovert);
    }
    return Culture::Format("{0:hh}h {0:mm}m {0:ss}s", timeSpanToCovert);
}

std::string Utility::GetIapPriceText(std::string_view price_key, std::string_view price_value) {
    std::string text(price_key);
    text += ' ';
    if (std::optional<double> price = Culture::ParseDouble(price_value)) {
        text += Culture::FormatFloat(static_cast<float>(Culture::RoundHalfEven(*price, 2)));
    } else {
        text += price_value;
    }
    return text;
}

namespace {

// Compares plain ASCII, so the bytes of a multi-byte currency sign do not count as digits.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// End of the digit run starting at `from`.
size_t Digits(std::string_view text, size_t from) {
    while (from < text.size() && IsDigit(text[from])) ++from;
    return from;
}

}  // namespace

// Traced on "Rs. 1,234.50/-": the scan skips to the "1", so the dot after "Rs" plays no part, then
// takes "1", ",234" and ".50" and stops at the slash, giving 1234.5.
double Utility::GetIapPriceInDouble(std::string_view price) {
    size_t begin = 0;
    while (begin < price.size() && !IsDigit(price[begin])) ++begin;
    if (begin == price.size()) {
        Engine::Log::Error(std::string(NoPriceError) + std::string(price));
        return 0.0;
    }
    // A comma or point joins the number only when a digit follows it, so "99, only" ends at 99.
    size_t end = Digits(price, begin);
    while (end + 1 < price.size() && price[end] == ',' && IsDigit(price[end + 1])) end = Digits(price, end + 1);
    if (end + 1 < price.size() && price[end] == '.' && IsDigit(price[end + 1])) end = Digits(price, end + 1);
    return Culture::ParseDouble(price.substr(begin, end - begin), Engine::NumberStyles::Number).value_or(0.0);
}

void Utility::SetScreenSleep(bool allowSleep) {
    std::shared_ptr<Platform::PhoneServices> phone = Platform::Services::Phone();
    // Without a phone service the screen setting is left alone.
    if (!phone) return;
    phone->SetSleepTimeout(allowSleep ? Platform::kSleepTimeoutSystemSetting : Platform::kSleepTimeoutNeverSleep);
}

}  // namespace Orvyn::CoreGame
