#pragma once

#include "engine/core/ref.h"
#include "engine/curves/animation_curve.h"
#include "engine/math/vector3.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/dice_roll/dice_roll_event_data_records.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::Feature::DiceRollEvent {

// The multiplier's toast: "x" and the step's value rising from the multiplier button each time
// it is tapped, growing and fading along its curves; it destroys itself at the end.
class DiceRollMultiplierToastMessage : public KestrunFramework::CustomBehaviour {
public:
    Engine::Ref<Engine::Transform> objectToAnimate;
    float animationTime = 0.8f;
    Engine::Ref<Engine::Image> multiplierbg;
    Engine::Ref<Engine::Text> multiplierText;
    Engine::AnimationCurve positionAnimationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    Engine::AnimationCurve scaleAnimationCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1);
    // Only its opacity is used.
    Engine::AnimationCurve opacityCurve = Engine::AnimationCurve::Linear(0, 1, 1, 0);
    Engine::Vector3 offsetVector{0, 220, 0};
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    void PlayToastMessageAnimation(const Engine::Vector3& start, const DiceRollMultiPlierConfig& step);
    void Update() override;

    float Progress() const { return progress_; }

private:
    Engine::Vector3 startPosition;
    Engine::Vector3 endPosition;
    float progress_ = 0;
    bool playing_ = false;
};

}  // namespace Orvyn::Feature::DiceRollEvent
