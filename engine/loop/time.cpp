/*
 * Exposes the loop's frame clock to game code as static calls that hold no state of their own.
 * Each getter reads the runtime's TimeState at the moment of the call, the float forms narrowing
 * the stored value, and the two setters check their argument before writing to the same state.
 */
#include "engine/loop/time.h"

#include "engine/core/log.h"
#include "engine/loop/runtime.h"

namespace Engine {

namespace {
detail::TimeState& T() { return detail::R().time; }
}  // namespace

float Time::deltaTime() { return static_cast<float>(T().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(T().unscaledDeltaTime); }
float Time::time() { return static_cast<float>(T().time); }
double Time::timeAsDouble() { return T().time; }
float Time::unscaledTime() { return static_cast<float>(T().unscaledTime); }
double Time::unscaledTimeAsDouble() { return T().unscaledTime; }
float Time::realtimeSinceStartup() { return static_cast<float>(T().realtimeSinceStartup); }
double Time::realtimeSinceStartupAsDouble() { return T().realtimeSinceStartup; }
float Time::timeScale() { return static_cast<float>(T().timeScale); }
float Time::maximumDeltaTime() { return static_cast<float>(T().maximumDeltaTime); }
int64_t Time::frameCount() { return T().frameCount; }

void Time::SetTimeScale(float scale) {
    // Written as a negated comparison so that NaN, which fails every ordering test, is refused
    // too.
    if (!(scale >= 0)) {
        Log::Error("Time.timeScale must be zero or positive; keeping the current scale");
        return;
    }
    T().timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    // Zero is refused here, unlike in SetTimeScale; NaN is caught as well.
    if (!(seconds > 0)) {
        Log::Error("Time.maximumDeltaTime must be positive");
        return;
    }
    T().maximumDeltaTime = seconds;
}

}  // namespace Engine
