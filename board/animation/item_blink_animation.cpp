/*
 * Runs one endless coroutine that grows, turns and shrinks an item and then waits, with timing,
 * sizes and turn taken from a data asset. Playing stores the item and starts the cycle, which
 * looks at that stored item at each step instead of holding its own. Stopping ends the coroutine,
 * puts the transform back and forgets the item.
 */
#include "board/animation/item_blink_animation.h"

#include "board/animation/item_motion.h"
#include "engine/loop/time.h"
#include "engine/math/mathf.h"

namespace Orvyn::CoreGame {

const ItemAnimationDataSO& ItemBlinkAnimation::Data() const {
    static const ItemAnimationDataSO defaults;
    const ItemAnimationDataSO* data = _itemAnimationDataSO.get();
    return data ? *data : defaults;
}

void ItemBlinkAnimation::PlayItemBlinkAnimation(Engine::Transform* item) {
    if (!item || (blinkRoutine_ && blinkRoutine_.IsRunning())) return;
    blinkItem_ = item;
    blinkRoutine_ = StartCoroutine(Cycle());
}

void ItemBlinkAnimation::StopItemBlinkAnimation() {
    if (!blinkRoutine_) return;
    // The routine stops before the reset, so no later step overwrites it; the item is cleared last
    // because the reset needs it.
    StopCoroutine(blinkRoutine_);
    blinkRoutine_ = {};
    ResetToDefaultTransform();
    blinkItem_ = {};
}

void ItemBlinkAnimation::ResetToDefaultTransform() {
    if (!blinkItem_) return;
    blinkItem_->SetLocalRotation(Engine::Quaternion::identity());
    blinkItem_->SetLocalScale(Data().defaultScale);
}

Engine::Routine ItemBlinkAnimation::Cycle() {
    for (;;) {
        const ItemAnimationDataSO& data = Data();
        const Engine::Vector3 rest = data.defaultScale;
        const Engine::Vector3 peak = rest + Engine::Vector3::one() * data.scaleValue;
        // A phase whose item is gone passes straight to the next one.
        float t = 0;
        while (t < 1 && blinkItem_) {
            // The value acts as a speed despite its name: 4 fills the phase in about a quarter of
            // a second.
            t += Engine::Time::deltaTime() * ItemMotion::Rate(data.zoomInTime);
            blinkItem_->SetLocalScale(Engine::Vector3::Lerp(rest, peak, t));
            co_await Engine::NextFrame{};
        }
        t = 0;
        while (t < 1 && blinkItem_) {
            t += Engine::Time::deltaTime() * ItemMotion::Rate(data.rotationTime);
            blinkItem_->Rotate({0, 0, data.rotationCurve.Evaluate(t)});
            co_await Engine::NextFrame{};
        }
        t = 0;
        while (t < 1 && blinkItem_) {
            t += Engine::Time::deltaTime() * ItemMotion::Rate(data.zoomInTime);
            blinkItem_->SetLocalScale(Engine::Vector3::Lerp(peak, rest, t));
            co_await Engine::NextFrame{};
        }
        // The turns of the shake add up frame by frame, so the item is set upright before the
        // pause.
        ResetToDefaultTransform();
        co_await Engine::WaitForSeconds(data.delayLoopTime);
    }
}

}  // namespace Orvyn::CoreGame
