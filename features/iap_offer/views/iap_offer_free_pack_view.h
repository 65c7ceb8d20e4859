#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/widgets/button.h"
#include "features/iap_offer/views/reward_container.h"
#include "foundation/component/custom_behaviour.h"
#include "foundation/values/reward_records.h"

namespace Orvyn::Feature::IAPOffer {

class IAPOfferPackDataSO;

// A free pack's slot in the offer popup: its rewards under a lock until every paid pack of the
// offer is bought, then a claim button, then the claimed mark. A press that may not claim (the
// pack still locked, its unlock still playing, or pressed already) only shows the toast.
class IAPOfferFreePackView : public KestrunFramework::CustomBehaviour {
public:
    using Action = std::function<void()>;

    static constexpr const char* kLockedToastTerm = "Purchase Pack One First";

    // Editor-set.
    Engine::Ref<RewardContainer> _rewardContainer;
    Engine::Ref<Engine::Button> _claimButton;
    // Either may be missing.
    Engine::Ref<Engine::GameObject> _claimedOverlay;
    Engine::Ref<Engine::GameObject> _lockedOverlay;
    Engine::Ref<Engine::Animator> _lockAnimator;
    std::string _idleAnimationId;
    std::string _unlockAnimationId;

    void OnDestroy() override;

    void SetData(const IAPOfferPackDataSO& pack, bool canClaim, bool isClaimed, Action onClaim);
    void PlayUnlockAnimation();
    void OnClaimClick();

    bool IsInteractable() const { return _interactable; }
    bool CanClaim() const { return _canClaim; }
    const std::vector<Foundation::RewardData>& RewardDatas() const { return _rewardDatas; }

private:
    void StopUnlock();

    bool _interactable = true;
    bool _canClaim = false;
    bool _isClicked = false;
    Action _onClaim;
    std::vector<Foundation::RewardData> _rewardDatas;
    Engine::Coroutine _unlock;
};

}  // namespace Orvyn::Feature::IAPOffer
