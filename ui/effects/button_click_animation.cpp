/*
 * Scales a transform down on pointer down and back on pointer up, followed by a shake. Each stage
 * works from defaultScale, captured in Awake, and not from the current scale, so quick repeated
 * clicks do not add up.
 */
#include "ui/effects/button_click_animation.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/vibration.h"

namespace Orvyn::UI {

void ButtonClickAnimation::Awake() {
    if (_animateTransform) defaultScale = _animateTransform->localScale();
}

void ButtonClickAnimation::OnPointerDown(Engine::PointerEventData&) { ClickInAnimation(); }
void ButtonClickAnimation::OnPointerUp(Engine::PointerEventData&) { ClickOutAnimation(); }

void ButtonClickAnimation::ClickInAnimation() {
    Engine::Transform* target = _animateTransform.get();
    if (!target) return;
    // The squeeze starts from the rest scale even if an earlier tween left the transform
    // elsewhere.
    target->SetLocalScale(defaultScale);
    Engine::Tweens::Scale(target, defaultScale * kPressedFactor, kTweenSeconds);
}

void ButtonClickAnimation::ClickOutAnimation() {
    Engine::Transform* target = _animateTransform.get();
    if (!target) return;
    // The callbacks run after this method has returned, so they hold a reference they can test and
    // a copy of the scale.
    Engine::Ref<Engine::Transform> handle(target);
    const Engine::Vector3 rest = defaultScale;
    Engine::Tweens::Scale(target, rest, kTweenSeconds)
        .SetEase(Engine::Ease::InBounce)
        .OnComplete([handle, rest] {
            Engine::Transform* t = handle.get();
            if (!t) return;
            Engine::Tweens::ShakeScale(t, 0.2f, 0.2f, 10, 2.0f, true, Engine::ShakeRandomnessMode::Harmonic)
                .OnComplete([handle, rest] {
                    // Ends on exactly the rest scale, whatever the shake left.
                    if (Engine::Transform* done = handle.get()) done->SetLocalScale(rest);
                });
        });
}

}  // namespace Orvyn::UI
