/*
 * Each late update reads the animation on track 0 and turns its name and time into a visibility, a
 * scale and a lean, which Pose applies to the drawn part. The skeleton is only read here, so the
 * look follows whatever is played on it.
 */
#include "meta/areas/decor_skeleton_look.h"

#include <algorithm>
#include <cmath>

#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/tween/ease.h"

namespace Orvyn::MetaGame {

bool DecorSkeletonLook::IsShown() const { return look && look->gameObject()->activeSelf(); }

void DecorSkeletonLook::LateUpdate() {
    if (!look) return;
    const std::shared_ptr<Engine::TrackEntry> entry =
        skeleton ? skeleton->AnimationState().GetCurrent(0) : std::shared_ptr<Engine::TrackEntry>();
    if (!entry || entry->animationName() == offAnimation) return Pose(false, 1.0f, 0.0f);
    const float length = entry->animationEnd();
    // A zero-length animation counts as finished, which avoids dividing by zero.
    const float share = length > 0.0f ? static_cast<float>(entry->animationTime()) / length : 1.0f;
    if (entry->animationName() == revealAnimation)
        return Pose(true, Engine::Easing::Evaluate(Engine::Ease::OutBack, std::clamp(share, 0.0f, 1.0f)), 0.0f);
    if (entry->animationName() == idleAnimation) {
        constexpr float kTurn = 6.28318530718f;
        // Share 0.25 leans 6 degrees and 0.75 leans -6; both ends give 0, so the loop closes
        // without a jump.
        return Pose(true, 1.0f, kSwayDegrees * std::sin(share * kTurn));
    }
    Pose(true, 1.0f, 0.0f);
}

void DecorSkeletonLook::Pose(bool shown, float scale, float lean) {
    Engine::Transform* drawn = look.get();
    if (drawn->gameObject()->activeSelf() != shown) drawn->gameObject()->SetActive(shown);
    lean_ = lean;
    if (!shown) return;
    drawn->SetLocalScale({scale, scale, 1.0f});
    drawn->SetLocalRotation(Engine::Quaternion::Euler(0.0f, 0.0f, lean));
}

}  // namespace Orvyn::MetaGame
