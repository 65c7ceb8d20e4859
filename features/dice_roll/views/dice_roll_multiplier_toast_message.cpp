/*
 * Plays one short toast: starting it stores the path and the label, then Update advances a
 * progress from 0 to 1, samples the three curves with it and, once the end is reached, destroys
 * the toast's own object.
 */
#include "features/dice_roll/views/dice_roll_multiplier_toast_message.h"

#include <string>

#include "engine/loop/time.h"
#include "engine/math/color.h"
#include "engine/scene/destroy.h"

namespace Orvyn::Feature::DiceRollEvent {

void DiceRollMultiplierToastMessage::PlayToastMessageAnimation(const Engine::Vector3& start,
                                                               const DiceRollMultiPlierConfig& step) {
    startPosition = start;
    endPosition = start + offsetVector;
    if (multiplierText) multiplierText->SetText("x" + std::to_string(step.value));
    Engine::Color colour = Engine::Color::white();
    if (multiplierbg && Engine::ColorUtility::TryParseHtmlString(step.outlineColor, colour)) multiplierbg->SetColor(colour);
    progress_ = 0;
    playing_ = true;
    if (Engine::Transform* t = objectToAnimate.get()) t->SetPosition(start);
}

void DiceRollMultiplierToastMessage::Update() {
    if (!playing_) return;
    // Checked before the step, so the frame that brings progress to 1 is still drawn and the
    // destroy comes one Update later.
    if (progress_ >= 1) {
        playing_ = false;
        Engine::Destroy(gameObject());
        return;
    }
    // The first frame already moves it.
    progress_ += Engine::Time::deltaTime() / (animationTime > 0 ? animationTime : 1);
    // Progress has already advanced here, so a toast without a target still ends and is destroyed.
    Engine::Transform* t = objectToAnimate.get();
    if (!t) return;
    t->SetPosition(startPosition + (endPosition - startPosition) * positionAnimationCurve.Evaluate(progress_));
    const float scale = scaleAnimationCurve.Evaluate(progress_);
    t->SetLocalScale({scale, scale, scale});
    if (Engine::CanvasGroup* group = canvasGroup.get()) group->SetAlpha(opacityCurve.Evaluate(progress_));
}

}  // namespace Orvyn::Feature::DiceRollEvent
