#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/transform.h"

namespace Orvyn::KestrunFramework {
class CustomBehaviour;
}

namespace Orvyn::CoreGame::ItemMotion {

// What the board's frame animations share about a moving item: where it rests when it lands
// and whether it takes touches while it moves.

// The item container: the transform of the board's items factory; none when the scene has no
// factory (the item then stays where the flight left it in the hierarchy).
Engine::Transform* ItemContainer(const KestrunFramework::CustomBehaviour& caller);

// Switches the touch collider of the item's object; nothing for an item without one.
void SetTouchCollider(Engine::Transform* item, bool enabled);

// a + (b - a) * t per axis, t not clamped (curves may overshoot).
inline Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return Engine::Vector3::LerpUnclamped(a, b, t);
}

// Progress per second of a phase set by a speed; a speed of 0 or less (a scene fault) would
// never end the phase, so such a phase ends at its first step.
inline float Rate(float speed) { return speed > 0 ? speed : 1e30f; }
// The same for a phase set by its length in seconds.
inline float RateOfDuration(float seconds) { return seconds > 0 ? 1.0f / seconds : 1e30f; }

inline bool IsZero(const Engine::Vector3& v) { return v.sqrMagnitude() < 1e-10f; }

}  // namespace Orvyn::CoreGame::ItemMotion
