#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/routine/routine.h"
#include "foundation/component/custom_behaviour.h"
#include "meta/animation/object_animation_data.h"

namespace Engine {
class CanvasGroup;
class Transform;
}  // namespace Engine

namespace Orvyn::MetaGame::Animation {

// Scales and fades a view over _objectAnimationTime seconds of scaled time, each along its
// curve (read over 0..1). The dialogue's line views use it for their characters' way out.
class ObjectAnimation : public KestrunFramework::CustomBehaviour {
public:
    float _objectAnimationTime = 0.3f;
    Engine::AnimationCurve _scaleCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);
    Engine::AnimationCurve _alphaCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    // Either part may be missing: a missing target keeps its scale, a missing group its alpha.
    void PlayDialogueAnimation(Engine::Transform* target, Engine::CanvasGroup* canvasGroup,
                               const ObjectAnimationData& data);

private:
    Engine::Routine DoDialogueViewAnimation(Engine::Ref<Engine::Transform> target,
                                            Engine::Ref<Engine::CanvasGroup> canvasGroup, ObjectAnimationData data);
};

}  // namespace Orvyn::MetaGame::Animation
