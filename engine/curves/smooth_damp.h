#pragma once

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace Engine {

// Moves `current` toward `target` like a critically damped spring that takes about
// `smoothTime` seconds, never faster than `maxSpeed`, and never overshooting. `velocity` is
// the caller's state between calls (start it at zero). A frame of no time changes nothing.
// Without a deltaTime the frame's scaled time (Time::deltaTime) is used.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Mathf::Infinity);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime,
                   float maxSpeed = Mathf::Infinity);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime);
Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime,
                   float maxSpeed = Mathf::Infinity);

}  // namespace Engine
