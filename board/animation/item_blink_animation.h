#pragma once

#include "board/animation/item_animation_data_so.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "foundation/component/custom_behaviour.h"

namespace Orvyn::CoreGame {

// The hint on one item: it swells, shakes, shrinks back and rests, over and over until
// stopped. One item blinks at a time; asking for another while one blinks does nothing.
class ItemBlinkAnimation : public KestrunFramework::CustomBehaviour {
public:
    // Without an asset the blink uses the asset class's defaults.
    Engine::Ref<ItemAnimationDataSO> _itemAnimationDataSO;

    void PlayItemBlinkAnimation(Engine::Transform* item);
    // Ends the cycle and leaves the item upright at the rest scale.
    void StopItemBlinkAnimation();

    bool IsBlinking() const { return static_cast<bool>(blinkRoutine_); }
    Engine::Transform* BlinkingItem() const { return blinkItem_.get(); }

private:
    const ItemAnimationDataSO& Data() const;
    void ResetToDefaultTransform();
    Engine::Routine Cycle();

    Engine::Coroutine blinkRoutine_;
    Engine::Ref<Engine::Transform> blinkItem_;
};

}  // namespace Orvyn::CoreGame
