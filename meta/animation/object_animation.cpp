/*
 * Plays a view's scale and fade together in one coroutine. Both parts share one clock running from
 * 0 to 1, and each reads its own curve at that point.
 */
#include "meta/animation/object_animation.h"

#include <algorithm>

#include "engine/loop/time.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas_group.h"

namespace Orvyn::MetaGame::Animation {

void ObjectAnimation::PlayDialogueAnimation(Engine::Transform* target, Engine::CanvasGroup* canvasGroup,
                                            const ObjectAnimationData& data) {
    StartCoroutine(DoDialogueViewAnimation(Engine::Ref<Engine::Transform>(target),
                                           Engine::Ref<Engine::CanvasGroup>(canvasGroup), data));
}

// References and data are taken by value because the routine outlives the call. Either object may
// vanish midway; the other part carries on.
Engine::Routine ObjectAnimation::DoDialogueViewAnimation(Engine::Ref<Engine::Transform> target,
                                                         Engine::Ref<Engine::CanvasGroup> canvasGroup,
                                                         ObjectAnimationData data) {
    float t = 0;
    // A time of 0 or less jumps to the end pose in the first frame.
    while (true) {
        // Capped so that a long last frame still lands on the curve's value at 1.
        const float at = std::min(t, 1.0f);
        if (auto* rect = target.get())
            rect->SetLocalScale(data.startScale + (data.endScale - data.startScale) * _scaleCurve.Evaluate(at));
        if (auto* group = canvasGroup.get())
            group->SetAlpha(data.startAlpha + (data.endAlpha - data.startAlpha) * _alphaCurve.Evaluate(at));
        // Tested after the writes, so the end pose is applied before the routine finishes.
        if (t >= 1) co_return;
        co_await Engine::NextFrame{};
        t = _objectAnimationTime > 0 ? t + Engine::Time::deltaTime() / _objectAnimationTime : 1.0f;
    }
}

}  // namespace Orvyn::MetaGame::Animation
