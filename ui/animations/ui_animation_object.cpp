/*
 * Moves, turns, scales and fades one target between the start and end values of its entry or exit
 * record. The play calls stop the motion in progress and start DoAnimation, which turns elapsed
 * time into a progress value and hands it to ApplyChannels each frame; the pose setters call
 * ApplyChannels directly. One routine handle serves both directions, so an entry and an exit
 * replace each other. The remaining methods fill the records from the target's current state.
 */
#include "ui/animations/ui_animation_object.h"

#include <utility>

#include "engine/loop/time.h"
#include "engine/scene/game_object.h"

namespace Orvyn::UI {

namespace {

// Does not clamp t, so a curve that rises above 1 overshoots: from 0 to 10 at 1.2 gives 12.
float Lerp(float a, float b, float t) { return a + (b - a) * t; }

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return {Lerp(a.x, b.x, t), Lerp(a.y, b.y, t), Lerp(a.z, b.z, t)};
}

}  // namespace

// Progress goes to each channel's own curve, and the curve's result is the blend factor. A channel
// that is switched off or has no target is left untouched, so other code may drive it.
void UIAnimationObject::ApplyChannels(const ObjectAnimationData& data, float progress) {
    Engine::Transform* target = obj.get();
    if (data.isPosition && target)
        target->SetLocalPosition(Lerp(data.startPos, data.endPos, data.positionCurve.Evaluate(progress)));
    // Angles blend as plain numbers, not along the shortest turn: 350 to 10 passes through 180 at
    // the halfway point.
    if (data.isRotation && target)
        target->SetLocalEulerAngles(Lerp(data.startRotation, data.endRotation, data.rotationCurve.Evaluate(progress)));
    if (data.isScale && target)
        target->SetLocalScale(Lerp(data.startScale, data.endScale, data.scaleCurve.Evaluate(progress)));
    if (data.isAlpha) {
        if (Engine::CanvasGroup* group = cg.get())
            group->SetAlpha(Lerp(data.startAlpha, data.endAlpha, data.alphaCurve.Evaluate(progress)));
    }
}

void UIAnimationObject::SetInAnimationData(float value) {
    if (isInAnimation) ApplyChannels(inAnimationData, value);
}

void UIAnimationObject::SetOutAnimationData(float value) {
    if (isOutAnimation) ApplyChannels(outAnimationData, value);
}

void UIAnimationObject::CaptureRuntimePosition() {
    if (!canGetPositionRuntime) return;
    const Engine::Transform* target = obj.get();
    // Falls back to this component's own transform when no target is set.
    const Engine::Vector3 laidOut = target ? target->localPosition() : transform()->localPosition();
    if (isInAnimation && inAnimationData.isPosition) inAnimationData.endPos = laidOut;
    if (isOutAnimation && outAnimationData.isPosition) outAnimationData.startPos = laidOut;
    // Cleared even when neither record uses position, so later calls return at once and a moved
    // part cannot overwrite the records.
    canGetPositionRuntime = false;
}

void UIAnimationObject::PlayInAnimation() {
    CaptureRuntimePosition();
    // DoAnimation clears the handle at its end, so a set handle means a motion was cut short and
    // the part may stand anywhere between its poses.
    if (routine_) {
        StopCoroutine(routine_);
        routine_ = {};
        SetInAnimationData(0);
    }
    if (isInAnimation && gameObject()->activeInHierarchy())
        routine_ = StartCoroutine(DoAnimation(inAnimationData, nullptr));
}

void UIAnimationObject::PlayOutAnimation(Action onComplete) {
    StopCoroutine(routine_);
    routine_ = {};
    if (isOutAnimation && gameObject()->activeInHierarchy())
        routine_ = StartCoroutine(DoAnimation(outAnimationData, std::move(onComplete)));
}

// The record is taken by value: the motion keeps its settings across the waits, and edits made
// meanwhile count from the next play.
Engine::Routine UIAnimationObject::DoAnimation(ObjectAnimationData data, Action onComplete) {
    co_await Engine::WaitForSeconds(data.startAnimationDelay);
    const bool instant = data.animationTime <= 0;
    // Progress per second: a time of 0.5 gives 2, so a frame of 0.1 seconds adds 0.2. A time of 0
    // or less would divide by zero or run backwards, hence the instant case, which goes straight
    // to 1.
    const float rate = instant ? 0.0f : 1.0f / data.animationTime;
    float progress = 0;
    for (;;) {
        // The last step can pass 1, and the curve is then evaluated slightly beyond its end.
        progress = instant ? 1.0f : progress + rate * Engine::Time::deltaTime();
        ApplyChannels(data, progress);
        co_await Engine::NextFrame{};
        // Tested after the frame wait, so the end pose stands for a frame before the motion
        // reports.
        if (progress >= 1) break;
    }
    // Cleared before the callback, which may play this part again: the play call would otherwise
    // try to stop the very routine it is called from.
    routine_ = {};
    if (onComplete) onComplete();
}

void UIAnimationObject::GetData() {
    obj = transform();
    cg = GetComponent<Engine::CanvasGroup>();
}

void UIAnimationObject::CopyCurrent(bool entry, Channel channel, bool toStart) {
    // A direction that is switched off keeps its record unchanged.
    if (!(entry ? isInAnimation : isOutAnimation)) return;
    ObjectAnimationData& data = entry ? inAnimationData : outAnimationData;
    const Engine::Transform* target = obj.get();
    switch (channel) {
        case Channel::Position:
            if (data.isPosition && target) (toStart ? data.startPos : data.endPos) = target->localPosition();
            break;
        case Channel::Rotation:
            if (data.isRotation && target) (toStart ? data.startRotation : data.endRotation) = target->eulerAngles();
            break;
        case Channel::Scale:
            if (data.isScale && target) (toStart ? data.startScale : data.endScale) = target->localScale();
            break;
        case Channel::Alpha:
            if (data.isAlpha && cg) (toStart ? data.startAlpha : data.endAlpha) = cg->alpha();
            break;
    }
}

// The first argument selects the entry record (true) or the exit record, the last its start value
// (true) or its end value.
void UIAnimationObject::SetCurrentPositionAsInAnimationStartPosition() { CopyCurrent(true, Channel::Position, true); }
void UIAnimationObject::SetCurrentPositionAsInAnimationEndPosition() { CopyCurrent(true, Channel::Position, false); }
void UIAnimationObject::SetCurrentPositionAsOutAnimationStartPosition() { CopyCurrent(false, Channel::Position, true); }
void UIAnimationObject::SetCurrentPositionAsOutAnimationEndPosition() { CopyCurrent(false, Channel::Position, false); }
void UIAnimationObject::SetCurrentRotationAsInAnimationStartRotation() { CopyCurrent(true, Channel::Rotation, true); }
void UIAnimationObject::SetCurrentRotationAsInAnimationEndRotation() { CopyCurrent(true, Channel::Rotation, false); }
void UIAnimationObject::SetCurrentRotationAsOutAnimationStartRotation() { CopyCurrent(false, Channel::Rotation, true); }
void UIAnimationObject::SetCurrentRotationAsOutAnimationEndRotation() { CopyCurrent(false, Channel::Rotation, false); }
void UIAnimationObject::SetCurrentScaleAsInAnimationStartScale() { CopyCurrent(true, Channel::Scale, true); }
void UIAnimationObject::SetCurrentScaleAsInAnimationEndScale() { CopyCurrent(true, Channel::Scale, false); }
void UIAnimationObject::SetCurrentScaleAsOutAnimationStartScale() { CopyCurrent(false, Channel::Scale, true); }
void UIAnimationObject::SetCurrentScaleAsOutAnimationEndScale() { CopyCurrent(false, Channel::Scale, false); }
void UIAnimationObject::SetCurrentAlphaAsInAnimationStartAlpha() { CopyCurrent(true, Channel::Alpha, true); }
void UIAnimationObject::SetCurrentAlphaAsInAnimationEndAlpha() { CopyCurrent(true, Channel::Alpha, false); }
void UIAnimationObject::SetCurrentAlphaAsOutAnimationStartAlpha() { CopyCurrent(false, Channel::Alpha, true); }
void UIAnimationObject::SetCurrentAlphaAsOutAnimationEndAlpha() { CopyCurrent(false, Channel::Alpha, false); }

}  // namespace Orvyn::UI
