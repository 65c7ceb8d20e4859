#pragma once

namespace Engine {

// Smooth 2D gradient noise in [0, 1]: continuous, 0.5 at every whole-number point, repeating
// every 256 units; the same inputs always give the same value. For wobbles and shakes that
// must not jump from frame to frame.
float PerlinNoise(float x, float y);

}  // namespace Engine
