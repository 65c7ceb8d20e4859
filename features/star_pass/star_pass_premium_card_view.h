#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector3.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween_handle.h"
#include "features/star_pass/star_pass_base_slot_view.h"

namespace Orvyn::Feature::StarPass {

// The premium track's card of a level: locked until the premium track is owned, and its claim
// button shows only then.
class StarPassPremiumCardView : public StarPassBaseSlotView {
public:
    Engine::Ref<Engine::GameObject> _lockedGO;

    StarPassSlotType SlotType() const override { return StarPassSlotType::IAPSlot; }
    void ActiveClaimButtonWithoutAnimation() override;
    void ActiveClaimButtonWithAnimation() override;
    void OnInfoClick() override;

    void DisableLock();
    void DisableLockWithAnimation();
    void ShakeLock();
    bool IsLocked() const;

private:
    bool PremiumOwned() const;

    Engine::TweenerHandle<Engine::Vector3> lockSequence_;
};

}  // namespace Orvyn::Feature::StarPass
