/*
 * Repeats a lean of two items toward each other in a coroutine that overwrites their positions and
 * scales. PlayIndication therefore records both transforms before it starts Cycles, and
 * StopIndication writes those records back. Cycles works on its own references to the pair and
 * measures the lean afresh each round. It ends by itself once either item is gone.
 */
#include "board/animation/two_item_merge_indicat_animation.h"

#include "board/animation/item_motion.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"
#include "ui/sound/sound_handler.h"

namespace Orvyn::CoreGame {

namespace {

// Seconds of rest between two cycles.
constexpr float kCyclePause = 2.0f;
// The items' absolute scale at rest and at the peak of a lean.
constexpr float kRestScale = 0.75f;
constexpr float kPeakScale = 0.9f;

Engine::Vector3 Toward(const Engine::Vector3& from, const Engine::Vector3& other, float amount) {
    const Engine::Vector3 way = other - from;
    // Two items on the same spot give no direction to lean in, so the item keeps its place.
    if (way.magnitude() < 0.00001f) return from;
    return from + way.normalized() * amount;
}

}  // namespace

// The curve is a scene value and no scene sets it yet, so this stands in: one lean in and back out per cycle.
TwoItemMergeIndicatAnimation::TwoItemMergeIndicatAnimation()
    : _curve{{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f, 0.0f}} {}

TwoItemMergeIndicatAnimation::Remembered TwoItemMergeIndicatAnimation::Remember(Engine::Transform* item) {
    if (!item) return {};
    return {Engine::Ref<Engine::Transform>(item), item->position(), item->localScale()};
}

void TwoItemMergeIndicatAnimation::Restore(const Remembered& remembered) {
    // An item destroyed during the hint is skipped, while the other one is still put back.
    if (!remembered.item) return;
    remembered.item->SetPosition(remembered.position);
    remembered.item->SetLocalScale(remembered.scale);
}

void TwoItemMergeIndicatAnimation::PlayIndication(Engine::Transform* first, Engine::Transform* second) {
    if (!first || !second) return;
    first_ = Remember(first);
    second_ = Remember(second);
    StartCoroutine(Cycles(first_.item, second_.item));
}

void TwoItemMergeIndicatAnimation::StopIndication() {
    // The cycle has to stop first, or its next step would overwrite the restored transforms.
    StopAllCoroutines();
    Restore(first_);
    Restore(second_);
}

Engine::Routine TwoItemMergeIndicatAnimation::Cycles(Engine::Ref<Engine::Transform> first,
                                                     Engine::Ref<Engine::Transform> second) {
    while (first && second) {
        if (auto* sound = FindOne<UI::SoundHandler>()) sound->PlaySound(UI::SoundType::MergeIndication);
        // The starts are read again each round, so the curve must come back to 0 by its end;
        // otherwise the pair would creep closer with every cycle.
        const Engine::Vector3 firstStart = first->position();
        const Engine::Vector3 secondStart = second->position();
        const Engine::Vector3 firstTarget = Toward(firstStart, secondStart, _amount);
        const Engine::Vector3 secondTarget = Toward(secondStart, firstStart, _amount);
        float t = 0;
        while (t < 1 && first && second) {
            t += Engine::Time::deltaTime() * ItemMotion::Rate(_speed);
            const float c = Engine::Mathf::Clamp01(_curve.Evaluate(t));
            // The scale is absolute, whatever size the items had before: c = 0.5 gives 0.75 + 0.15
            // * 0.5 = 0.825, with each item half of _amount along its way.
            const Engine::Vector3 scale =
                Engine::Vector3::one() * Engine::Mathf::LerpUnclamped(kRestScale, kPeakScale, c);
            first->SetLocalScale(scale);
            second->SetLocalScale(scale);
            first->SetPosition(ItemMotion::Lerp(firstStart, firstTarget, c));
            second->SetPosition(ItemMotion::Lerp(secondStart, secondTarget, c));
            co_await Engine::NextFrame{};
        }
        // The pause follows the lean, so at a speed of 1.5 a new round begins about 2.7 seconds
        // after the last one began.
        co_await Engine::WaitForSeconds(kCyclePause);
    }
}

}  // namespace Orvyn::CoreGame
