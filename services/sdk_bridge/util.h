#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"
#include "platform/sdk/native_value.h"

namespace Orvyn::TessaraSdk {

// Time helpers of the SDK bridge (the device clock's time) and the application's activity.
struct Util {
    static Engine::DateTime Epoch() { return Engine::DateTime::UnixEpoch(); }

    // Whole seconds since 1970-01-01 UTC, to the nearest second (a tie to the even one).
    static int64_t GetCurrentTimestamp();
    // Today's date as "yyyyMMdd": the local date, or the UTC date.
    static std::string GetMidnightDateInYYYYMMDD(bool useUtc);
    // The current activity, asked of the player class once and kept; null (and asked again
    // next time) when it cannot be had.
    static Platform::Sdk::NativeObjectRef GetAppActivity();
    // Forgets the kept activity (tests, a new bridge).
    static void ResetForTests();
};

}  // namespace Orvyn::TessaraSdk
