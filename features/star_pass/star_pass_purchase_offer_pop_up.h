#pragma once

#include <vector>

#include "contracts/popups/i_star_pass_purchase_offer_pop_up.h"
#include "engine/core/ref.h"
#include "engine/routine/routine.h"
#include "engine/scene/transform.h"
#include "purchases/buttons/iap_based_purchase_button.h"
#include "ui/views/base_view.h"

namespace Orvyn::Feature::StarPass {

// The offer of the premium track: the super pass (with the daily-task premium) and the chef
// pass (with extra rewards), each on its store button. After a purchase the rewards it bought
// fly off one after another and the popup closes; a failed chef pass leaves it open, a failed
// super pass closes it. The popup rotation tracks it as "StarPassOfferPopup".
class StarPassPurchaseOfferPopUp : public UI::BaseView, public CoreGame::IStarPassPurchaseOfferPopUp {
public:
    using UI::BaseView::ShowView;
    static constexpr const char* kPopupId = "StarPassOfferPopup";

    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _chefPassPurchaseButton;
    Engine::Ref<CommonPurchaseSystem::IAPBasedPurchaseButton> _superPassPurchaseButton;
    std::vector<Engine::Ref<Engine::Transform>> superPassAnimationObjct;
    std::vector<Engine::Ref<Engine::Transform>> chefPassAnimationObjct;

    void ShowView() override;
    void OnSuperPassSucess();
    void OnSuperPassFail();
    void OnChefPassSuccess();
    void OnChefPassFail();
    void OnCloseClick() { HideView(); }
    // A copy of the object rises from it and fades; then the action.
    void rewardClaimAnimation(Engine::Transform* rewardsObj, std::function<void()> action);

private:
    Engine::Routine FlyOff(std::vector<Engine::Ref<Engine::Transform>> objects);
};

}  // namespace Orvyn::Feature::StarPass
