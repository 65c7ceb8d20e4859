/*
 * Drives slide, strength and distortion values of a material over time, and starts such sweeps in
 * an endless timed loop. Init has to come before a sweep, since Write does nothing without mat;
 * the group calls it for its listed shines at its first enable only. The loop does not wait for a
 * sweep to finish, so neighbouring sweeps overlap when speed is longer than individualDelayTime.
 */
#include "ui/scene_effects/object_shine_animation.h"

#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/ui/image.h"
#include "engine/world/sprite_renderer.h"
#include "ui/scene_effects/graphic_material.h"

namespace Orvyn::UI {

void ObjectShineAnimation::Init() {
    target = transform();
    Engine::GameObject* object = gameObject();
    // A sprite renderer takes precedence over an image; with neither, Of gets a null graphic and
    // returns null, which leads to the warning.
    if (auto* sprite = object->GetComponent<Engine::SpriteRenderer>()) {
        sprite->material();  // the renderer's own copy from here on
        mat = sprite->sharedMaterial();
    } else if (GraphicMaterial* holder = GraphicMaterial::Of(object->GetComponent<Engine::Image>())) {
        mat = holder->OwnMaterial();
    } else {
        Engine::Log::Warning("ObjectShineAnimation on " + object->name() + ": no sprite renderer or image to shine on");
    }
}

void ObjectShineAnimation::StartAnimation() {
    // Two sweeps at once would write competing slide values to the same material.
    if (_sweep.IsRunning()) StopCoroutine(_sweep);
    _sweep = StartCoroutine(Sweep());
}

void ObjectShineAnimation::Write(float progress) {
    if (!mat) return;
    mat->SetFloat(distortstr, distortion);
    mat->SetFloat(strengthstr, strength);
    // Maps the curve's value onto the range: from 2 to 6, a value of 0.25 gives a slide of 3.
    mat->SetFloat(posstr, positionRange.x + (positionRange.y - positionRange.x) * motionCurve.Evaluate(progress));
}

Engine::Routine ObjectShineAnimation::Sweep() {
    // A sweep of no length shows its end at once.
    const float rate = speed > 0 ? 1.0f / speed : 0.0f;
    float progress = speed > 0 ? 0.0f : 1.0f;
    if (speed <= 0) Write(progress);
    while (progress < 1) {
        // With speed 2 the rate is 0.5, so a frame of 0.1 seconds adds 0.05. The last step may
        // pass 1, and the curve is then evaluated there.
        progress += Engine::Time::unscaledDeltaTime() * rate;
        Write(progress);
        co_await Engine::NextFrame{};
    }
}

void CommonObjectShineAnimationGroup::OnEnable() {
    if (!isInit) {
        for (const BunchObjectShineAnimation& bunch : bunchAnimList)
            for (const auto& anim : bunch.animList)
                if (anim) anim->Init();
        isInit = true;
    }
    StartCoroutine(Loop());
}

Engine::Routine CommonObjectShineAnimationGroup::Loop() {
    while (true) {
        for (size_t b = 0; b < bunchAnimList.size(); ++b) {
            // The list may change while waiting: read it by index, afresh each step.
            for (size_t a = 0; b < bunchAnimList.size() && a < bunchAnimList[b].animList.size(); ++a) {
                ObjectShineAnimation* anim = bunchAnimList[b].animList[a].get();
                // A skipped shine costs no individualDelayTime, but its bunch is still followed by
                // delayTime.
                if (!anim || !anim->parentObject || !anim->parentObject->activeInHierarchy() ||
                    !anim->gameObject()->activeInHierarchy())
                    continue;
                anim->StartAnimation();
                co_await Engine::WaitForSeconds{individualDelayTime};
            }
            co_await Engine::WaitForSeconds{delayTime};
        }
        co_await Engine::WaitForSeconds{waitTime};
    }
}

}  // namespace Orvyn::UI
