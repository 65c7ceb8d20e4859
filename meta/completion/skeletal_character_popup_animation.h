#pragma once

#include <string>

#include "engine/anim/skeleton_animation.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/ui/rect_transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::MetaGame {

// A popup's character drawn with a skeleton, on track 0: it enters, performs its action and
// then idles, and leaves. The delayed steps (idle after the action, hiding after the leave) run
// as routines of this component, so leaving ends a pending idle, and a component whose object
// is inactive runs none.
class SkeletalCharacterPopupAnimation : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::SkeletonAnimation> charactorToAnimate;
    std::string inAnimId;
    std::string actionToPerformAnimId;
    std::string idleAnimId;
    std::string outAnimationId;
    // The character's place in the layout; the animations do not use it.
    Engine::Ref<Engine::RectTransform> characterParent;

    void PlayInAnimation();
    // Enters first unless the entering animation is already the current one; idles once the
    // action has played.
    void PlayActionToPerformAnimation();
    void PlayIdleAnimation();
    // Leaves; the character is switched off once the animation has played, when this
    // component's object is active (otherwise it stays on).
    void PlayOutAnimation();

    // Seconds the named animation of the character's skeleton lasts; 0 without a character,
    // its data or the animation.
    float GetAnimationTime(const std::string& id) const;
    float GetOutAnimationTime() const { return GetAnimationTime(outAnimationId); }

private:
    void Activate();
    void SetAnimation(const std::string& id, bool loop);
    Engine::Routine IdleAfter(float seconds);
    Engine::Routine DeactivateAfter(float seconds);
};

}  // namespace Orvyn::MetaGame
