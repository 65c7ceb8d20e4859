#include "board/animation/empty_box_unlock_animation.h"

#include "board/animation/item_motion.h"
#include "engine/core/log.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "engine/scene/game_object.h"
#include "engine/world/sprite_renderer.h"

namespace Orvyn::CoreGame {

// The curve is a scene value and no scene sets it yet, so this stands in: the box shrinks slowly at first, then
// quickly.
EmptyBoxUnlockAnimation::EmptyBoxUnlockAnimation() : _boxOutCurve(Engine::AnimationCurve::EaseInOut(0, 0, 1, 1)) {}

void EmptyBoxUnlockAnimation::PlayBlockCellRemoveAnimation() {
    if (!_emptyBox) {
        Engine::Log::Warning("[EmptyBoxUnlockAnimation] No box drawing to open on " + gameObject()->name() + ".");
        return;
    }
    std::shared_ptr<Engine::TrackEntry> entry =
        _emptyBox->valid() ? _emptyBox->AnimationState().SetAnimation(0, _boxOutAnimation, false) : nullptr;
    if (!entry) {
        // Without its out animation the box still opens: it goes straight to the fade.
        Engine::Log::Warning("[EmptyBoxUnlockAnimation] The box drawing has no animation \"" + _boxOutAnimation +
                             "\"; it fades at once.");
        PlayInAnimation();
        return;
    }
    entry->Complete.Add(this, [this](Engine::TrackEntry&) { PlayInAnimation(); });
}

void EmptyBoxUnlockAnimation::PlayInAnimation() {
    if (_ps) _ps->Play();
    StartCoroutine(Fade(_emptyBox));
}

Engine::Routine EmptyBoxUnlockAnimation::Fade(Engine::Ref<Engine::SkeletonAnimation> box) {
    if (!box) co_return;
    Engine::Transform* boxTransform = box->transform();
    const Engine::Vector3 scale = boxTransform->localScale();
    Engine::Color color = box->skeleton().GetColor();
    // The renderer draws a skeleton through the picture on its object, so the picture fades with it.
    Engine::Ref<Engine::SpriteRenderer> picture(box->gameObject()->GetComponent<Engine::SpriteRenderer>());
    float t = 0;
    while (t < 1) {
        t += Engine::Time::deltaTime() * ItemMotion::Rate(_alphaOutSpeed);
        boxTransform->SetLocalScale(
            ItemMotion::Lerp(scale, Engine::Vector3::zero(), Engine::Mathf::Clamp01(_boxOutCurve.Evaluate(t))));
        color.a = 1 - Engine::Mathf::Clamp01(t);
        box->skeleton().SetColor(color);
        if (picture) {
            Engine::Color shown = picture->color();
            shown.a = color.a;
            picture->SetColor(shown);
        }
        co_await Engine::NextFrame{};
        if (!box) co_return;
    }
    box->gameObject()->SetActive(false);
}

}  // namespace Orvyn::CoreGame
