#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/tween/tweens.h"
#include "engine/tween/vibration.h"

namespace Engine {

class Transform;

// Fast: each angle turns the short way (at most 180 degrees). FastBeyond360: the angles
// go exactly from their current values to the given ones (720 is two full turns).
enum class RotateMode { Fast, FastBeyond360 };

// Shortcuts on a transform. Each targets the transform: the tween dies with it and
// Tweens::Kill(transform) finds it. A null transform gives a dead handle and a warning.
// Punches and shakes play with a Linear ease unless set, and end exactly where they began.
// Axis shortcuts (MoveX...) change one axis and leave the others free for other tweens.
namespace Tweens {

TweenerHandle<Vector3> Move(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
TweenerHandle<float> MoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerHandle<float> MoveY(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerHandle<float> MoveZ(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerHandle<Vector3> LocalMove(Transform* transform, const Vector3& endValue, float duration, bool snapping = false);
TweenerHandle<float> LocalMoveX(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerHandle<float> LocalMoveY(Transform* transform, float endValue, float duration, bool snapping = false);
TweenerHandle<float> LocalMoveZ(Transform* transform, float endValue, float duration, bool snapping = false);

// Local scale.
TweenerHandle<Vector3> Scale(Transform* transform, const Vector3& endValue, float duration);
TweenerHandle<Vector3> Scale(Transform* transform, float endValue, float duration);
TweenerHandle<float> ScaleX(Transform* transform, float endValue, float duration);
TweenerHandle<float> ScaleY(Transform* transform, float endValue, float duration);
TweenerHandle<float> ScaleZ(Transform* transform, float endValue, float duration);

// Euler angles in degrees (world, or local).
TweenerHandle<Vector3> Rotate(Transform* transform, const Vector3& endValue, float duration,
                              RotateMode mode = RotateMode::Fast);
TweenerHandle<Vector3> LocalRotate(Transform* transform, const Vector3& endValue, float duration,
                                   RotateMode mode = RotateMode::Fast);

// Out along `punch` and back, vibrato swings a second; elasticity 1 swings as far past the
// start as toward the punch, 0 only between the two. Position and rotation are local.
TweenerHandle<Vector3> PunchPosition(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f, bool snapping = false);
TweenerHandle<Vector3> PunchScale(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                  float elasticity = 1.0f);
TweenerHandle<Vector3> PunchRotation(Transform* transform, const Vector3& punch, float duration, int vibrato = 10,
                                     float elasticity = 1.0f);

// Random swings of up to `strength` (local position, local scale, local Euler angles).
// A single number is the strength in the plane of the screen: x and y for position and
// scale, the z angle for rotation. Draws from Tweens::randomSource() when called.
TweenerHandle<Vector3> ShakePosition(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                     ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector3> ShakePosition(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool snapping = false, bool fadeOut = true,
                                     ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector3> ShakeScale(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true,
                                  ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector3> ShakeScale(Transform* transform, float duration, float strength = 1.0f, int vibrato = 10,
                                  float randomness = 90.0f, bool fadeOut = true,
                                  ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector3> ShakeRotation(Transform* transform, float duration, const Vector3& strength, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true,
                                     ShakeRandomnessMode mode = ShakeRandomnessMode::Full);
TweenerHandle<Vector3> ShakeRotation(Transform* transform, float duration, float strength = 90.0f, int vibrato = 10,
                                     float randomness = 90.0f, bool fadeOut = true,
                                     ShakeRandomnessMode mode = ShakeRandomnessMode::Full);

// From the current position through the waypoints at constant speed; ends on the last one.
TweenerHandle<Vector3> Path(Transform* transform, std::vector<Vector3> waypoints, float duration,
                            PathType type = PathType::Linear);
TweenerHandle<Vector3> LocalPath(Transform* transform, std::vector<Vector3> waypoints, float duration,
                                 PathType type = PathType::Linear);

// Moves to `endValue` in numJumps hops of height jumpPower (world y, or local y).
TweenerHandle<Vector3> Jump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps,
                            float duration, bool snapping = false);
TweenerHandle<Vector3> LocalJump(Transform* transform, const Vector3& endValue, float jumpPower, int numJumps,
                                 float duration, bool snapping = false);

}  // namespace Tweens
}  // namespace Engine
