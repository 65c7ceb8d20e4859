#pragma once

#include <cstdint>

namespace Engine {

// Frame time of the loop. Scaled time stops at time scale 0; unscaled and real time never
// do. In headless runs all of it follows the virtual clock that Step advances.
struct Time {
    static float deltaTime();
    static float unscaledDeltaTime();
    static float time();
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static float timeScale();
    // Negative scales are refused (logged) and leave the scale as it was.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);
    static int64_t frameCount();
};

}  // namespace Engine
