#pragma once

namespace Engine {

// The points of a frame where engine systems (input, tweens, rendering) plug in. A frame
// runs: Input, main-thread queue, scene loads, Start, Update, routines, Tweens,
// LateUpdate, Render, end-of-frame routines, deferred destruction.
enum class FramePhase { Input = 0, Tweens = 1, Render = 2 };
inline constexpr int kFramePhaseCount = 3;

}  // namespace Engine
