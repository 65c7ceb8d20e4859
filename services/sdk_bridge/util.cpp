/*
 * Turns the device clock into a timestamp or a date text, and keeps one native activity reference
 * for the process. The reference lives in a function-local static beside its mutex, which
 * GetAppActivity and ResetForTests both lock, so a reset cannot fall into the middle of a lookup.
 */
#include "services/sdk_bridge/util.h"

#include <mutex>

#include "engine/core/log.h"
#include "engine/culture/culture.h"
#include "engine/time/clock.h"
#include "platform/sdk/native_bridge.h"

namespace Orvyn::TessaraSdk {

namespace {
struct ActivityCache {
    std::mutex mutex;
    Platform::Sdk::NativeObjectRef activity;
};
ActivityCache& Cache() {
    static ActivityCache cache;
    return cache;
}
}  // namespace

int64_t Util::GetCurrentTimestamp() {
    const int64_t ticks = Engine::Clocks::Device().UtcNow().Ticks() - Engine::DateTime::UnixEpochTicks;
    // Dividing as doubles keeps the fraction for the rounding below: 2.5 seconds give 2 and 3.5
    // give 4.
    const double seconds = static_cast<double>(ticks) / static_cast<double>(Engine::TimeSpan::TicksPerSecond);
    return static_cast<int64_t>(Engine::Culture::RoundHalfEven(seconds));
}

std::string Util::GetMidnightDateInYYYYMMDD(bool useUtc) {
    const auto& clock = Engine::Clocks::Device();
    return Engine::Culture::FormatDate(useUtc ? clock.UtcNow() : clock.LocalNow(), "yyyyMMdd");
}

Platform::Sdk::NativeObjectRef Util::GetAppActivity() {
    auto& cache = Cache();
    // Held across the native call too, so threads that meet at an empty cache do not both ask once
    // the first has succeeded.
    std::lock_guard lock(cache.mutex);
    if (cache.activity) return cache.activity;
    try {
        cache.activity = Platform::Sdk::NativeClass(Platform::Sdk::NativeRuntime::kPlayerClass)
                             .CallStatic<Platform::Sdk::NativeObjectRef>("currentActivity");
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("TessaraSDK: Kivra: GetAppActivity: ") + e.what());
    }
    return cache.activity;
}

void Util::ResetForTests() {
    auto& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.activity.reset();
}

}  // namespace Orvyn::TessaraSdk
