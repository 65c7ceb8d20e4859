#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "contracts/popups/i_daily_task_chef_pass_offer.h"
#include "engine/core/ref.h"
#include "engine/core/signal.h"
#include "engine/routine/routine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/prefab.h"
#include "engine/ui/text.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::DailyTask {

// Sells the daily-task premium pass alone to a player who owns the star pass's premium track.
// Beside the real price it shows the price of the combined star-pass and daily-task product as
// the reference price. A purchase grants the pass through the daily task manager (which pays
// what the pass brings) and counts one purchase of the pass's Supplement kind, once. An order the
// store hands over with no tap waiting for it is the daily task manager's to grant.
class DailyTaskChefPassOffer : public UI::BaseView, public CoreGame::IDailyTaskChefPassOffer {
public:
    using BaseView::HideView;
    using BaseView::ShowView;

    static constexpr const char* kPopupId = "StarPassOfferPopup";
    static constexpr std::uintptr_t kPriceTag = 1;
    static constexpr float kAnimationStep = 0.15f;

    // ---- Set by the builder ----
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _chefPassPurchaseButton;
    // Optional.
    Engine::Ref<Engine::Text> falsePriceText;
    // Reward pictures (each with a canvas group) that fly up in list order after a purchase;
    // the popup closes when the last has flown.
    std::vector<Engine::Ref<Engine::GameObject>> superPassAnimationObjct;
    // The flying copy of an object (its root an image with a canvas group), which takes the
    // object's picture.
    Engine::Prefab animationCopyTemplate;

    void ShowView() override;
    void AfterHideFxComplete() override;
    void OnDestroy() override;

    void OnChefPassSuccess();
    void OnChefPassFail() { HideView(); }

    const std::string& FalsePriceProductId() const { return _falsePriceProductId; }
    bool IsAnimating() const { return animation_.IsRunning(); }

private:
    // The pass granted through the daily task manager.
    void GrantPremium();
    void WriteFalsePrice();
    void WithdrawPriceRefresh();
    Engine::Routine SuccessAnimation();
    // Ends by closing the popup when `last`.
    void AnimateObject(std::size_t index, bool last);
    Engine::SignalKey PriceKey() const { return {this, kPriceTag}; }

    std::string _falsePriceProductId;
    Engine::Coroutine animation_;
};

}  // namespace Orvyn::Feature::DailyTask
