/*
 * Slides an object between two transforms with a routine that steps once a frame. Both public
 * calls go through Start, which ends the running move and then either starts Translate or, on an
 * inactive object, finishes on the spot. The action travels with its move and runs after the final
 * position is set.
 */
#include "meta/completion/translate_object.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/loop/time.h"

namespace Orvyn::MetaGame {

void TranslateObject::OnTranslate(Action actionToPerform) { Start(startPos, endPos, std::move(actionToPerform)); }

void TranslateObject::OnReverseTranslate(Action actionToPerform) {
    Start(endPos, startPos, std::move(actionToPerform));
}

void TranslateObject::Start(Engine::Ref<Engine::Transform> from, Engine::Ref<Engine::Transform> to,
                            Action actionToPerform) {
    // The replaced move's action is dropped with its routine and does not run.
    if (move_) StopCoroutine(move_);
    if (!gameObject()->activeInHierarchy()) {
        // No routine runs on an inactive object: the object lands at once.
        if (objectToTranslate && to) objectToTranslate->transform()->SetPosition(to->position());
        if (actionToPerform) actionToPerform();
        return;
    }
    move_ = StartCoroutine(Translate(std::move(from), std::move(to), std::move(actionToPerform)));
}

Engine::Routine TranslateObject::Translate(Engine::Ref<Engine::Transform> from, Engine::Ref<Engine::Transform> to,
                                           Action actionToPerform) {
    Engine::Ref<TranslateObject> alive(this);
    if (!objectToTranslate || !from || !to) {
        Engine::Log::Warning("[TranslateObject] No object or no end to move between; nothing moves");
        if (actionToPerform) actionToPerform();
        co_return;
    }
    objectToTranslate->transform()->SetPosition(from->position());
    // With time 0.25 the rate is 4, so frames of 0.1 s give t = 0, 0.4, 0.8 and then 1.2, which
    // ends the loop; time 0 gives t = 1 and skips it.
    const float rate = time > 0 ? 1.0f / time : 0.0f;
    float t = rate > 0 ? 0.0f : 1.0f;
    while (t < 1.0f) {
        const Engine::Vector3 start = from->position();
        const Engine::Vector3 end = to->position();
        objectToTranslate->transform()->SetPosition(start + (end - start) * animationCurve.Evaluate(t));
        t += Engine::Time::deltaTime() * rate;
        co_await Engine::NextFrame{};
        // Something was destroyed during the wait: the move ends here and its action does not run.
        if (!alive || !objectToTranslate || !from || !to) co_return;
    }
    objectToTranslate->transform()->SetPosition(to->position());
    // Cleared before the action, which may start another move whose handle would otherwise be
    // wiped.
    move_ = {};
    if (actionToPerform) actionToPerform();
}

}  // namespace Orvyn::MetaGame
