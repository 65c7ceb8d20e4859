/*
 * Draws one free reward slot as claimed, locked or claimable and handles the tap on it. SetData
 * stores the state that OnClaimClick later checks, and PlayUnlockAnimation blocks claiming until
 * its wait ends. The running wait is kept in _unlock so that a replay or the view's destruction
 * can stop it.
 */
#include "features/iap_offer/views/iap_offer_free_pack_view.h"

#include <utility>

#include "engine/core/bind_to.h"
#include "engine/math/vector3.h"
#include "features/iap_offer/iap_offer_pack_data_so.h"
#include "foundation/animation/animation_handler.h"
#include "ui/toasts/toast_message_manager.h"

namespace Orvyn::Feature::IAPOffer {

void IAPOfferFreePackView::OnDestroy() { StopUnlock(); }

void IAPOfferFreePackView::StopUnlock() {
    if (_unlock) StopCoroutine(_unlock);
    _unlock = {};
}

void IAPOfferFreePackView::SetData(const IAPOfferPackDataSO& pack, bool canClaim, bool isClaimed, Action onClaim) {
    _onClaim = std::move(onClaim);
    _canClaim = canClaim;
    _isClicked = false;
    _rewardDatas = pack.rewards;
    if (RewardContainer* container = _rewardContainer.get()) container->SetData(_rewardDatas);
    if (Engine::GameObject* claimed = _claimedOverlay.get()) claimed->SetActive(isClaimed);
    // A claimed slot never shows the lock, even when canClaim is false.
    if (Engine::GameObject* locked = _lockedOverlay.get()) locked->SetActive(!isClaimed && !canClaim);
    Engine::Button* button = _claimButton.get();
    if (!button) return;
    // SetData runs again on a redraw; without this, listeners would pile up and one tap would run
    // OnClaimClick several times.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(this, [this] { OnClaimClick(); });
    button->gameObject()->SetActive(!isClaimed);
    if (canClaim && !isClaimed) {
        if (Engine::Animator* animator = _lockAnimator.get()) animator->Play(_idleAnimationId);
    } else {
        button->transform()->SetLocalScale({1, 1, 1});
    }
}

void IAPOfferFreePackView::PlayUnlockAnimation() {
    _interactable = false;
    Engine::Animator* animator = _lockAnimator.get();
    if (animator) animator->Play(_unlockAnimationId);
    auto* handler = ml() ? FindOne<Foundation::AnimationHandler>() : nullptr;
    auto unlocked = Engine::BindTo(this, [this] {
        _unlock = {};
        _interactable = true;
        if (Engine::Animator* idle = _lockAnimator.get()) idle->Play(_idleAnimationId);
    });
    // Ends an earlier wait first, since its callback would make the slot claimable again in the
    // middle of the new animation.
    StopUnlock();
    // With no handler or an inactive object no wait is started, so the unlock finishes at once;
    // otherwise _interactable would stay false and each tap would only show the locked toast.
    if (!handler || !gameObject()->activeInHierarchy()) {
        unlocked();
        return;
    }
    _unlock = handler->WaitAndCall(this, animator, _unlockAnimationId, std::move(unlocked));
}

void IAPOfferFreePackView::OnClaimClick() {
    if (!_interactable || !_canClaim || _isClicked) {
        if (auto* toasts = ml() ? FindOne<UI::ToastMessageManager>() : nullptr)
            toasts->PlayCommonToastMessageAnimation(Engine::Vector3{0, 0, 0}, kLockedToastTerm);
        return;
    }
    // Set before the callback, whose redraw through SetData clears it again; set afterwards, it
    // would leave the redrawn slot refusing taps.
    _isClicked = true;
    // The callback redraws the slot; the flights fly what was claimed.
    const std::vector<Foundation::RewardData> claimed = _rewardDatas;
    if (_onClaim) _onClaim();
    if (RewardContainer* container = _rewardContainer.get()) container->FlyRewards(claimed);
}

}  // namespace Orvyn::Feature::IAPOffer
