/*
 * Eases a value toward a target with a damped spring, carrying the velocity from call to call. The
 * float, Vector2 and Vector3 forms all end in Damp, which works on three components, and the
 * narrower forms copy velocity in and back out around it.
 */
#include "engine/curves/smooth_damp.h"

#include "engine/loop/time.h"

namespace Engine {

namespace {

// The spring's decay over one step: a cheap, accurate stand-in for exp(-omega * dt).
float Decay(float omega, float deltaTime) {
    const float x = omega * deltaTime;
    // At x = 1 this gives 1 / 2.715 = 0.3683, where exp(-1) is 0.3679. The result stays in 0..1
    // however long the step is.
    return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

// Works in three components so the 2D and 3D forms share one path (z is zero for 2D).
Vector3 Damp(const Vector3& current, const Vector3& targetIn, Vector3& velocity, float smoothTime, float maxSpeed,
             float deltaTime) {
    // Written as a negation so that a NaN step also returns here, with velocity untouched.
    if (!(deltaTime > 0.0f)) return current;
    // The floor keeps the division below from reaching zero.
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float decay = Decay(omega, deltaTime);
    Vector3 change = current - targetIn;
    const float maxChange = maxSpeed * smoothTime;
    // A limit of 10 with a smoothTime of 0.5 caps the distance at 5 units. An infinite limit skips
    // the clamp.
    if (maxChange < Mathf::Infinity) change = Vector3::ClampMagnitude(change, maxChange);
    // The spring pulls toward this nearer point when the distance was clamped; the overshoot test
    // below uses the real targetIn.
    const Vector3 target = current - change;
    const Vector3 temp = (velocity + change * omega) * deltaTime;
    velocity = (velocity - temp * omega) * decay;
    // From 0 to 10 at rest, with smoothTime 1 and a step of 0.5: omega is 2, change and temp are
    // both -10, so velocity becomes 20 * 0.3683 = 7.37 and output 10 - 7.37 = 2.63.
    Vector3 output = target + (change + temp) * decay;
    // Arriving past the target would overshoot: stop on it instead.
    if (Vector3::Dot(targetIn - current, output - targetIn) > 0.0f) {
        output = targetIn;
        // Output equals targetIn by now, so this leaves the velocity at zero.
        velocity = (output - targetIn) / deltaTime;
    }
    return output;
}

}  // namespace

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    Vector3 v(velocity, 0.0f, 0.0f);
    const Vector3 result = Damp(Vector3(current, 0.0f, 0.0f), Vector3(target, 0.0f, 0.0f), v, smoothTime, maxSpeed, deltaTime);
    velocity = v.x;
    return result.x;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    Vector3 v(velocity);
    const Vector3 result = Damp(Vector3(current), Vector3(target), v, smoothTime, maxSpeed, deltaTime);
    velocity = Vector2(v.x, v.y);
    return Vector2(result.x, result.y);
}

Vector2 SmoothDamp(const Vector2& current, const Vector2& target, Vector2& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(const Vector3& current, const Vector3& target, Vector3& velocity, float smoothTime, float maxSpeed) {
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, Time::deltaTime());
}

}  // namespace Engine
