#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"
#include "foundation/animation/animator_clip_source.h"

namespace Orvyn::CoreGame {

// Shared time and text helpers of the game. "Now" is always the local game time
// (CustomeTimer::GetCurrentTime).
class Utility {
public:
    Utility() = delete;

    // The epoch of the game's time stamps, taken as it is (no zone).
    static Engine::DateTime TotalSecondsEpoch() { return Engine::DateTime(2022, 5, 5); }

    // The game's time stamp: seconds from 2022-05-05 00:00:00 to dateTime (negative before
    // it), whole, a half going to the even neighbour. Computed on the exact ticks, so a stored
    // stamp reads back to the same second.
    static double GetTotalSeconds(Engine::DateTime dateTime);

    // The two largest units: "{0}d {1}h" from one day up, "{0}h {1}m" from one hour,
    // "{0}m {1}s" from one minute, else "{0}s".
    static std::string GetFormatTimeSpan(Engine::TimeSpan timeSpan);
    // The same, with a single unit when the smaller one is 0 ("{0}d", "{0}h", "{0}m").
    static std::string GetFormatTimeSpanForRewardData(Engine::TimeSpan timeSpan);

    // The current or next window of an event that lasts eventSpanInSeconds and repeats after
    // a pause of gapInSeconds, the first window starting at referenceDate: (start, end). A
    // window whose end is now exactly is still current; when now lies in a gap, the window
    // returned starts after now. The minimum date as reference gives (minimum, minimum).
    static std::pair<Engine::DateTime, Engine::DateTime> GetEventDates(Engine::DateTime referenceDate,
                                                                       double eventSpanInSeconds, double gapInSeconds);

    // "{0:hh}h {0:mm}m {0:ss}s" (hours of the day, minutes, seconds, two digits each); with
    // maxParams 2, "{0:mm}m {0:ss}s" under one hour and "{0:hh}h {0:mm}m" otherwise.
    static std::string ParseTimeSpan(Engine::TimeSpan timeSpanToCovert, int maxParams = 3);

    // Length in seconds of the first clip of that name; 0 when there is none (or no animator).
    template <Foundation::AnimatorClipSource A>
    static float GetAnimatorClipLength(const A* animator, std::string_view animationName) {
        if (animator == nullptr) return 0.0f;
        return static_cast<float>(animator->GetClipLength(animationName));
    }

    // price_key + " " + the price read as a number, rounded to 2 decimals (half to even) and
    // written as a single-precision number; price_key + " " + price_value when it is not a number.
    static std::string GetIapPriceText(std::string_view price_key, std::string_view price_value);
    // The first run of the form "\d+(?:,\d+)*(?:\.\d+)?" in the text, read with thousands
    // separators. A text without digits gives 0 (logged).
    static double GetIapPriceInDouble(std::string_view price);

    // (bytes / 1024 in whole numbers) / 1024.
    template <std::integral I>
    static float ConvertByteToMegaByte(I bytes) {
        return static_cast<float>(bytes / 1024) / 1024.0f;
    }
    static float ConvertByteToMegaByte(float bytes) { return bytes / 1024.0f / 1024.0f; }

    // The system's screen time-out when sleep is allowed, never sleep otherwise.
    static void SetScreenSleep(bool allowSleep);

    static constexpr std::string_view NoPriceError = "[Utility] No price in text: ";
};

}  // namespace Orvyn::CoreGame
